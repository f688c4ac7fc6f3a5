// The mouse dispatcher: presses, releases, hover, clicks.
#pragma once

#include "view/buttons.h"

enum class RegionWay { Press, Release, Hover };

extern int pressedTarget;  // -1 none, -2 nothing clickable
extern Button pressedCopy;
extern int clickedButton;  // -1 none

bool MouseOnRegion(Button& b, int x, int y, RegionWay way);
bool PollMouse();
// A completed click on a board square or a stat, the mouse's or the
// keyboard's: the rules' answer, then the square or stat without its hover.
// True when it made a move.
bool ClickSquare(int col, int row);
bool ClickStat(int row);
// Puts back the hovered square or stat and clears the description.
void ClearHover();
// The keyboard cursor over the board squares and the stats column (as a
// column right of the board): shown by the first arrow key, moved by the
// next ones, and shown as the mouse's hover until the mouse moves.
void MoveKeyCursor(int dCol, int dRow);
// Hidden, back at its first square; the play screen redrawn anew hides it as
// it forgets the mouse's hover.
void ResetKeyCursor();
// After a move or a redraw took its highlight away.
void ShowKeyCursorAgain();
// Return on the cursor: as a click on its square or stat; false when no
// cursor shows or no move was made.
bool ClickKeyCursor();
// Forget the hovered board square and stat.
void ForgetHover();
