/*
 * Checks how PollMouse turns pointer states into presses, completed clicks and hover marks, on the
 * play screen and on a screen with its own button table. The tests feed states through PollAt, one
 * per poll, so a click takes two polls: button down, then button up. Outcomes are read from
 * PollMouse's return value, the shared pressedTarget and clickedButton, the buttons' hover fields,
 * the log and the canvas. pressedTarget is -1 when no press is under way and -2 while a press that
 * landed on nothing is held.
 */
#include "play/mouse.h"

#include <vector>

#include "pixel_probe.h"
#include "platform/headless/headless.h"
#include "play/board_view.h"
#include "play/effects.h"
#include "play/targeting.h"
#include "rules/catalogue.h"
#include "rules/game_state.h"
#include "rules/spells.h"
#include "rules/tile_numbers.h"
#include "scenarios/tables.h"
#include "test_support.h"
#include "ui/messages.h"
#include "ui/play_state.h"
#include "view/buttons.h"
#include "view/screen.h"

namespace {

constexpr uint32_t kGround = 0xFF103010;       // Tiles::DungeonFloor
constexpr uint32_t kDoorMark = 0xFF6A3A10;     // Tiles::Door
constexpr uint32_t kGlow = 0xFFE0E0E0;         // Tiles::Highlight
constexpr uint32_t kBombPointer = 0xFFFF8000;  // Tiles::Bomb

// The play screen with a board of Easy columns of Doors and no keys, so a
// click on a bottom square is refused and changes nothing.
class MouseTest : public PaintedTilesTest<> {
 protected:
  // The base SetUp has to run first: it saves the real tiles that TearDown puts back. The redraw
  // comes last, so the canvas already shows the painted tiles and the Door columns when a test
  // takes its first pixels.
  void SetUp() override {
    PaintedTilesTest::SetUp();
    PaintTile(Tiles::DungeonFloor, kGround);
    PaintMark(Tiles::Door, kDoorMark);
    PaintTile(Tiles::Highlight, kGlow);
    PaintMark(Tiles::Bomb, kBombPointer);
    game.campaignIndex = -1;
    game.scenarioIndex = 1;
    game.moveCount = 5;
    FillColumns(Loc::Easy, Enc::Door, 0);
    prefs.currentScreen = Screen::Play;
    RedrawPlayScreen();
  }
};

std::vector<uint32_t> SquarePixels(int col, int row) { return Region(SquareX(col), SquareY(row), 32, 32); }

// One poll with the pointer at (x, y) and the given buttons.
bool PollAt(int x, int y, uint32_t buttonBits) {
  // The state is queued right before the poll that reads it, so the queue does not build up and
  // each call stands for one moment of the pointer.
  QueueMouse(x, y, buttonBits);
  return PollMouse();
}

// The press is followed through three polls: down on (2, 6), still down over (2, 5), up over (3,
// 6). The release is on another square than the press, so nothing is met and the pressed look must
// vanish to the last pixel.
TEST_F(MouseTest, ReleaseOffThePressedSquareCancelsAndRedrawsTheColumn) {
  std::vector<uint32_t> before = SquarePixels(2, 6);
  EXPECT_FALSE(PollAt(SquareX(2) + 5, SquareY(6) + 5, kLeftButton));
  EXPECT_EQ(pressedTarget, Target::BoardGrid);
  EXPECT_NE(SquarePixels(2, 6), before) << "the pressed look shows";
  EXPECT_FALSE(PollAt(SquareX(2) + 5, SquareY(5) + 20, kLeftButton)) << "dragging does nothing";
  EXPECT_EQ(pressedTarget, Target::BoardGrid);
  EXPECT_FALSE(PollAt(SquareX(3) + 5, SquareY(6) + 5, 0));
  EXPECT_EQ(pressedTarget, -1);
  EXPECT_EQ(SquarePixels(2, 6), before);
  EXPECT_EQ(play.log.lines[0], "") << "the door was never met";
}

TEST_F(MouseTest, ARefusedBoardClickIsNoMove) {
  // The roll is scripted because meeting a Door without keys tries the lock first. With this
  // result the attempt fails and the refusal reaches the log.
  QueueRolls({{100, 50}});  // the lock is not picked
  PollAt(SquareX(4) + 5, SquareY(6) + 5, kLeftButton);
  EXPECT_FALSE(PollAt(SquareX(4) + 5, SquareY(6) + 5, 0));
  EXPECT_EQ(play.log.lines[0], "1 Key needed.");
  EXPECT_EQ(playButtons.board.hoverCol, -1);
  // PaintMark fills only offsets 8 to 23 of a tile, so the pixel at offset 1 shows bare floor
  // unless a pressed or hover look lies over it.
  EXPECT_EQ(Pixel(SquareX(4) + 1, SquareY(6) + 1), kGround) << "the pressed look is gone";
}

TEST_F(MouseTest, AReleaseOnTheTopPixelRowOfTheCellCounts) {
  AllowFreeRolls(7);
  game.columns[0].squares[6] = Enc::Empty;
  PollAt(SquareX(0) + 20, SquareY(6) + 20, kLeftButton);
  // SquareY(6) is the first pixel row of the cell, so the top edge counts as inside. The result is
  // true for a completed move as well as for a button click; clickedButton tells the two apart.
  EXPECT_TRUE(PollAt(SquareX(0) + 20, SquareY(6), 0));
  EXPECT_EQ(game.columns[0].drawnCount, 1) << "the empty square was met and the column advanced";
  EXPECT_EQ(clickedButton, -1) << "a move is no button click";
}

// Exit covers x from 337 up to but not including 400, and y from 464 up to but not including 480.
// Every case presses at (350, 470) and differs only in where the release falls.
TEST_F(MouseTest, ButtonReleaseEdges) {
  struct Case {
    int x, y;
    bool clicks;
  };
  const Case cases[] = {
      {340, 464, true},   // top row of Exit
      {337, 470, true},   // left column
      {399, 479, true},   // last pixel inside
      {400, 470, false},  // right edge excluded
      {340, 480, false},  // bottom edge excluded
      {300, 470, false},  // on Scores: dragging does not move the press
      {-1, -1, false},    // the pointer left the window
  };
  for (const Case& c : cases) {
    PollAt(350, 470, kLeftButton);
    ASSERT_EQ(pressedTarget, Target::Exit);
    EXPECT_EQ(pressedCopy.caption, "Exit");
    EXPECT_EQ(Pixel(338, 465), kPressedFace);
    // For the pointer outside the window all button bits are set, so it is the position, not a
    // released button, that has to end this press.
    bool moved = PollAt(c.x, c.y, c.x < 0 ? kAllButtons : 0);
    EXPECT_EQ(moved, c.clicks) << c.x << "," << c.y;
    EXPECT_EQ(clickedButton, c.clicks ? Target::Exit : -1) << c.x << "," << c.y;
    EXPECT_EQ(pressedTarget, -1);
    EXPECT_EQ(Pixel(338, 465), kDimGrey) << "the normal look is back";
    // Cleared by hand so that a click from one case cannot be taken for a click in the next.
    clickedButton = -1;
  }
}

// The point (160, 245) also lies in board square (4, 6), since (160 - 8) / 32 = 4 and (245 - 40) /
// 32 = 6 in whole numbers. With the board out of play, whether the press lands depends on Continue
// being shown.
TEST_F(MouseTest, APressOnAHiddenContinueFallsThroughToNothing) {
  ruleState.scenarioOver = true;  // the board lets the press through only then
  ASSERT_TRUE(playButtons.continueGame.hidden);
  PollAt(160, 245, kLeftButton);
  EXPECT_EQ(pressedTarget, -2);
  EXPECT_FALSE(PollAt(160, 245, 0));
  EXPECT_EQ(clickedButton, -1);
  EXPECT_EQ(pressedTarget, -1);

  ShowButton(playButtons.continueGame, "");
  PollAt(160, 245, kLeftButton);
  EXPECT_TRUE(PollAt(160, 245, 0));
  EXPECT_EQ(clickedButton, Target::Continue);
}

// Whole 32 x 32 squares are compared, not single pixels, so a leftover of the highlight anywhere
// in the square fails the test.
TEST_F(MouseTest, HoveringFromOneSquareToTheNextRestoresTheFirstExactly) {
  std::vector<uint32_t> first = SquarePixels(1, 6);
  std::vector<uint32_t> second = SquarePixels(2, 6);
  PollAt(SquareX(1) + 3, SquareY(6) + 3, 0);
  EXPECT_NE(SquarePixels(1, 6), first);
  EXPECT_TRUE(TextShownAt("Door", 15, 406, kForeground));
  PollAt(SquareX(1) + 30, SquareY(6) + 30, 0);  // same square: nothing changes
  EXPECT_EQ(playButtons.board.hoverCol, 1);
  PollAt(SquareX(2) + 3, SquareY(6) + 3, 0);
  EXPECT_EQ(SquarePixels(1, 6), first);
  EXPECT_NE(SquarePixels(2, 6), second);
  EXPECT_EQ(playButtons.board.hoverCol, 2);
  EXPECT_EQ(playButtons.board.hoverRow, 6);
  PollAt(150, 300, 0);  // off the board
  EXPECT_EQ(SquarePixels(2, 6), second);
  EXPECT_EQ(playButtons.board.hoverCol, -1);
  // Both corners are included: 399 - 8 + 1 = 392 columns and 455 - 401 + 1 = 55 rows, all black
  // once no square is described.
  EXPECT_EQ(CountColour(8, 401, 399, 455, kBlack), 392 * 55) << "the description is cleared";
}

TEST_F(MouseTest, APressThatArrivesWithTheMoveToAnotherSquareLeavesNoStaleHighlight) {
  std::vector<uint32_t> first = SquarePixels(1, 6);
  PollAt(SquareX(1) + 3, SquareY(6) + 3, 0);
  ASSERT_NE(SquarePixels(1, 6), first);
  // No poll without a button comes between the two squares, so the press itself has to take the
  // highlight off the first one.
  PollAt(SquareX(2) + 3, SquareY(6) + 3, kLeftButton);  // moved and pressed in one poll
  QueueRolls({{100, 50}});                              // the free pick fails
  PollAt(SquareX(2) + 3, SquareY(6) + 3, 0);            // released: a door without keys
  EXPECT_EQ(SquarePixels(1, 6), first);
}

TEST_F(MouseTest, AColumnRedrawnUnderTheHoverIsNotPaintedOverWithTheOldSquare) {
  // Gives Empty a mark in a colour unlike the Door's, so the middle pixel tells whether the new
  // square or the old one is on the canvas.
  PaintMark(Tiles::Empty, kBombPointer);
  PollAt(SquareX(2) + 3, SquareY(6) + 3, 0);
  game.columns[2].squares[6] = Enc::Empty;
  DrawColumn(2);  // as a move elsewhere would, e.g. the autoplayer's
  // Leaving the square must not bring back its look from before DrawColumn. Offset 12 falls inside
  // the mark and offset 0 outside it, so the checks cover both the new picture and the missing
  // highlight.
  PollAt(SquareX(3) + 3, SquareY(6) + 3, 0);
  EXPECT_EQ(Pixel(SquareX(2) + 12, SquareY(6) + 12), kBombPointer) << "the new square stays";
  EXPECT_EQ(Pixel(SquareX(2), SquareY(6)), kGround);
}

// Stat rows are 32 pixels high from y = 40, so the pixel at y = 72 is the top of row 1, Torches,
// and the one at y = 40 the top of row 0, Keys.
TEST_F(MouseTest, HoveringAStatHighlightsAndDescribesIt) {
  PollAt(250, 40 + 32 * Stat::Torches + 4, 0);
  EXPECT_EQ(playButtons.stats.hoverRow, Stat::Torches);
  EXPECT_NE(Pixel(244, 72), kDimGrey);
  EXPECT_TRUE(TextShownAt("They light up darkness and caves.", 55, 426, kForeground));
  PollAt(250, 40 + 32 * Stat::Keys + 4, 0);
  EXPECT_EQ(Pixel(244, 72), kDimGrey) << "the old stat tile is redrawn";
  PollAt(390, 200, 0);
  EXPECT_EQ(playButtons.stats.hoverCol, -1);
  EXPECT_EQ(Pixel(244, 40), kDimGrey);
}

TEST_F(MouseTest, TargetingModeShowsThePointerOverAStrongerHighlight) {
  PollAt(SquareX(0) + 3, SquareY(6) + 3, 0);
  uint32_t normal = Pixel(SquareX(0), SquareY(6));
  // The pointer goes elsewhere first because a poll on the square already hovered changes nothing;
  // the square has to be entered anew to be drawn in the targeting look.
  PollAt(SquareX(5) + 3, SquareY(3) + 3, 0);
  play.mode = Mode::Bomb;
  PollAt(SquareX(0) + 3, SquareY(6) + 3, 0);
  // The bomb mark is transparent at the tile's corner, so this pixel shows the highlight alone,
  // while offset 12 below shows the pointer.
  uint32_t targeting = Pixel(SquareX(0), SquareY(6));
  EXPECT_NE(targeting, normal);
  EXPECT_NE(targeting, kGround);
  EXPECT_EQ(Pixel(SquareX(0) + 12, SquareY(6) + 12), kBombPointer);
}

// Unlike a board square or a button, a stat acts even when the release falls far from it. The poll
// still returns false, because reading a stat is no move.
TEST_F(MouseTest, PressingAStatAndReleasingAnywhereActsOnIt) {
  game.stats[Stat::Keys] = 2;
  PollAt(250, 45, kLeftButton);
  EXPECT_EQ(pressedTarget, Target::StatsGrid);
  EXPECT_FALSE(PollAt(150, 450, 0));
  EXPECT_EQ(play.log.lines[0], "You have 2 Keys.");
  EXPECT_EQ(Pixel(244, 41), kDimGrey);
}

TEST_F(MouseTest, NothingOnTheBoardOrStatsReactsWhileTheScenarioIsOver) {
  ruleState.scenarioOver = true;
  std::vector<uint32_t> square = SquarePixels(3, 6);
  PollAt(SquareX(3) + 5, SquareY(6) + 5, 0);
  EXPECT_EQ(SquarePixels(3, 6), square) << "no hover";
  EXPECT_EQ(playButtons.board.hoverCol, -1);
  PollAt(SquareX(3) + 5, SquareY(6) + 5, kLeftButton);
  EXPECT_EQ(pressedTarget, -2);
  EXPECT_FALSE(PollAt(SquareX(3) + 5, SquareY(6) + 5, 0));
  PollAt(250, 45, kLeftButton);
  EXPECT_EQ(pressedTarget, -2);
  // Each press is released before the next one, since a poll with the button still down would
  // count as dragging the old press.
  EXPECT_FALSE(PollAt(250, 45, 0));
  EXPECT_EQ(play.log.lines[0], "") << "neither the door nor the stat was met";
  PollAt(30, 470, kLeftButton);
  EXPECT_TRUE(PollAt(30, 470, 0)) << "the buttons still work";
  EXPECT_EQ(clickedButton, Target::New);
}

TEST_F(MouseTest, APointerOutsideTheWindowIsAPressOnNothingAndLeavesTheHover) {
  PollAt(SquareX(1) + 3, SquareY(6) + 3, 0);
  std::vector<uint32_t> hovered = SquarePixels(1, 6);
  // The first outside poll starts a press on nothing and the second ends it, although the button
  // bits are the same in both.
  EXPECT_FALSE(PollAt(-1, -1, kAllButtons));
  EXPECT_EQ(pressedTarget, -2);
  EXPECT_FALSE(PollAt(-1, -1, kAllButtons));
  EXPECT_EQ(pressedTarget, -1) << "the outside position ends the press";
  EXPECT_EQ(playButtons.board.hoverCol, 1);
  EXPECT_EQ(SquarePixels(1, 6), hovered);
}

// A screen's own table: a plain button, a list of rows and a choice of
// two cells side by side, each list redrawing its selection through a hook.
struct OwnTable {
  Button ok = PlainButton(170, 264, 48, 16, "OK");
  Button rows = CellButton(5, 20, 83, 144, 85, 16);
  Button cells = CellButton(8, 8, 156, 16, 78, 16);
  // The table points at this object's own buttons, so a copied OwnTable would still refer to the
  // original's. The flag is false for the list chosen by pressedRow and true for the one chosen by
  // pressedCol.
  ButtonTable table{{
      {Target::Done, &ok},
      {Target::TopicList, &rows, TargetRole::List, false, RedrawRows},
      {Target::ModeChoice, &cells, TargetRole::List, true, RedrawCells},
  }};
  // Static, because the hooks are static functions with no object to write to. The records
  // therefore outlast a test, and a test that checks them clears them first.
  static inline std::vector<int> redrawnRows, redrawnCells;
  static void RedrawRows(int selected) { redrawnRows.push_back(selected); }
  static void RedrawCells(int selected) { redrawnCells.push_back(selected); }
};

TEST_F(MouseTest, AScreenPressesOnlyItsOwnButtons) {
  OwnTable own;
  UseButtonTable(own.table);
  PollAt(30, 470, kLeftButton);  // the play screen's New
  EXPECT_EQ(pressedTarget, -2);
  EXPECT_FALSE(PollAt(30, 470, 0));
  PollAt(SquareX(3) + 5, SquareY(6) + 5, 0);
  EXPECT_EQ(playButtons.board.hoverCol, -1) << "no hover off the play screen's table";
  PollAt(175, 270, kLeftButton);
  EXPECT_EQ(pressedTarget, Target::Done);
  EXPECT_TRUE(PollAt(175, 270, 0));
  EXPECT_EQ(clickedButton, Target::Done);

  UseButtonTable(PlayButtonTable());
  EXPECT_EQ(clickedButton, -1) << "a table handed over forgets the click";
  PollAt(175, 270, kLeftButton);
  EXPECT_EQ(pressedTarget, -2) << "the other table's button is gone";
  // Ends the press on nothing, so that the next button-down poll is a new press.
  PollAt(175, 270, 0);
  PollAt(30, 470, kLeftButton);
  EXPECT_TRUE(PollAt(30, 470, 0));
  EXPECT_EQ(clickedButton, Target::New);
}

TEST_F(MouseTest, AListClickCompletesOnlyOnANewRow) {
  OwnTable own;
  UseButtonTable(own.table);
  OwnTable::redrawnRows.clear();
  Button& menu = own.rows;
  menu.selected = 2;
  menu.pressedRow = 2;
  // y = 20 + 64 + 3 = 87 lies in row (87 - 20) / 16 = 4, and the release at y = 92 is in the same
  // row. Row 4 differs from the selected row 2, so the click completes.
  PollAt(20, 20 + 16 * 4 + 3, kLeftButton);
  EXPECT_EQ(pressedTarget, Target::TopicList);
  EXPECT_TRUE(PollAt(20, 20 + 16 * 4 + 8, 0));
  EXPECT_EQ(menu.pressedRow, 4) << "the screen reads the new row here";
  EXPECT_EQ(clickedButton, -1);
  EXPECT_TRUE(OwnTable::redrawnRows.empty());

  // The test never moves selected to 4, so it stays 2; pressedRow is put back to match before the
  // next press.
  menu.pressedRow = 2;
  PollAt(20, 20 + 16 * 5 + 3, kLeftButton);
  EXPECT_FALSE(PollAt(200, 300, 0)) << "released off the menu";
  EXPECT_EQ(menu.pressedRow, 2) << "back to the selection";

  PollAt(20, 20 + 16 * 2 + 3, kLeftButton);
  EXPECT_FALSE(PollAt(20, 20 + 16 * 2 + 3, 0)) << "the selected row again";
  EXPECT_EQ(OwnTable::redrawnRows, (std::vector<int>{2, 2})) << "each ended press redrew the selection";
}

TEST_F(MouseTest, TheModeSelectorChoosesByColumn) {
  OwnTable own;
  UseButtonTable(own.table);
  OwnTable::redrawnCells.clear();
  Button& selector = own.cells;
  selector.selected = 0;
  selector.pressedCol = 0;
  // x = 96 lies in cell (96 - 8) / 78 = 1.
  PollAt(8 + 78 + 10, 12, kLeftButton);
  EXPECT_TRUE(PollAt(8 + 78 + 10, 12, 0));
  EXPECT_EQ(selector.pressedCol, 1);
  selector.pressedCol = 0;
  PollAt(8 + 78 + 10, 12, kLeftButton);
  EXPECT_FALSE(PollAt(8 + 10, 12, 0));
  EXPECT_EQ(selector.pressedCol, 0);
  // One entry only: the completed click leaves the redraw to the screen, and the cancelled one
  // redraws cell 0, still the selection.
  EXPECT_EQ(OwnTable::redrawnCells, (std::vector<int>{0}));
}

}  // namespace
