// The mouse dispatcher: a press draws a pressed look and remembers its
// target, and a release inside the same cell completes the click.
#include "ui/mouse.h"

#include "platform/platform.h"
#include "rules/tile_numbers.h"
#include "view/screen.h"

int pressedTarget = -1;
Button pressedCopy;
int clickedButton = -1;

namespace {

constexpr int kPressAlpha = 128;

// A screen without buttons: presses there find nothing to press.
const ButtonTable kNoButtons{};
const ButtonTable* table = &kNoButtons;
int lastMouseX = -1, lastMouseY = -1;

// The fill starts one pixel inside the cell, leaving its left and top edges as drawn: a 48 by 16
// cell at (100, 50) is filled from (101, 51).
void DrawPressedLook(const Button& b, int cx, int cy) {
  LockScreen();
  FillRect(cx + 1, cy + 1, cx + b.cellWidth - 1, cy + b.cellHeight - 1, kPressedFace);
  if (!b.caption.empty()) DrawText(b.caption, CaptionX(b), CaptionY(b), kPressedCaption);
  UnlockScreen();
}

const ScreenTarget* PressedEntry() {
  for (const ScreenTarget& t : table->targets) {
    if (t.id == pressedTarget) return &t;
  }
  return nullptr;
}

void Press(int x, int y) {
  // Nothing is recorded here, so pressedTarget stays -1 and a button held down comes back here on
  // each poll.
  if (table->targets.empty()) return;
  const GridScreen* grids = table->grids;
  if (grids && grids->beforePress) grids->beforePress(x, y);
  const bool gridsTakePresses = !grids || !grids->takesPresses || grids->takesPresses();
  // The grids come first in a table; when they take no press, or none of
  // them is hit, the buttons are tried.
  for (const ScreenTarget& t : table->targets) {
    if (t.role == TargetRole::Grid && !gridsTakePresses) continue;
    if (!MouseOnRegion(*t.button, x, y, RegionWay::Press)) continue;
    pressedTarget = t.id;
    // Copied after MouseOnRegion has noted the cell, so the copy carries the pressed cell that
    // ReleaseButton tests.
    if (t.role == TargetRole::Button) pressedCopy = *t.button;
    return;
  }
  // The press hit nothing but is still held: at -2 PollMouse does not call Press again, so
  // dragging onto a button does not press it.
  pressedTarget = -2;
}

// The press has already written its cell into the list, so pressed is the candidate and selected
// the choice in force. With selected 2, a press and release on 4 returns true and leaves both for
// the screen to read; a release off that cell puts pressed back to 2.
bool ReleaseList(const ScreenTarget& t, int x, int y) {
  Button& list = *t.button;
  int32_t& pressed = t.choosesColumn ? list.pressedCol : list.pressedRow;
  if (!MouseOnRegion(list, x, y, RegionWay::Release)) {
    if (t.redrawSelection) t.redrawSelection(list.selected);
    pressed = list.selected;
    return false;
  }
  if (pressed == list.selected) {
    if (t.redrawSelection) t.redrawSelection(list.selected);
    return false;
  }
  return true;
}

bool ReleaseButton(int x, int y) {
  // Redrawn first, so the pressed look goes whether or not the click completes.
  DrawButton(pressedCopy);
  if (MouseOnRegion(pressedCopy, x, y, RegionWay::Release)) {
    clickedButton = pressedTarget;
    return true;
  }
  clickedButton = -1;
  return false;
}

bool Release(int x, int y) {
  bool moved = false;
  if (const ScreenTarget* t = PressedEntry()) {
    switch (t->role) {
      case TargetRole::Grid:
        if (table->grids && table->grids->release) moved = table->grids->release(t->id, x, y);
        break;
      case TargetRole::List: moved = ReleaseList(*t, x, y); break;
      case TargetRole::Button: moved = ReleaseButton(x, y); break;
    }
  }
  // Cleared only after the switch, because ReleaseButton copies pressedTarget into clickedButton.
  pressedTarget = -1;
  return moved;
}

}  // namespace

void UseButtonTable(const ButtonTable& buttons) {
  table = &buttons;
  // Target numbers are looked up in the table in use, so a press kept from the old table could
  // match an entry of the new one.
  ForgetPress();
}

const ButtonTable& ButtonTableInUse() { return *table; }

void ForgetPress() {
  pressedTarget = -1;
  clickedButton = -1;
}

int TakeClickedButton() {
  const int clicked = clickedButton;
  clickedButton = -1;
  return clicked;
}

bool Inside(int x, int y, int left, int top, int width, int height) {
  return x >= left && x < left + width && y >= top && y < top + height;
}

// Integer division: with left 100 and cellWidth 16, x 137 gives column 2. A point just left of the
// button would also come out as column 0, hence the need to be inside.
Cell CellAt(const Button& b, int x, int y) { return {(x - b.left) / b.cellWidth, (y - b.top) / b.cellHeight}; }

bool MouseOnRegion(Button& b, int x, int y, RegionWay way) {
  if (b.hidden) return false;
  if (!Inside(x, y, b.left, b.top, b.width, b.height)) return false;
  // A release only tests the cell noted by the press; it draws nothing and leaves that cell as it
  // was.
  if (way == RegionWay::Release) {
    return Inside(x, y, b.left + b.pressedCol * b.cellWidth, b.top + b.pressedRow * b.cellHeight, b.cellWidth,
                  b.cellHeight);
  }
  const Cell cell = CellAt(b, x, y);
  int cx = b.left + cell.col * b.cellWidth;
  int cy = b.top + cell.row * b.cellHeight;
  if (b.style == ButtonStyle::Plain) {
    DrawPressedLook(b, cx, cy);
  } else if (way == RegionWay::Press) {
    DrawTile(Tiles::Highlight, cx, cy, Way::Blended, kPressAlpha);
  }
  if (way == RegionWay::Press) {
    b.pressedCol = cell.col;
    b.pressedRow = cell.row;
  }
  return true;
}

bool PollMouse() {
  MouseState m = ReadMouse();
  if (!m.ok) return false;
  bool leftDown = (m.buttons & kLeftButton) != 0;
  bool outside = m.x < 0 || m.y < 0 || m.x >= kScreenWidth || m.y >= kScreenHeight;
  lastMouseX = m.x;
  lastMouseY = m.y;
  if (pressedTarget == -1) {
    if (!leftDown) {
      if (table->grids && table->grids->idle) table->grids->idle(m.x, m.y);
    } else {
      Press(m.x, m.y);
    }
    return false;
  }
  // Leaving the window with the button still down ends the press too.
  if (!leftDown || outside) return Release(m.x, m.y);
  return false;
}

int LastMouseX() { return lastMouseX; }
int LastMouseY() { return lastMouseY; }
