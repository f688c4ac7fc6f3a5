// A keyboard focus over a screen's buttons, so that a screen needs no mouse:
// the arrow keys and Tab (Shift+Tab back) move a frame from button to button
// and Return or Space presses the one framed. The frame shows only once such
// a key has been used, so a screen used with the mouse looks as it always
// did; before that Return and Space are the screen's own keys.
#pragma once

#include <string>
#include <vector>

#include "view/buttons.h"

struct FocusStop {
  int target;  // the TargetId a click on the button reports
  Button* button;
};

struct ButtonFocus {
  std::vector<FocusStop> stops;  // in the order the keys walk them; hidden ones are passed over
  int current = -1;              // the stop framed; -1 while no frame shows
};

struct FocusAnswer {
  bool taken = false;  // the key was the focus's: the screen does nothing more with it
  int pressed = -1;    // the target pressed by Return or Space, else -1
};

// Up, Left and Shift+Tab go back, Down, Right and Tab on, round the ends;
// the first of them frames the first button (going back, the last). With no
// stops no key is taken.
FocusAnswer TakeFocusKey(ButtonFocus& focus, const std::string& key);
// After the screen has drawn the framed button again (a purchase redraws its
// row): the frame again, on the next shown button if that one went.
void RedrawFocus(ButtonFocus& focus);
// The mouse is back in use: the frame goes until the next key.
void DropFocus(ButtonFocus& focus);
