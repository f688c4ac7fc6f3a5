// The mouse dispatcher: a press draws a pressed look and remembers its
// target, a release inside the same cell completes the click, and on the play
// screen the board square or stat under the pointer is highlighted and
// described.
#include "play/mouse.h"

#include <algorithm>
#include <initializer_list>

#include "play/board_view.h"
#include "play/play_state.h"
#include "view/screen.h"
#include "play/targeting.h"
#include "play/undo.h"
#include "platform/platform.h"
#include "rules/catalogue.h"
#include "rules/game_state.h"
#include "screens/help.h"
#include "screens/select_game.h"

int pressedTarget = -1;
Button pressedCopy;
int clickedButton = -1;

namespace {

constexpr int kHighlightTile = 47;
constexpr int kPressAlpha = 128;
constexpr int kHoverAlpha = 64;
constexpr int kTargetingAlpha = 88;
constexpr int kStatsColumn = kBoardColumns;  // the keyboard cursor's column for the stats

// The keyboard cursor shows through the hover, so it is drawn and described
// as the mouse's. It shows until the mouse moves or presses; the mouse's
// position when the cursor last moved tells whether it has.
struct KeyCursor {
  bool shown = false;
  int col = 3;  // 0 to 6 the board, 7 the stats column
  int row = 6;
  int mouseX = -1, mouseY = -1;
};
KeyCursor cursor;
int lastMouseX = -1, lastMouseY = -1;

int PointerTile(int mode) {
  switch (mode) {
    case Mode::Lightning: return 13;
    case Mode::Bomb: return 7;
    case Mode::Hand: return 39;
  }
  return 0;
}

bool Inside(int x, int y, int left, int top, int width, int height) {
  return x >= left && x < left + width && y >= top && y < top + height;
}

// The saved pixels back over the hovered board square.
void RestoreBoardSquare(const Button& b) {
  LockScreen();
  Blit(ScratchTile(), b.left + 32 * b.hoverCol, b.top + 32 * b.hoverRow, BlitWay::Opaque);
  UnlockScreen();
}

void DrawPressedLook(const Button& b, int cx, int cy) {
  LockScreen();
  FillRect(cx + 1, cy + 1, cx + b.cellWidth - 1, cy + b.cellHeight - 1, kPressedFace);
  if (!b.caption.empty()) DrawText(b.caption, CaptionX(b), CaptionY(b), kPressedCaption);
  UnlockScreen();
}

void HoverCell(Button& b, int col, int row, int cx, int cy) {
  if (col == b.hoverCol && row == b.hoverRow) return;
  LockScreen();
  if (b.hoverCol != -1) {
    if (b.kind == 1) RestoreBoardSquare(b);
    if (b.kind == 2) DrawStatTile(b.hoverRow);
  }
  b.hoverCol = col;
  b.hoverRow = row;
  if (b.kind == 1) {
    CopyFromScreen(ScratchTile(), cx, cy);
    if (play.mode == Mode::Normal) {
      DrawTile(kHighlightTile, cx, cy, Way::Blended, kHoverAlpha);
    } else {
      DrawTile(kHighlightTile, cx, cy, Way::Blended, kTargetingAlpha);
      DrawTile(PointerTile(play.mode), cx, cy, Way::Transparent);
    }
    DescribeSquare(b.hoverCol, b.hoverRow);
  } else if (b.kind == 2) {
    DrawTile(kHighlightTile, cx, cy, Way::Blended, kHoverAlpha);
    DescribeStat(b.hoverRow);
  }
  UnlockScreen();
}

void HoverPlayScreen(int x, int y) {
  Button& board = buttons[Target::BoardGrid];
  if (!MouseOnRegion(board, x, y, RegionWay::Hover) && board.hoverCol != -1) {
    RestoreBoardSquare(board);
    board.hoverCol = -1;
    board.hoverRow = -1;
    ClearDescription();
  }
  Button& stats = buttons[Target::StatsGrid];
  if (!MouseOnRegion(stats, x, y, RegionWay::Hover) && stats.hoverCol != -1) {
    DrawStatTile(stats.hoverRow);
    stats.hoverCol = -1;
    stats.hoverRow = -1;
    ClearDescription();
  }
}

bool IsList(int id) { return id == Target::GameList || id == Target::ModeChoice || id == Target::TopicList; }

bool IsGrid(int id) { return id == Target::BoardGrid || id == Target::StatsGrid; }

// The first of the targets the press lands on, or -2.
int PressFirstOf(std::initializer_list<int> targets, int x, int y) {
  for (int id : targets) {
    if (MouseOnRegion(buttons[id], x, y, RegionWay::Press)) return id;
  }
  return -2;
}

int PressPlayScreen(int x, int y) {
  int hit = -2;
  if (!ruleState.scenarioOver) hit = PressFirstOf({Target::BoardGrid, Target::StatsGrid}, x, y);
  if (hit != -2) return hit;
  return PressFirstOf({Target::Scores, Target::New, Target::Exit, Target::Replay, Target::Help, Target::Prefs,
                       Target::Continue},
                      x, y);
}

// The target pressed on the current screen; -1 on a screen without targets.
int PressTarget(int x, int y) {
  switch (prefs.currentScreen) {
    case Screen::Play: return PressPlayScreen(x, y);
    case Screen::SelectGame:
      return PressFirstOf({Target::GameList, Target::ModeChoice, Target::Done, Target::Second}, x, y);
    case Screen::Scores: return PressFirstOf({Target::Done}, x, y);
    case Screen::Help:
      return PressFirstOf({Target::TopicList, Target::NextPage, Target::PrevPage, Target::Done}, x, y);
    case Screen::Prefs:
      return PressFirstOf({Target::SpeedUp, Target::SpeedDown, Target::Done, 30, 31, 32, 33, 34, 35, 36}, x, y);
    case Screen::Trading:
      return PressFirstOf({Target::Done, 21, 22, 23, 24, 25, 26, 27, 28, 29}, x, y);
  }
  return -1;
}

// A press can come in the same poll as the move onto a new square, before
// any hover has followed the pointer. The release of a press on the board or
// the stats forgets the hover, so first put back the square or stat still
// highlighted elsewhere, or it would keep its highlight for good.
void DropStaleHover(int x, int y) {
  const Button& boardGrid = buttons[Target::BoardGrid];
  const Button& statsGrid = buttons[Target::StatsGrid];
  if (!Inside(x, y, boardGrid.left, boardGrid.top, boardGrid.width, boardGrid.height) &&
      !Inside(x, y, statsGrid.left, statsGrid.top, statsGrid.width, statsGrid.height)) {
    return;
  }
  Button& board = buttons[Target::BoardGrid];
  if (board.hoverCol != -1 &&
      !Inside(x, y, board.left + 32 * board.hoverCol, board.top + 32 * board.hoverRow, 32, 32)) {
    RestoreBoardSquare(board);
    board.hoverCol = -1;
  }
  Button& stats = buttons[Target::StatsGrid];
  if (stats.hoverCol != -1 && !Inside(x, y, stats.left, stats.top + 32 * stats.hoverRow, 32, 32)) {
    DrawStatTile(stats.hoverRow);
    stats.hoverCol = -1;
  }
}

void Press(int x, int y) {
  // The pointer outside the window reads as a press on nothing: the player
  // has not touched the mouse, so the key cursor stays.
  if (x >= 0) cursor.shown = false;
  if (prefs.currentScreen == Screen::Play && !ruleState.scenarioOver) DropStaleHover(x, y);
  int hit = PressTarget(x, y);
  if (hit == -1) return;
  pressedTarget = hit;
  if (hit > 0 && !IsGrid(hit) && !IsList(hit)) pressedCopy = buttons[hit];
}

// The selector's cells lie side by side, so its choice is a column; the
// other lists choose a row.
int32_t& PressedIndex(Button& list, int id) { return id == Target::ModeChoice ? list.pressedCol : list.pressedRow; }

void RedrawListSelection(int id, int selected) {
  if (id == Target::GameList) DrawGameList(selected);
  if (id == Target::ModeChoice) DrawModeSelector(selected);
  if (id == Target::TopicList) DrawTopicMenu(selected);
}

bool ReleaseList(int id, int x, int y) {
  Button& list = buttons[id];
  int32_t& pressed = PressedIndex(list, id);
  if (!MouseOnRegion(list, x, y, RegionWay::Release)) {
    RedrawListSelection(id, list.selected);
    pressed = list.selected;
    return false;
  }
  if (pressed == list.selected) {
    RedrawListSelection(id, list.selected);
    return false;
  }
  return true;
}

bool ReleaseBoard(int x, int y) {
  Button& board = buttons[Target::BoardGrid];
  if (MouseOnRegion(board, x, y, RegionWay::Release)) return ClickSquare(board.pressedCol, board.pressedRow);
  DrawColumn(board.pressedCol);
  return false;
}

bool ReleaseButton(int x, int y) {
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
  if (pressedTarget == Target::BoardGrid) {
    moved = ReleaseBoard(x, y);
  } else if (pressedTarget == Target::StatsGrid) {
    moved = ClickStat(buttons[Target::StatsGrid].pressedRow);
  } else if (IsList(pressedTarget)) {
    moved = ReleaseList(pressedTarget, x, y);
  } else if (pressedTarget > 0) {
    moved = ReleaseButton(x, y);
  }
  pressedTarget = -1;
  return moved;
}

}  // namespace

bool MouseOnRegion(Button& b, int x, int y, RegionWay way) {
  if (b.hidden) return false;
  if (!Inside(x, y, b.left, b.top, b.width, b.height)) return false;
  if (way == RegionWay::Release) {
    return Inside(x, y, b.left + b.pressedCol * b.cellWidth, b.top + b.pressedRow * b.cellHeight, b.cellWidth,
                  b.cellHeight);
  }
  int col = (x - b.left) / b.cellWidth;
  int row = (y - b.top) / b.cellHeight;
  int cx = b.left + col * b.cellWidth;
  int cy = b.top + row * b.cellHeight;
  if (b.style == 1) {
    DrawPressedLook(b, cx, cy);
  } else if (way == RegionWay::Press) {
    DrawTile(kHighlightTile, cx, cy, Way::Blended, kPressAlpha);
  } else {
    HoverCell(b, col, row, cx, cy);
  }
  if (way == RegionWay::Press) {
    b.pressedCol = col;
    b.pressedRow = row;
  }
  return true;
}

bool PollMouse() {
  MouseState m = ReadMouse();
  if (!m.ok) return false;
  bool leftDown = (m.buttons & kLeftButton) != 0;
  bool outside = m.x < 0 || m.y < 0 || m.x >= kScreenWidth || m.y >= kScreenHeight;
  const bool mouseStill = m.x == cursor.mouseX && m.y == cursor.mouseY;
  lastMouseX = m.x;
  lastMouseY = m.y;
  if (pressedTarget == -1) {
    if (!leftDown) {
      if (prefs.currentScreen == Screen::Play && !ruleState.scenarioOver && !(cursor.shown && mouseStill)) {
        cursor.shown = false;
        HoverPlayScreen(m.x, m.y);
      }
    } else {
      Press(m.x, m.y);
    }
    return false;
  }
  if (!leftDown || outside) return Release(m.x, m.y);
  return false;
}

bool ClickSquare(int col, int row) {
  Button& board = buttons[Target::BoardGrid];
  bool moved = ByHand([col, row] { return BoardClick(col, row); }) != 0;
  board.hoverCol = -1;
  board.hoverRow = -1;
  ClearDescription();
  if (!moved) DrawColumn(col);
  return moved;
}

bool ClickStat(int row) {
  Button& stats = buttons[Target::StatsGrid];
  bool moved = ByHand([row] { return StatClick(row); }) != 0;
  DrawStatTile(row);
  stats.hoverCol = -1;
  stats.hoverRow = -1;
  ClearDescription();
  return moved;
}

void ClearHover() { HoverPlayScreen(-1, -1); }

void ResetKeyCursor() { cursor = KeyCursor{}; }

void MoveKeyCursor(int dCol, int dRow) {
  if (ruleState.scenarioOver) return;
  // The first press shows the cursor where the highlight is, or where it was
  // when none is; later ones move it.
  const Button& board = buttons[Target::BoardGrid];
  const Button& stats = buttons[Target::StatsGrid];
  if (!cursor.shown && board.hoverCol != -1) {
    cursor.col = board.hoverCol;
    cursor.row = board.hoverRow;
  } else if (!cursor.shown && stats.hoverCol != -1) {
    cursor.col = kStatsColumn;
    cursor.row = stats.hoverRow;
  } else if (cursor.shown) {
    cursor.col = std::clamp(cursor.col + dCol, 0, kStatsColumn);
    int lastRow = cursor.col == kStatsColumn ? kStatCount - 1 : kBoardRows - 1;
    cursor.row = std::clamp(cursor.row + dRow, 0, lastRow);
  }
  cursor.shown = true;
  cursor.mouseX = lastMouseX;
  cursor.mouseY = lastMouseY;
  const Button& grid = buttons[cursor.col == kStatsColumn ? Target::StatsGrid : Target::BoardGrid];
  int col = cursor.col == kStatsColumn ? 0 : cursor.col;
  HoverPlayScreen(grid.left + 32 * col + 16, grid.top + 32 * cursor.row + 16);
}

void ShowKeyCursorAgain() {
  if (!cursor.shown || prefs.currentScreen != Screen::Play || ruleState.scenarioOver) return;
  const Button& board = buttons[Target::BoardGrid];
  const Button& stats = buttons[Target::StatsGrid];
  bool drawn = cursor.col == kStatsColumn ? stats.hoverCol != -1 && stats.hoverRow == cursor.row
                                          : board.hoverCol == cursor.col && board.hoverRow == cursor.row;
  if (!drawn) MoveKeyCursor(0, 0);
}

bool ClickKeyCursor() {
  if (!cursor.shown || ruleState.scenarioOver) return false;
  if (cursor.col == kStatsColumn) return ClickStat(cursor.row);
  return ClickSquare(cursor.col, cursor.row);
}

void ForgetHover() {
  buttons[Target::BoardGrid].hoverCol = -1;
  buttons[Target::StatsGrid].hoverCol = -1;
}
