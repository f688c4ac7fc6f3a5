// The play screen's mouse: its buttons, and the board square or stat under
// the pointer highlighted and described.
#include "play/mouse.h"

#include <algorithm>
#include <initializer_list>

#include "platform/platform.h"
#include "play/board_view.h"
#include "play/number_words.h"
#include "play/targeting.h"
#include "play/undo.h"
#include "rules/catalogue.h"
#include "rules/game_state.h"
#include "rules/tile_numbers.h"
#include "ui/play_state.h"
#include "view/screen.h"

PlayButtons playButtons;

namespace {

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
  int chance = -1;  // 0 to 3 on the square's chances in the description, else -1
  int mouseX = -1, mouseY = -1;
};
KeyCursor cursor;

int PointerTile(int mode) {
  switch (mode) {
    case Mode::Lightning: return Tiles::Lightning;
    case Mode::Bomb: return Tiles::Bomb;
    case Mode::Hand: return Tiles::Hand;
  }
  return 0;
}

// The saved pixels back over the hovered board square.
void RestoreBoardSquare(const Button& b) {
  LockScreen();
  Blit(ScratchTile(), b.left + 32 * b.hoverCol, b.top + 32 * b.hoverRow, BlitWay::Opaque);
  UnlockScreen();
}

void HoverCell(Button& b, int col, int row, int cx, int cy) {
  if (col == b.hoverCol && row == b.hoverRow) return;
  LockScreen();
  if (b.hoverCol != -1) {
    if (b.kind == ButtonKind::BoardGrid) RestoreBoardSquare(b);
    if (b.kind == ButtonKind::StatsGrid) DrawStatTile(b.hoverRow);
  }
  b.hoverCol = col;
  b.hoverRow = row;
  if (b.kind == ButtonKind::BoardGrid) {
    CopyFromScreen(ScratchTile(), cx, cy);
    if (play.mode == Mode::Normal) {
      DrawTile(Tiles::Highlight, cx, cy, Way::Blended, kHoverAlpha);
    } else {
      DrawTile(Tiles::Highlight, cx, cy, Way::Blended, kTargetingAlpha);
      DrawTile(PointerTile(play.mode), cx, cy, Way::Transparent);
    }
    DescribeSquare(b.hoverCol, b.hoverRow);
  } else if (b.kind == ButtonKind::StatsGrid) {
    DrawTile(Tiles::Highlight, cx, cy, Way::Blended, kHoverAlpha);
    DescribeStat(b.hoverRow);
  }
  UnlockScreen();
}

// The dispatcher's hover test, then the grid's own hover look.
bool HoverGrid(Button& b, int x, int y) {
  if (!MouseOnRegion(b, x, y, RegionWay::Hover)) return false;
  const Cell cell = CellAt(b, x, y);
  HoverCell(b, cell.col, cell.row, b.left + cell.col * b.cellWidth, b.top + cell.row * b.cellHeight);
  return true;
}

void HoverPlayScreen(int x, int y) {
  Button& board = playButtons.board;
  if (!HoverGrid(board, x, y) && board.hoverCol != -1) {
    RestoreBoardSquare(board);
    board.hoverCol = -1;
    board.hoverRow = -1;
    ClearDescription();
  }
  Button& stats = playButtons.stats;
  if (!HoverGrid(stats, x, y) && stats.hoverCol != -1) {
    DrawStatTile(stats.hoverRow);
    stats.hoverCol = -1;
    stats.hoverRow = -1;
    ClearDescription();
  }
  HoverNumbers(x, y);
}

// A press can come in the same poll as the move onto a new square, before
// any hover has followed the pointer. The release of a press on the board or
// the stats forgets the hover, so first put back the square or stat still
// highlighted elsewhere, or it would keep its highlight for good.
void DropStaleHover(int x, int y) {
  const Button& boardGrid = playButtons.board;
  const Button& statsGrid = playButtons.stats;
  if (!Inside(x, y, boardGrid.left, boardGrid.top, boardGrid.width, boardGrid.height) &&
      !Inside(x, y, statsGrid.left, statsGrid.top, statsGrid.width, statsGrid.height)) {
    return;
  }
  Button& board = playButtons.board;
  if (board.hoverCol != -1 &&
      !Inside(x, y, board.left + 32 * board.hoverCol, board.top + 32 * board.hoverRow, 32, 32)) {
    RestoreBoardSquare(board);
    board.hoverCol = -1;
  }
  Button& stats = playButtons.stats;
  if (stats.hoverCol != -1 && !Inside(x, y, stats.left, stats.top + 32 * stats.hoverRow, 32, 32)) {
    DrawStatTile(stats.hoverRow);
    stats.hoverCol = -1;
  }
}

// The cursor's chance shown as the pointer shows it, coming down from its
// square; false, with the square shown, when the square has no chances.
bool ShowCursorChance() {
  LockScreen();
  const Button& board = playButtons.board;
  HoverPlayScreen(board.left + 32 * cursor.col + 16, board.top + 32 * cursor.row + 16);
  const NumberPlace chance = ChancePlace(cursor.chance);
  int x, y;
  NumberCentre(chance, x, y);
  const bool shown = NumberPlaceAt(x, y) == chance;
  if (shown) HoverPlayScreen(x, y);
  UnlockScreen();
  return shown;
}

bool GridsTakePresses() { return !ruleState.scenarioOver; }

// The pointer with no press held: the hover follows it, but for a keyboard
// cursor that shows until the mouse moves.
void Idle(int x, int y) {
  const bool mouseStill = x == cursor.mouseX && y == cursor.mouseY;
  if (prefs.currentScreen == Screen::Play && !ruleState.scenarioOver && !(cursor.shown && mouseStill)) {
    cursor.shown = false;
    HoverPlayScreen(x, y);
  }
}

void BeforePress(int x, int y) {
  // The pointer outside the window reads as a press on nothing: the player
  // has not touched the mouse, so the key cursor stays.
  if (x >= 0) cursor.shown = false;
  if (prefs.currentScreen == Screen::Play && !ruleState.scenarioOver) DropStaleHover(x, y);
}

bool ReleaseBoard(int x, int y) {
  Button& board = playButtons.board;
  if (MouseOnRegion(board, x, y, RegionWay::Release)) return ClickSquare(board.pressedCol, board.pressedRow);
  DrawColumn(board.pressedCol);
  return false;
}

bool ReleaseGrid(int id, int x, int y) {
  if (id == Target::BoardGrid) return ReleaseBoard(x, y);
  return ClickStat(playButtons.stats.pressedRow);
}

constexpr GridScreen kPlayGrids{GridsTakePresses, Idle, BeforePress, ReleaseGrid};

const ButtonTable kPlayTable{
    {
        {Target::BoardGrid, &playButtons.board, TargetRole::Grid},
        {Target::StatsGrid, &playButtons.stats, TargetRole::Grid},
        {Target::Scores, &playButtons.scores},
        {Target::New, &playButtons.newGame},
        {Target::Exit, &playButtons.exit},
        {Target::Replay, &playButtons.replay},
        {Target::Help, &playButtons.help},
        {Target::Prefs, &playButtons.prefs},
        {Target::Continue, &playButtons.continueGame},
    },
    &kPlayGrids,
};

}  // namespace

void SetUpPlayButtons() {
  PlayButtons& p = playButtons;
  p.board = TileGrid(ButtonKind::BoardGrid, 8, 40, 224, 224);
  p.stats = TileGrid(ButtonKind::StatsGrid, 244, 40, 32, 288);
  // The play buttons run from Exit at the right edge leftwards, 3 pixels apart.
  p.scores = PlainButton(271, 464, 63, 16, "Scores ");
  p.newGame = PlainButton(7, 464, 63, 16, "New");
  p.exit = PlainButton(337, 464, 63, 16, "Exit");
  p.replay = PlainButton(73, 464, 63, 16, "Replay ");
  p.help = PlainButton(205, 464, 63, 16, "Help");
  p.prefs = PlainButton(139, 464, 63, 16, "Prefs");
  for (Button* b : {&p.scores, &p.newGame, &p.exit, &p.replay, &p.help, &p.prefs}) b->hotKey = true;
  p.continueGame = PlainButton(150, 240, 74, 16, "Continue");
  p.continueGame.hidden = true;
}

const ButtonTable& PlayButtonTable() { return kPlayTable; }

bool ClickSquare(int col, int row) {
  Button& board = playButtons.board;
  bool moved = ByHand([col, row] { return BoardClick(col, row); }) != 0;
  board.hoverCol = -1;
  board.hoverRow = -1;
  ClearDescription();
  if (!moved) DrawColumn(col);
  return moved;
}

bool ClickStat(int row) {
  Button& stats = playButtons.stats;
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
  // when none is; later ones move it. Above the board lie the counts and the
  // day; below its last column, the mode indicator.
  const Button& board = playButtons.board;
  const Button& stats = playButtons.stats;
  if (!cursor.shown) {
    cursor.chance = -1;
    if (board.hoverCol != -1) {
      cursor.col = board.hoverCol;
      cursor.row = board.hoverRow;
    } else if (stats.hoverCol != -1) {
      cursor.col = kStatsColumn;
      cursor.row = stats.hoverRow;
    } else {
      KeyCursorPlaceOf(HoveredNumber(), cursor.col, cursor.row);
    }
  } else if (cursor.chance != -1) {
    // Among the chances: Left and Right step along them, Up goes back to
    // their square.
    if (dRow < 0) {
      cursor.chance = -1;
    } else {
      cursor.chance = std::clamp(cursor.chance + dCol, 0, kChanceCount - 1);
    }
  } else {
    cursor.col = std::clamp(cursor.col + dCol, 0, kStatsColumn);
    int lastRow = cursor.col == kStatsColumn        ? kStatCount - 1
                  : cursor.col == kBoardColumns - 1 ? kBoardRows
                                                    : kBoardRows - 1;
    cursor.row = std::clamp(cursor.row + dRow, -1, lastRow);
  }
  cursor.shown = true;
  cursor.mouseX = LastMouseX();
  cursor.mouseY = LastMouseY();
  if (cursor.chance != -1 && ShowCursorChance()) return;
  cursor.chance = -1;
  const NumberPlace number = KeyCursorNumber(cursor.col, cursor.row);
  if (number.spot != NumberSpot::None) {
    int x, y;
    NumberCentre(number, x, y);
    HoverPlayScreen(x, y);
    return;
  }
  const Button& grid = cursor.col == kStatsColumn ? playButtons.stats : playButtons.board;
  int col = cursor.col == kStatsColumn ? 0 : cursor.col;
  HoverPlayScreen(grid.left + 32 * col + 16, grid.top + 32 * cursor.row + 16);
}

void ShowKeyCursorAgain() {
  if (!cursor.shown || prefs.currentScreen != Screen::Play || ruleState.scenarioOver) return;
  const Button& board = playButtons.board;
  const Button& stats = playButtons.stats;
  const NumberPlace number = cursor.chance != -1 ? ChancePlace(cursor.chance) : KeyCursorNumber(cursor.col, cursor.row);
  bool drawn = number.spot != NumberSpot::None ? HoveredNumber() == number
               : cursor.col == kStatsColumn    ? stats.hoverCol != -1 && stats.hoverRow == cursor.row
                                               : board.hoverCol == cursor.col && board.hoverRow == cursor.row;
  if (!drawn) MoveKeyCursor(0, 0);
}

bool ClickKeyCursor() {
  if (!cursor.shown || ruleState.scenarioOver) return false;
  // A number only tells; there is nothing to click.
  if (cursor.chance != -1 || KeyCursorNumber(cursor.col, cursor.row).spot != NumberSpot::None) return false;
  if (cursor.col == kStatsColumn) return ClickStat(cursor.row);
  return ClickSquare(cursor.col, cursor.row);
}

void StepOntoChances() {
  if (ruleState.scenarioOver) return;
  int col, row;
  const int pointed = ChanceIndex(HoveredNumber());
  if (!cursor.shown && pointed != -1 && DescribedSquare(col, row)) {
    // The pointer rests on a chance: the cursor takes it from there.
    cursor.col = col;
    cursor.row = row;
    cursor.chance = pointed;
    cursor.shown = true;
    MoveKeyCursor(0, 0);
    return;
  }
  if (!cursor.shown) MoveKeyCursor(0, 0);
  if (cursor.chance != -1 || cursor.col == kStatsColumn) return;
  if (KeyCursorNumber(cursor.col, cursor.row).spot != NumberSpot::None) return;
  cursor.chance = 0;
  MoveKeyCursor(0, 0);
}

bool StepOffChances() {
  if (!cursor.shown || cursor.chance == -1 || ruleState.scenarioOver) return false;
  MoveKeyCursor(0, -1);
  return true;
}

void ForgetHover() {
  playButtons.board.hoverCol = -1;
  playButtons.stats.hoverCol = -1;
  ForgetNumberHover();
}
