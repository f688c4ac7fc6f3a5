// The autoplayer on the play screen: one turn after another until nothing is
// allowed or the player asks it to stop.
#include "play/autoplay.h"

#include <string>

#include "autoplayer/autoplayer.h"
#include "platform/platform.h"
#include "play/saving.h"
#include "ui/journal.h"

void RunAutoplayer() {
  for (;;) {
    BeginJournalMove(Mover::Autoplayer);
    const AutoplayerMove turn = BeginAutoplayerTurn();
    if (!turn.acted) return;
    // Looked at once a move, when it has been chosen: the move chosen is
    // still made, so a request made while one move plays stops the
    // autoplayer after the next. A turn with nothing to do reads nothing,
    // so a key pressed during the last move is left for the play screen.
    const bool stopAfterThis = CancelRequested();
    EndAutoplayerTurn(turn);
    SaveAsPlayGoes();
    if (stopAfterThis) return;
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
