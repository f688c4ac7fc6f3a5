// A whole scenario played by hand through the real mouse dispatcher and main
// loop: a scripted click on a bottom square at a time, until every column is
// finished.
#include <cstring>

#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "play/main_loop.h"
#include "rules/catalogue.h"
#include "rules/game_state.h"
#include "scenarios/campaign.h"
#include "scenarios/tables.h"
#include "test_support.h"
#include "ui/play_state.h"

namespace {

class WholeGameTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    AllowFreeRolls(2024);
    MakeTempProgramFolder("whole_game");
    prefs.chosenCampaign = -1;
    prefs.chosenScenario = 0;  // Treasury: no book, so no lock-picking moves
    StartNewGame();
    EnterPlayScreen();
  }

  // One click on the bottom square of column c, pressed in one pass of the
  // main loop and released in the next, which then ends.
  void ClickBottomSquare(int c) {
    QueueMouse(8 + 32 * c + 16, 40 + 32 * 6 + 16, kLeftButton);
    QueueMouse(8 + 32 * c + 16, 40 + 32 * 6 + 16, 0);
    QueueKey("");
    QueueKey(kKeyClose);
    RunMainLoop();
  }
};

TEST_F(WholeGameTest, EveryColumnFinishedWithOneUpkeepPerCompletedMove) {
  int done = 0;
  int refused = 0;
  int clicks = 0;
  while (!ruleState.scenarioOver && clicks < 2000) {
    int c = 0;
    while (IsFinished(c)) ++c;
    ASSERT_LT(c, kBoardColumns);
    const Column before = game.columns[c];
    const int movesBefore = game.moveCount;
    ClickBottomSquare(c);
    ++clicks;
    const bool changed = std::memcmp(&before, &game.columns[c], sizeof before) != 0;
    if (changed) {
      ++done;
      EXPECT_EQ(game.moveCount, movesBefore + 1) << "click " << clicks;
    } else {
      // Refused (a door without keys, a thief with nothing to take): no
      // move and no upkeep. Supply the hero so the game can go on.
      ++refused;
      EXPECT_EQ(game.moveCount, movesBefore) << "click " << clicks;
      game.stats[Stat::Keys] += 2;
      game.stats[Stat::Health] += 5;
    }
  }
  EXPECT_TRUE(ruleState.scenarioOver);
  for (int c = 0; c < kBoardColumns; ++c) EXPECT_TRUE(IsFinished(c)) << "column " << c;
  EXPECT_EQ(game.moveCount, done);
  // Every Treasury column delivers 19 drawn squares and its The End, and no
  // Treasury square leaves anything behind to be met again.
  EXPECT_EQ(done, 7 * kLocationTable[Loc::Treasury].columnLength);
  EXPECT_GT(refused, 0) << "the game should have met a refusal on the way";

  // The board and stats now ignore the mouse: a click changes nothing.
  const GameRecord after = game;
  ClickBottomSquare(0);
  EXPECT_EQ(std::memcmp(&after, &game, sizeof after), 0);
}

}  // namespace
