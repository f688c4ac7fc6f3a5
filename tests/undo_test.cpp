// Undo through the real main loop: a move by hand is taken back with all
// that followed it, and the luck comes back with it.
#include "play/undo.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "autoplayer/autoplayer.h"
#include "platform/canvas.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "play/board_view.h"
#include "play/main_loop.h"
#include "play/mouse.h"
#include "rules/catalogue.h"
#include "rules/game_state.h"
#include "rules/random.h"
#include "save/saved_files.h"
#include "scenarios/campaign.h"
#include "scenarios/statistics.h"
#include "scenarios/tables.h"
#include "test_support.h"
#include "ui/messages.h"
#include "ui/play_state.h"
#include "view/buttons.h"

namespace {

constexpr int kBottom = 6;

class UndoTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    AllowFreeRolls(11);
    game.campaignIndex = -1;
    game.scenarioIndex = 0;
    // Treasury decks five squares in, Darkness everywhere (the autoplayer
    // leaves it alone on "good stuff" alone); a ghost with gold above it in
    // column 0, gold at the bottom of column 3.
    FillColumns(Loc::Treasury, Enc::Darkness, 5);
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
  ASSERT_EQ(game.columns[0].drawnCount, 6);
  EXPECT_EQ(MovesToTakeBack(), 2);
  const std::vector<uint8_t> after = EncodeGameRecord();
  const RandomState luckAfter = ruleState.generator;
  ASSERT_FALSE(luckAfter == luck) << "the square that entered column 0 was drawn";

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

// Everything a move can change that the player or the next move could see:
// the game and settings files (scenario over included), the generator, the
// autoplayer's memory, the play screen's counters, colours, beams, mode and
// log, the Continue button and the screen.
struct Seen {
  std::vector<uint8_t> gameFile, settingsFile;
  RandomState generator;
  std::vector<AutoplayerPosition> positions;
  PlayState play;
  bool continueShown;
  std::vector<uint32_t> screen;
};

Seen Look() {
  return Seen{EncodeGameRecord(),
              EncodePrefs(),
              ruleState.generator,
              autoplayerMemory.positionsSeen,
              play,
              !playButtons.continueGame.hidden,
              Canvas().pixels};
}

template <typename Record>
bool SameBytes(const Record& a, const Record& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// What each case's move must change, or the case would check nothing.
constexpr unsigned kDraws = 1, kLightsCounts = 2, kShowsContinue = 4, kEndsMode = 8;

struct UndoCase {
  const char* name;
  void (*setUp)();
  const char* firstMove;                    // a key, so that the log and the counts hold something
  std::vector<std::pair<int, int>> clicks;  // the move by hand: (x, y) clicks
  unsigned changes;
};

constexpr int kStatX = 244 + 16;
int StatY(int stat) { return 40 + 32 * stat + 16; }

// A fresh Dungeon board, Darkness everywhere, an Empty for the first move.
void DarkDungeon() {
  FillColumns(Loc::Dungeon, Enc::Darkness, 0);
  game.columns[6].squares[kBottom] = Enc::Empty;
  game.stats[Stat::Health] = 50;
}

const UndoCase kUndoCases[] = {
    {"gold met: it lights its count and the square that enters is drawn",
     [] {
       DarkDungeon();
       game.columns[3].squares[kBottom] = Enc::Gold;
     },
     "7",
     {{SquareCentreX(3), SquareCentreY(kBottom)}},
     kDraws | kLightsCounts},
    {"a skeleton fought: its blows are rolled and health goes down",
     [] {
       DarkDungeon();
       game.columns[5].squares[kBottom] = Enc::Skeleton;
     },
     "7",
     {{SquareCentreX(5), SquareCentreY(kBottom)}},
     kDraws | kLightsCounts},
    {"lightning struck: armed before the move, its mode ends with it",
     [] {
       DarkDungeon();
       game.stats[Stat::Lightning] = 2;
       game.columns[1].squares[kBottom] = Enc::Skeleton;
     },
     "7",
     {{kStatX, StatY(Stat::Lightning)}, {SquareCentreX(1), SquareCentreY(kBottom)}},
     kDraws | kLightsCounts | kEndsMode},
    {"the last The End of a campaign's first scenario shows Continue",
     [] {
       game.campaignIndex = 0;
       game.campaignStep = 0;
       game.scenarioIndex = kCampaignTable[0].entries[0];
       // Every column finished but the first, whose The End lies above an
       // Empty: the first move brings it down.
       const int32_t length = kLocationTable[Loc::Easy].columnLength;
       FillColumns(Loc::Easy, Enc::Empty, length - 6);
       for (int c = 1; c < kBoardColumns; ++c) game.columns[c].columnFlags = kColumnFinished;
       game.columns[0].drawnCount = length - 2;
       game.columns[0].squares[kBottom - 1] = Enc::TheEnd;
       game.moveCount = 40;
     },
     "1",
     {{SquareCentreX(0), SquareCentreY(kBottom)}},
     kShowsContinue},
};

// Each move taken back leaves everything as it was before it, and the same
// move again comes out as it did the first time.
TEST_F(UndoTest, EachMoveTakenBackLeavesTheStateBeforeIt) {
  for (const UndoCase& c : kUndoCases) {
    SCOPED_TRACE(c.name);
    StartCase();
    AllowFreeRolls(29);
    game.campaignIndex = -1;
    prefs.currentScreen = Screen::Play;
    prefs.autoplayFlags = 0;
    prefs.gameSpeed = 6;
    c.setUp();
    EnterPlayScreen();
    QueueMouse(300, 420, 0);
    RunKeys({c.firstMove});
    ASSERT_EQ(MovesToTakeBack(), 1);

    // All but the last click arm; the last makes the move.
    for (size_t i = 0; i + 1 < c.clicks.size(); ++i) {
      QueueClick(c.clicks[i].first, c.clicks[i].second);
      QueueMouse(300, 420, 0);
      RunKeys({});
    }
    ASSERT_EQ(MovesToTakeBack(), 1) << "arming is no move";
    const Seen before = Look();
    QueueClick(c.clicks.back().first, c.clicks.back().second);
    QueueMouse(300, 420, 0);
    RunKeys({});
    ASSERT_EQ(MovesToTakeBack(), 2);
    const Seen after = Look();
    // The case's own premises.
    ASSERT_NE(after.gameFile, before.gameFile);
    if (c.changes & kDraws) {
      ASSERT_FALSE(after.generator == before.generator) << "the move drew";
    }
    if (c.changes & kLightsCounts) {
      ASSERT_FALSE(SameBytes(after.play.display, before.play.display));
    }
    if (c.changes & kShowsContinue) {
      ASSERT_TRUE(after.continueShown && ruleState.scenarioOver);
    }
    if (c.changes & kEndsMode) {
      ASSERT_NE(after.play.mode, before.play.mode);
    }

    RunKeys({"U"});
    const Seen undone = Look();
    EXPECT_EQ(undone.gameFile, before.gameFile);
    EXPECT_EQ(undone.settingsFile, before.settingsFile) << "scenario over as it was";
    EXPECT_TRUE(undone.generator == before.generator) << "the generator comes back";
    EXPECT_EQ(undone.positions, before.positions);
    EXPECT_EQ(undone.play.mode, before.play.mode);
    EXPECT_TRUE(SameBytes(undone.play.display, before.play.display)) << "the display counters come back";
    EXPECT_TRUE(SameBytes(undone.play.countLooks, before.play.countLooks));
    EXPECT_EQ(undone.play.beamRolls, before.play.beamRolls);
    EXPECT_EQ(undone.continueShown, before.continueShown);
    EXPECT_EQ(undone.play.log.lines[0], "Move taken back.");
    for (int i = 1; i < 4; ++i) EXPECT_EQ(undone.play.log.lines[i], before.play.log.lines[i - 1]);
    EXPECT_TRUE(SameScreenAboveAndBelowTheLog(undone.screen, before.screen));

    // The same move again; a mode armed before it is armed again.
    QueueClick(c.clicks.back().first, c.clicks.back().second);
    QueueMouse(300, 420, 0);
    RunKeys({});
    const Seen again = Look();
    EXPECT_EQ(again.gameFile, after.gameFile);
    EXPECT_EQ(again.settingsFile, after.settingsFile);
    EXPECT_TRUE(again.generator == after.generator) << "the same luck";
    EXPECT_TRUE(SameBytes(again.play.display, after.play.display));
    EXPECT_EQ(again.continueShown, after.continueShown);
    EXPECT_TRUE(SameScreenAboveAndBelowTheLog(again.screen, after.screen));
  }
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
  // Back at the start, the log holds the greeting once, as it did then.
  EXPECT_EQ(play.log.lines[0], "Nothing to take back.");
  EXPECT_EQ(play.log.lines[1], "Move taken back.");
  EXPECT_EQ(play.log.lines[2], "Click on the bottom row of the map grid above.");
  EXPECT_EQ(play.log.lines[3], "");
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
