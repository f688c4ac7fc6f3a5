// The mouse dispatcher: presses, releases and clicks on the buttons of the
// screen that shows. Each screen has its own table of buttons and hands it
// over (UseButtonTable); the dispatcher tests only that table, so no screen
// can hit another's buttons.
#pragma once

#include <cstdint>
#include <vector>

#include "view/buttons.h"

enum class RegionWay { Press, Release, Hover };

// How a target answers its release.
enum class TargetRole {
  Button,  // a click completes when released in the pressed cell: clickedButton
  List,    // a choice of cells: a release on a new cell completes, the screen reads it
  Grid,    // the screen's own (the play screen's board and stats): GridScreen::release
};

struct ScreenTarget {
  int id;  // its Target number: what pressedTarget and clickedButton say
  Button* button;
  TargetRole role = TargetRole::Button;
  // Lists: the cells lie side by side, so the choice is a column (else a row).
  bool choosesColumn = false;
  // Lists: redraws the selection when a press ends without a new choice.
  void (*redrawSelection)(int selected) = nullptr;
};

// What a screen with grids adds; every member may be null.
struct GridScreen {
  bool (*takesPresses)();                 // false: the grids ignore presses (the buttons still work)
  void (*idle)(int x, int y);             // each poll with no press held and the left button up
  void (*beforePress)(int x, int y);      // a press, before its target is looked for
  bool (*release)(int id, int x, int y);  // a press on a grid ends; true when it made a move
};

// A screen's buttons, tested in this order: the first hit takes the press.
struct ButtonTable {
  std::vector<ScreenTarget> targets;
  const GridScreen* grids = nullptr;
};

extern int pressedTarget;  // -1 none, -2 nothing clickable
extern Button pressedCopy;
extern int clickedButton;  // -1 none

// From now on the mouse hits the buttons of this table (kept by reference:
// it must outlive its use), and no press or click is in hand.
void UseButtonTable(const ButtonTable& table);
const ButtonTable& ButtonTableInUse();
// No press held and no click in hand: what every screen starts and ends with.
void ForgetPress();
// The button whose click completed (-1 none), handed over once: the click
// is forgotten.
int TakeClickedButton();

// Press: draws the pressed look (style plain) or the press highlight (tile
// grid) and notes the cell. Release: whether (x, y) is in the pressed cell.
// Hover: the plain look is drawn as for a press; a tile grid's hover is its
// screen's to draw (the cell is CellAt's). False when hidden or not hit.
bool MouseOnRegion(Button& b, int x, int y, RegionWay way);
// The cell of b under (x, y), which must lie inside it.
struct Cell {
  int col, row;
};
Cell CellAt(const Button& b, int x, int y);
bool Inside(int x, int y, int left, int top, int width, int height);

// Reads the mouse once and answers it from the table in use. True when a
// click completed: a button's (clickedButton holds it), a list's new choice
// or a grid's move.
bool PollMouse();
// Where the last poll saw the pointer.
int LastMouseX();
int LastMouseY();
