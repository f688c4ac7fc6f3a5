// The one loop of every modal screen (scores, trading, help, preferences,
// select game, and any new one): each pass it lets the mouse dispatcher
// look at the mouse over the screen's own buttons, hands a completed click
// or else the pass's key to the screen, and waits for the next pass.
//
// A screen fills a ModalScreen and calls RunModalScreen, which returns when
// a hook answers Close:
//
//   ModalScreen s;
//   s.id = Screen::Scores;
//   s.buttons = &myButtonTable;   // the screen's own, tested in its order
//   s.setUp = [] { ...draw the screen... };
//   s.onClick = [](int target) { return target == Target::Done ? Modal::Close : Modal::Stay; };
//   RunModalScreen(s);
//
// The loop sets the screen showing (prefs.currentScreen, which the settings
// file keeps), puts the screen's table in the dispatcher's hands and forgets
// any press and click on the way in and on the way out: a screen never does.
// On the way out the table of the screen beneath is back in use.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "ui/mouse.h"
#include "view/button_focus.h"

enum class Modal { Stay, Close };

struct ModalScreen {
  int32_t id = 0;                        // its Screen number; Screen::None keeps the one showing (a question over it)
  const ButtonTable* buttons = nullptr;  // its own buttons; none when null
  std::function<void()> setUp;           // draws the screen, once, before the first pass
  // Each pass, before the mouse is looked at: redraw what changed. A pass
  // that answered a click or a key is followed by the next at once.
  std::function<void()> beforePass;
  // A completed click: the Target number of the button clicked, or -1 for a new
  // choice on one of its lists (the list's pressed cell holds it).
  std::function<Modal(int target)> onClick;
  // A pass without a click: the key read (empty when none), after the
  // closing keys have been looked at.
  std::function<Modal(const std::string& key)> onKey;
  // Esc, the window's close request, "Q", "q", Enter and Space close it.
  bool closingKeysClose = true;
  // The buttons the arrow keys and Tab walk, in their order, with a frame
  // (view/button_focus.h); none when empty. Return or Space on the framed
  // button is its click; until a frame shows they close as ever.
  std::vector<FocusStop> focusStops;
  // When the screen next wants a pass without input (a blink, a time-out).
  std::function<uint64_t()> nextDeadline;
};

void RunModalScreen(const ModalScreen& screen);
