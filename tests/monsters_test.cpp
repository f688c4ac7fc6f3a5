// The monsters' own actions: the ghost's flight, the filth's acid and
// spreading, the demon's teleport, and Stasis stopping each of them.
#include "rules/monsters.h"

#include <string>
#include <utility>
#include <vector>

#include "rules/catalogue.h"
#include "rules/encounters.h"
#include "rules/game_state.h"
#include "rules/random.h"
#include "scenarios/tables.h"
#include "test_support.h"
#include "ui/messages.h"
#include "ui/play_state.h"

namespace {

using MonstersTest = GameTest;

constexpr int kBottom = 6;

// Every column a Treasury deck (20 squares) twelve squares in, so that an
// advance brings The End in at the top without a draw. Darkness fills it:
// neither a fleeing monster nor filth may take a Darkness square.
void FillBoard(int32_t kind = Enc::Darkness) { FillColumns(Loc::Treasury, kind, 12); }

int32_t& At(int col, int row) { return game.columns[col].squares[row]; }

bool SquareDrawn(int col, int row) { return Pixel(8 + 32 * col + 16, 40 + 32 * row + 16) != Pixel(0, 0); }

// Six misses of the demon's random draws, all on Darkness at (0, 0).
void QueueSixMisses(int lastCol, int lastRow) {
  for (int i = 0; i < 5; ++i) QueueRolls({{7, 1}, {7, 1}});
  QueueRolls({{7, lastCol + 1}, {7, lastRow + 1}});
}

// --- Ghost -------------------------------------------------------------------

TEST_F(MonstersTest, GhostFleesUpwardFromTheBottomRow) {
  FillBoard();
  At(0, kBottom) = Enc::Ghost;
  At(0, 5) = Enc::Gold;
  QueueRoll(100, 30);
  EXPECT_EQ(MeetSquare(0, kBottom, 0), 1);
  EXPECT_EQ(At(0, 5), Enc::Ghost);  // the gold is lost
  EXPECT_EQ(At(0, kBottom), Enc::Empty);
  EXPECT_EQ(game.columns[0].drawnCount, 12);

  // The Empty square it left is met like any other; then the column moves.
  EXPECT_EQ(MeetSquare(0, kBottom, 0), 1);
  EXPECT_EQ(At(0, kBottom), Enc::Ghost);
  EXPECT_EQ(game.columns[0].drawnCount, 13);
}

struct GhostSideCase {
  int32_t roll;
  int targetCol;
};

TEST_F(MonstersTest, GhostPicksItsSideWithOneRoll) {
  const GhostSideCase cases[] = {{1, 4}, {50, 4}, {51, 2}, {100, 2}};
  for (const GhostSideCase& c : cases) {
    SCOPED_TRACE(c.roll);
    StartCase();
    FillBoard();
    At(3, kBottom) = Enc::Ghost;
    At(2, kBottom) = Enc::Gold;
    At(4, kBottom) = Enc::Gold;
    QueueRoll(100, c.roll);
    EXPECT_EQ(MeetSquare(3, kBottom, 0), 1);
    EXPECT_EQ(At(c.targetCol, kBottom), Enc::Ghost);
    EXPECT_EQ(At(6 - c.targetCol, kBottom), Enc::Gold);
    EXPECT_EQ(At(3, kBottom), Enc::Empty);
    EXPECT_TRUE(SquareDrawn(c.targetCol, kBottom));  // the other column is redrawn
    EXPECT_FALSE(SquareDrawn(6 - c.targetCol, kBottom));
    ExpectAllRollsUsed();
  }
}

struct GhostFightCase {
  const char* what;
  int col;
  bool stasis;
};

TEST_F(MonstersTest, CorneredOrStilledGhostIsFought) {
  const GhostFightCase cases[] = {
      {"corner of the board, Door beside", 0, false},
      {"beside past-the-end squares", 6, false},
      {"under Stasis with gold beside", 4, true},
  };
  for (const GhostFightCase& c : cases) {
    SCOPED_TRACE(c.what);
    StartCase();
    FillBoard();
    At(1, kBottom) = Enc::Door;  // neither monster may take a door
    // Column 6 has reached its end: rows 0 to 5 are past it, and Empty.
    game.columns[6].drawnCount = 19;
    for (int r = 0; r < kBottom; ++r) At(6, r) = Enc::Empty;
    At(5, kBottom) = Enc::Darkness;
    At(c.col, kBottom) = Enc::Ghost;
    if (c.stasis) {
      At(3, kBottom) = Enc::Gold;
      At(5, kBottom) = Enc::Gold;
      At(4, 5) = Enc::Gold;
      game.powers[Power::Stasis] = 1;
    }
    game.stats[Stat::Health] = 5;
    QueueRolls({{100, 30}, {2, 2}, {100, 100}});
    EXPECT_EQ(MeetSquare(c.col, kBottom, 0), 1);
    EXPECT_EQ(game.stats[Stat::Health], 3);
    EXPECT_NE(At(c.col, kBottom), Enc::Ghost);
    EXPECT_EQ(game.columns[c.col].drawnCount, c.col == 6 ? 20 : 13);
    for (int col = 0; col < kBoardColumns; ++col) {
      for (int row = 0; row < kBoardRows; ++row) EXPECT_NE(At(col, row), Enc::Ghost);
    }
    ExpectAllRollsUsed();
  }
}

TEST_F(MonstersTest, GhostMetFromAfarMayFleeDownward) {
  FillBoard();
  At(2, 3) = Enc::Ghost;
  At(2, 4) = Enc::Backpack;
  QueueRoll(100, 80);
  EXPECT_EQ(MeetSquare(2, 3, 1), 1);
  EXPECT_EQ(At(2, 4), Enc::Ghost);
  EXPECT_EQ(At(2, 3), Enc::Empty);
  EXPECT_EQ(game.columns[2].drawnCount, 12);
}

// --- Oozing filth ----------------------------------------------------------------

TEST_F(MonstersTest, FilthBurnsThenSpreadsAboveAndRight) {
  FillBoard();
  At(2, kBottom) = Enc::OozingFilth;
  At(2, 5) = Enc::Gold;
  At(3, kBottom) = Enc::Door;
  game.stats[Stat::Health] = 10;
  QueueRolls({{3, 2},
              {100, 100},  // 5 damage, no Toughness
              {9, 9},
              {100, 90}});  // the acid burns one Health
  EXPECT_EQ(MeetSquare(2, kBottom, 0), 1);
  EXPECT_EQ(game.stats[Stat::Health], 4);
  EXPECT_EQ(At(2, 5), Enc::OozingFilth);
  EXPECT_EQ(At(3, kBottom), Enc::OozingFilth);
  EXPECT_EQ(At(1, kBottom), Enc::Darkness);
  EXPECT_EQ(At(2, kBottom), Enc::Empty);
  EXPECT_EQ(game.columns[2].drawnCount, 12);
  EXPECT_TRUE(SquareDrawn(3, kBottom));
}

TEST_F(MonstersTest, FilthWithNowhereToGoIsClearedAndTheColumnMoves) {
  FillBoard();
  At(2, kBottom) = Enc::OozingFilth;
  game.stats[Stat::Health] = 10;
  game.stats[Stat::Bombs] = 2;
  QueueRolls({{3, 1}, {100, 100}, {9, 7}, {100, 33}});  // both bombs burn
  EXPECT_EQ(MeetSquare(2, kBottom, 0), 1);
  EXPECT_EQ(game.stats[Stat::Health], 6);
  EXPECT_EQ(game.stats[Stat::Bombs], 0);
  EXPECT_EQ(At(2, kBottom), Enc::Darkness);
  EXPECT_EQ(game.columns[2].drawnCount, 13);
}

TEST_F(MonstersTest, FilthSpreadsEvenWhenTheAcidFindsNothing) {
  FillBoard();
  At(2, kBottom) = Enc::OozingFilth;
  At(1, kBottom) = Enc::Empty;
  game.stats[Stat::Health] = 4;
  QueueRolls({{3, 1}, {100, 100}});  // 4 damage leaves a stat total of 0
  EXPECT_EQ(MeetSquare(2, kBottom, 0), 1);
  EXPECT_EQ(game.stats[Stat::Health], 0);
  EXPECT_EQ(play.log.lines[0], "Need total stats above 0.");
  EXPECT_EQ(At(1, kBottom), Enc::OozingFilth);
  EXPECT_EQ(At(2, kBottom), Enc::Empty);
}

TEST_F(MonstersTest, StasisStopsTheFilthAfterTheFight) {
  FillBoard();
  At(2, kBottom) = Enc::OozingFilth;
  At(2, 5) = Enc::Gold;
  game.stats[Stat::Health] = 10;
  game.powers[Power::Stasis] = 2;
  QueueRolls({{3, 3}, {100, 100}});
  EXPECT_EQ(MeetSquare(2, kBottom, 0), 1);
  EXPECT_EQ(game.stats[Stat::Health], 4);
  EXPECT_EQ(game.columns[2].drawnCount, 13);
  EXPECT_EQ(At(2, kBottom), Enc::Gold);  // moved down, untouched
}

TEST_F(MonstersTest, AcidIgnoresThiefProtection) {
  game.skills[Skill::ThiefProtection] = 95;
  game.stats[Stat::Suns] = 1;
  QueueRoll(9, 6);
  EXPECT_EQ(Steal(0), 1);
  EXPECT_EQ(game.stats[Stat::Suns], 0);
}

// --- Demon -------------------------------------------------------------------

TEST_F(MonstersTest, DemonWithNowhereToGoIsFought) {
  FillBoard();
  At(3, kBottom) = Enc::Demon;
  game.stats[Stat::Health] = 20;
  QueueSixMisses(5, 5);
  QueueRolls({{10, 4}, {100, 100}});  // 9 damage
  EXPECT_EQ(MeetSquare(3, kBottom, 0), 1);
  EXPECT_EQ(game.stats[Stat::Health], 11);
  EXPECT_EQ(game.columns[3].drawnCount, 13);
  for (int col = 0; col < kBoardColumns; ++col) {
    for (int row = 0; row < kBoardRows; ++row) EXPECT_NE(At(col, row), Enc::Demon);
  }
}

TEST_F(MonstersTest, DemonSkipsSquaresPastTheEnd) {
  FillBoard();
  At(3, kBottom) = Enc::Demon;
  game.columns[6].drawnCount = 19;  // rows 0 to 5 lie past the end
  At(6, 0) = Enc::Empty;
  At(1, 2) = Enc::Chest;
  QueueRolls({{7, 7}, {7, 1}, {7, 2}, {7, 3}});
  EXPECT_EQ(MeetSquare(3, kBottom, 0), 1);
  EXPECT_EQ(At(1, 2), Enc::Demon);
  EXPECT_EQ(At(6, 0), Enc::Empty);
  EXPECT_EQ(At(3, kBottom), Enc::Empty);
  EXPECT_EQ(game.columns[3].drawnCount, 12);  // it moved away: no advance
}

TEST_F(MonstersTest, DemonScanWrapsFromTheLastSquareToTheFirst) {
  FillBoard();
  At(3, kBottom) = Enc::Demon;
  At(5, kBottom) = Enc::Gold;  // before the sixth draw: the scan never sees it
  At(1, 0) = Enc::Gold;
  QueueSixMisses(6, 6);
  EXPECT_EQ(TeleportMonster(3, kBottom), 1);
  EXPECT_EQ(At(1, 0), Enc::Demon);
  EXPECT_EQ(At(5, kBottom), Enc::Gold);
  EXPECT_EQ(At(3, kBottom), Enc::Empty);
}

TEST_F(MonstersTest, DemonLandsOnAHiddenSquare) {
  FillBoard();
  At(3, kBottom) = Enc::Demon;
  At(5, 1) = Enc::HypnoEye;
  At(5, 4) = Enc::Meat;
  QueueRolls({{7, 6}, {7, 5}});
  EXPECT_EQ(TeleportMonster(3, kBottom), 1);
  EXPECT_EQ(At(5, 4), Enc::Demon);
}

TEST_F(MonstersTest, StasisKeepsTheDemonInPlace) {
  FillBoard(Enc::Gold);
  At(3, kBottom) = Enc::Demon;
  game.stats[Stat::Health] = 20;
  game.powers[Power::Stasis] = 1;
  QueueRolls({{10, 1}, {100, 100}});
  EXPECT_EQ(MeetSquare(3, kBottom, 0), 1);
  EXPECT_EQ(game.stats[Stat::Health], 14);
  EXPECT_EQ(game.columns[3].drawnCount, 13);
}

}  // namespace
