// The autoplayer on the play screen: one turn after another until nothing is
// allowed or the player asks it to stop.
#include "play/autoplay.h"

#include <string>

#include "autoplayer/autoplayer.h"
#include "platform/platform.h"

void RunAutoplayer() {
  // A request made during a move stops the autoplayer once that move is done.
  while (AutoplayerTurn().acted && !CancelRequested()) {
  }
}

bool CancelRequested() {
  std::string key = ReadKey();
  if (key == " " || key == kKeyEsc || key == kKeyEnter) return true;
  // Closing the window stops the autoplayer too, so the main loop can exit.
  if (key == kKeyClose) return true;
  MouseState mouse = ReadMouse();
  return LeftPressInWindow(mouse);
}
