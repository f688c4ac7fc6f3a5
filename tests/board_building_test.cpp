#include "scenarios/board_building.h"

#include <algorithm>
#include <vector>

#include "rules/columns.h"
#include "rules/game_state.h"
#include "scenarios/tables.h"
#include "test_support.h"
#include "ui/play_state.h"

using BoardBuildingTest = GameTest;

namespace {

// In Treasury: 1-17 Gold, 18-45 Door, 46-51 Empty, 52-79 Chest, 80-85 Thief,
// 86-91 Double Door, 92-97 Locked Chest, 98-100 Master Thief.
constexpr int32_t kGoldRoll = 1;

}  // namespace

TEST_F(BoardBuildingTest, FillColumnDrawsTopToBottomAndClearsTheFinishedBit) {
  game.columns[3].drawnCount = 12;
  game.columns[3].columnFlags = kColumnFinished;
  QueueRolls({{100, 1}, {100, 20}, {100, 50}, {100, 60}, {100, 82}, {100, 88}, {100, 99}});
  FillColumn(3, Loc::Treasury);
  const Column& c = game.columns[3];
  EXPECT_EQ(c.location, Loc::Treasury);
  EXPECT_EQ(c.drawnCount, 0);
  EXPECT_EQ(c.columnFlags & kColumnFinished, 0u);
  const int32_t expected[7] = {Enc::Gold,  Enc::Door,       Enc::Empty,      Enc::Chest,
                               Enc::Thief, Enc::DoubleDoor, Enc::MasterThief};
  for (int row = 0; row < 7; ++row) EXPECT_EQ(c.squares[row], expected[row]) << "row " << row;
}

TEST_F(BoardBuildingTest, AdvanceColumnMovesEveryRowDownAndDrawsAtTheTop) {
  QueueRolls({{100, 1}, {100, 20}, {100, 50}, {100, 60}, {100, 82}, {100, 88}, {100, 99}});
  FillColumn(0, Loc::Treasury);
  QueueRolls({{100, 93}});
  AdvanceColumn(0);
  const Column& c = game.columns[0];
  EXPECT_EQ(c.drawnCount, 1);
  const int32_t expected[7] = {Enc::LockedChest, Enc::Gold,  Enc::Door,      Enc::Empty,
                               Enc::Chest,       Enc::Thief, Enc::DoubleDoor};
  for (int row = 0; row < 7; ++row) EXPECT_EQ(c.squares[row], expected[row]) << "row " << row;
}

TEST_F(BoardBuildingTest, ColumnOfTwentyDeliversTheEndTwentiethThenEmpty) {
  // 7 draws to fill and 12 more advances with a draw; from the 13th advance on
  // the top square is The End (position 20) or past it, with no roll.
  for (int i = 0; i < 19; ++i) QueueRolls({{100, kGoldRoll}});
  FillColumn(5, Loc::Treasury);
  std::vector<int32_t> met;
  for (int square = 1; square <= 26; ++square) {
    met.push_back(game.columns[5].squares[6]);
    AdvanceColumn(5);
  }
  for (int square = 1; square <= 19; ++square) EXPECT_EQ(met[square - 1], Enc::Gold) << square;
  EXPECT_EQ(met[19], Enc::TheEnd);
  for (int square = 21; square <= 26; ++square) EXPECT_EQ(met[square - 1], Enc::Empty) << square;
}

TEST_F(BoardBuildingTest, BuildScenarioDealsLocationsByTheSlotPermutation) {
  AllowFreeRolls(7);
  game.scenarioIndex = 0;
  ruleState.scenarioOver = true;
  // Slots drawn for i = 0..6: 7; 7 (taken) then 1; 2; 3; 4; 5; 1, 7 (taken)
  // then 6. So slot j holds p = 1 2 3 4 5 6 0 and column p[i] gets entry i.
  QueueRolls({{7, 7}, {7, 7}, {7, 1}, {7, 2}, {7, 3}, {7, 4}, {7, 5}, {7, 1}, {7, 7}, {7, 6}});
  BuildScenario(2);  // Ruins: Ruins, Ruins, Hideout, Ruins, *Portal*, Ruins, Ruins
  EXPECT_EQ(game.scenarioIndex, 2);
  EXPECT_FALSE(ruleState.scenarioOver);
  const int32_t expected[7] = {Loc::Ruins, Loc::Ruins, Loc::Ruins, Loc::Hideout, Loc::Ruins, Loc::Portal, Loc::Ruins};
  for (int col = 0; col < 7; ++col) EXPECT_EQ(game.columns[col].location, expected[col]) << col;
}

TEST_F(BoardBuildingTest, BuiltBoardsHoldTheScenariosLocationsAndOnlyWeightedDraws) {
  AllowFreeRolls(11);
  for (int32_t scenario = 0; scenario < kScenarioCount; ++scenario) {
    for (int build = 0; build < 2; ++build) {
      BuildScenario(scenario);
      std::vector<int32_t> dealt, wanted(kScenarioTable[scenario].locations, kScenarioTable[scenario].locations + 7);
      for (int col = 0; col < 7; ++col) {
        const Column& c = game.columns[col];
        dealt.push_back(c.location);
        EXPECT_EQ(c.drawnCount, 0);
        EXPECT_EQ(c.columnFlags, 0u);
        for (int row = 0; row < 7; ++row) {
          int32_t kind = c.squares[row];
          EXPECT_NE(kind, Enc::TheEnd);
          // Empty may come from a walk that runs out; any other kind has a weight.
          if (kind != Enc::Empty) {
            EXPECT_GT(kLocationTable[c.location].weights[kind], 0) << kind;
          }
        }
      }
      std::sort(dealt.begin(), dealt.end());
      std::sort(wanted.begin(), wanted.end());
      EXPECT_EQ(dealt, wanted) << kScenarioTable[scenario].name;
    }
  }
}
