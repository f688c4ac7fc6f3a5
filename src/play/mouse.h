// The play screen's buttons and what its mouse does beyond the dispatcher:
// the hover over the board squares and the stats, and their clicks.
#pragma once

#include "ui/mouse.h"
#include "view/buttons.h"

// The play screen's own buttons.
struct PlayButtons {
  Button board, stats;
  Button scores, newGame, exit, replay, help, prefs;
  Button continueGame;  // hidden but after a campaign's scenario with more to come
};
extern PlayButtons playButtons;
// Every play button to its start-up geometry, caption and flags.
void SetUpPlayButtons();
// The table the main loop hands the dispatcher: the board and the stats
// first (while the scenario is not over), then the buttons.
const ButtonTable& PlayButtonTable();

// A completed click on a board square or a stat, the mouse's or the
// keyboard's: the rules' answer, then the square or stat without its hover.
// True when it made a move.
bool ClickSquare(int col, int row);
bool ClickStat(int row);
// Puts back the hovered square or stat and clears the description.
void ClearHover();
// The keyboard cursor over the board squares and the stats column (as a
// column right of the board), the counts and the day above them and the mode
// indicator below the last column: shown by the first arrow key, moved by
// the next ones, and shown as the mouse's hover until the mouse moves.
void MoveKeyCursor(int dCol, int dRow);
// Hidden, back at its first square; the play screen redrawn anew hides it as
// it forgets the mouse's hover.
void ResetKeyCursor();
// After a move or a redraw took its highlight away.
void ShowKeyCursorAgain();
// Return on the cursor: as a click on its square or stat; false when no
// cursor shows or no move was made.
bool ClickKeyCursor();
// From a board square the cursor steps down onto the chances its
// description shows (the arrows Left and Right move along them, Up goes
// back); on a stat, a number or a square without chances nothing happens.
void StepOntoChances();
// Back onto the square from its chances; false when the cursor was not on
// them.
bool StepOffChances();
// Forget the hovered board square and stat.
void ForgetHover();
