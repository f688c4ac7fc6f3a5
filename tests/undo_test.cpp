// Undo through the real main loop: a move by hand is taken back with all
// that followed it, and the luck comes back with it.
#include <string>
#include <vector>

#include "autoplayer/autoplayer.h"
#include "play/board_view.h"
#include "play/main_loop.h"
#include "play/messages.h"
#include "play/play_state.h"
#include "play/undo.h"
#include "platform/canvas.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "rules/catalogue.h"
#include "rules/game_state.h"
#include "rules/random.h"
#include "save/saved_files.h"
#include "scenarios/campaign.h"
#include "scenarios/statistics.h"
#include "scenarios/tables.h"
#include "test_support.h"

namespace {

constexpr int kBottom = 6;


class UndoTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    AllowFreeRolls(11);
    game.campaignIndex = -1;
    game.scenarioIndex = 0;
    // Treasury decks twelve squares in, Darkness everywhere (the autoplayer
    // leaves it alone on "good stuff" alone); a ghost with gold above it in
    // column 0, gold at the bottom of column 3.
    FillColumns(Loc::Treasury, Enc::Darkness, 12);
    game.columns[0].squares[kBottom] = Enc::Ghost;
    game.columns[0].squares[kBottom - 1] = Enc::Gold;
    game.columns[3].squares[kBottom] = Enc::Gold;
    game.stats[Stat::Health] = 5;
    prefs.currentScreen = Screen::Play;
    EnterPlayScreen();
    prefs.autoplayFlags = kSwitchGoodStuff;
  }
  // Two passes without a key first, for a queued click's press and release;
  // empty keys after, for the autoplayer's look for a cancel after each move.
  static void RunKeys(const std::vector<std::string>& keys) {
    QueueKey("");
    QueueKey("");
    for (const std::string& key : keys) QueueKey(key);
    for (int i = 0; i < 10; ++i) QueueKey("");
    QueueKey(kKeyClose);
    RunMainLoop();
  }
};

// Everything but the message log, whose newest line says what happened.
bool SameScreenAboveAndBelowTheLog(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  for (int y = 0; y < 488; ++y) {
    for (int x = 0; x < 408; ++x) {
      bool inLog = y >= 335 && y <= 392 && x >= 8 && x <= 400;
      if (!inLog && a[y * 408 + x] != b[y * 408 + x]) return false;
    }
  }
  return true;
}

TEST_F(UndoTest, AMoveByHandIsTakenBackWithTheMonsterAndTheAutoplayer) {
  // A first move, by key, leaves the gold count highlighted.
  QueueMouse(300, 420, 0);  // the pointer rests on no square
  RunKeys({"4"});
  ASSERT_EQ(game.moveCount, 1);
  const std::vector<uint8_t> before = EncodeGameRecord();
  const RandomState luck = ruleState.generator;
  const MessageLog log = play.log;
  const std::vector<uint32_t> screen = Canvas().pixels;
  const std::vector<AutoplayerPosition> positions = autoplayerMemory.positionsSeen;

  // The ghost flees up over the gold (a roll of 30), then the autoplayer
  // meets the Empty it left.
  QueueRoll(100, 30);
  QueueClick(SquareCentreX(0), SquareCentreY(kBottom));
  QueueMouse(300, 420, 0);
  RunKeys({});
  ASSERT_EQ(game.moveCount, 3) << "the click, then the autoplayer's move";
  ASSERT_EQ(game.columns[0].squares[kBottom], Enc::Ghost) << "fled over the gold, down again with the Empty met";
  ASSERT_EQ(game.columns[0].drawnCount, 13);
  EXPECT_EQ(MovesToTakeBack(), 2);
  const std::vector<uint8_t> after = EncodeGameRecord();
  const RandomState luckAfter = ruleState.generator;

  RunKeys({"U"});
  EXPECT_EQ(EncodeGameRecord(), before);
  EXPECT_TRUE(ruleState.generator == luck) << "undo brings the generator back";
  EXPECT_EQ(autoplayerMemory.positionsSeen, positions) << "and the autoplayer's memory of where it has been";
  EXPECT_EQ(play.log.lines[0], "Move taken back.");
  for (int i = 1; i < 4; ++i) EXPECT_EQ(play.log.lines[i], log.lines[i - 1]);
  EXPECT_TRUE(SameScreenAboveAndBelowTheLog(Canvas().pixels, screen)) << "the screen as it was, highlights too";
  EXPECT_TRUE(statistics.currentFlags & kGameUndone);

  // The same click again meets the same luck: the same game as the first time.
  QueueRoll(100, 30);
  QueueClick(SquareCentreX(0), SquareCentreY(kBottom));
  QueueMouse(300, 420, 0);
  RunKeys({});
  EXPECT_EQ(EncodeGameRecord(), after);
  EXPECT_TRUE(ruleState.generator == luckAfter);
}

TEST_F(UndoTest, EveryMoveBackToTheStartAndNoFurther) {
  prefs.autoplayFlags = 0;
  game.stats[Stat::Torches] = 1;
  const std::vector<uint8_t> before = EncodeGameRecord();
  // Column 3's gold, then the Darkness above it with the torch: two moves by
  // key; then three takings back for two moves.
  RunKeys({"4", "4"});
  ASSERT_EQ(MovesToTakeBack(), 2);
  RunKeys({"U", "\x1a", "U"});
  EXPECT_EQ(EncodeGameRecord(), before);
  EXPECT_EQ(play.log.lines[0], "Nothing to take back.");
  EXPECT_EQ(play.log.lines[1], "Move taken back.");
}

TEST_F(UndoTest, TheEyesBeamsShowWhereTheyWere) {
  prefs.autoplayFlags = 0;
  game.stats[Stat::Torches] = 1;
  game.columns[6].squares[2] = Enc::HypnoEye;
  RedrawPlayScreen();
  // Column 3's gold, then its Darkness with the torch, taken back: the screen
  // of the first move again, the eye's beam where that screen had it.
  QueueMouse(300, 420, 0);
  RunKeys({"4"});
  const std::vector<uint32_t> screen = Canvas().pixels;
  RunKeys({"4", "U"});
  EXPECT_TRUE(SameScreenAboveAndBelowTheLog(Canvas().pixels, screen)) << "the redraw's own rolls would move the beam";
}

TEST_F(UndoTest, ANewBoardEndsTheHistory) {
  prefs.autoplayFlags = 0;
  RunKeys({"4"});
  ASSERT_EQ(MovesToTakeBack(), 1);
  prefs.chosenCampaign = -1;
  prefs.chosenScenario = 0;
  StartNewGame();
  const std::vector<uint8_t> fresh = EncodeGameRecord();
  EXPECT_EQ(MovesToTakeBack(), 0);
  RunKeys({"U"});
  EXPECT_EQ(EncodeGameRecord(), fresh);
  EXPECT_EQ(play.log.lines[0], "Nothing to take back.");
}

}  // namespace
