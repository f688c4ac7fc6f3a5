// The training and trading screen, driven by scripted clicks and keys.
#include "screens/trading.h"

#include <functional>
#include <string>
#include <vector>

#include "pixel_probe.h"
#include "platform/headless/headless.h"
#include "play/board_view.h"
#include "play/mouse.h"
#include "rules/catalogue.h"
#include "rules/game_state.h"
#include "scenarios/tables.h"
#include "test_support.h"
#include "ui/play_state.h"
#include "view/buttons.h"
#include "view/screen.h"

namespace {

constexpr int32_t kMagicPortals = 4;  // training and trading
constexpr int32_t kEasy = 1;          // training only

// Rows 0 to 5 are the skills, 6 keys, 7 torches and 8 health. They are 35 pixels apart, so row 8
// starts at 48 + 280 = 328, above the Done button at 368.
int RowTop(int n) { return 48 + 35 * n; }

// The scenario in play with only its training and trading flags set as given.
const Scenario& ScenarioAllowing(bool training, bool trading) {
  static Scenario scenario;
  scenario = kScenarioTable[game.scenarioIndex];
  scenario.trainingAllowed = training;
  scenario.tradingAllowed = trading;
  return scenario;
}

// A click on the "+" of each row given, then on Done.
void ClickPlusThenClose(
    std::vector<int> rows, const std::function<void()>& run = [] { RunTradingScreen(); }) {
  for (int n : rows) QueueClick(16 + 16, RowTop(n) + 16);
  QueueClick(185 + 24, 368 + 8);
  run();
  EXPECT_EQ(QueuedMiceLeft(), 0);
}

// The scenario in play, as the play screen leaves it: its gold picture too.
void PlayScenario(int32_t scenario) {
  game.scenarioIndex = scenario;
  goldTile = GoldTileFor(scenario);
}

bool MessageShows(const std::string& text) { return ShowsText(text, 176, 18, kForeground, kBackground); }

// Starts at x 53, right of the button and its shadow, so the "+" itself is not counted.
int ForegroundInRow(int n) { return CountColour(53, RowTop(n), 353, RowTop(n) + 32, kForeground); }

class TradingTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    PlayScenario(kMagicPortals);
  }
};

TEST_F(TradingTest, OpensWithTitleScreenAndGold) {
  game.stats[Stat::Gold] = 37;
  QueueKey("q");
  RunTradingScreen();
  EXPECT_EQ(WindowTitle(), "Train or trade");
  EXPECT_EQ(prefs.currentScreen, Screen::Trading);
  EXPECT_EQ(tradingButtons.done.left, 185);
  EXPECT_EQ(tradingButtons.done.top, 368);
  EXPECT_EQ(tradingButtons.done.caption, "Done");
  EXPECT_TRUE(ShowsText("37 ", 117, 18, kForeground, kBackground));
  EXPECT_TRUE(ShowsText("50 gold for 5% Lockpicking", 90, RowTop(0) + 4, kForeground, kDarkBox));
  EXPECT_TRUE(ShowsText(" (Currently 0%)", 90, RowTop(0) + 18, kYellow, kDarkBox));
  EXPECT_TRUE(ShowsText("10 gold for 5", 90, RowTop(8) + 6, kForeground, kDarkBox));
  EXPECT_TRUE(ShowsText("  (Health: 0)", 90, RowTop(8) + 16, kForeground, kDarkBox));
}

TEST_F(TradingTest, GoldEqualToThePriceBuysAndLeavesNothing) {
  struct Case {
    const char* what;
    int row;
    int gold;
    int32_t* bought;
    int32_t want;
  };
  const Case cases[] = {
      {"Lockpicking for 50", 0, 50, &game.skills[Skill::Lockpicking], 5},
      {"Shield boost for 60", 2, 60, &game.skills[Skill::ShieldBoost], 5},
      {"Toughness for 20", 5, 20, &game.skills[Skill::Toughness], 5},
      {"a key for 10", 6, 10, &game.stats[Stat::Keys], 1},
      {"a torch for 10", 7, 10, &game.stats[Stat::Torches], 1},
      {"five health for 10", 8, 10, &game.stats[Stat::Health], 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetGameState();
    PlayScenario(kMagicPortals);
    game.stats[Stat::Gold] = c.gold;
    ClickPlusThenClose({c.row});
    EXPECT_EQ(*c.bought, c.want);
    EXPECT_EQ(game.stats[Stat::Gold], 0);
    EXPECT_TRUE(ShowsText("0 ", 117, 18, kForeground, kBackground));
    EXPECT_EQ(game.moveCount, 0);
  }
  // Bought counts are no move's change: the stats column does not mark them.
  EXPECT_EQ(play.display.statTurnChange[Stat::Health], 0);
  EXPECT_EQ(play.display.statHighlightTurns[Stat::Health], -1);
}

TEST_F(TradingTest, RefusalShowsThePriceAndALaterPurchaseKeepsIt) {
  game.stats[Stat::Gold] = 10;
  // Row 1 costs 15 and is refused with 10 gold in hand; row 6 costs exactly 10 and succeeds. The
  // refusal must stay on screen through that second click.
  ClickPlusThenClose({1, 6});
  EXPECT_EQ(game.skills[Skill::ThiefProtection], 0);
  EXPECT_EQ(game.stats[Stat::Keys], 1);
  EXPECT_EQ(game.stats[Stat::Gold], 0);
  EXPECT_TRUE(MessageShows(" You need 15 Gold."));
  EXPECT_TRUE(ShowsText("  (Keys: 1)", 90, RowTop(6) + 16, kForeground, kDarkBox));
}

TEST_F(TradingTest, TrainingFromNinetyToNinetyFiveRemovesThePlus) {
  game.skills[Skill::ThiefProtection] = 90;
  game.stats[Stat::Gold] = 100;
  ClickPlusThenClose({1, 1});  // the second click falls on nothing
  EXPECT_EQ(game.skills[Skill::ThiefProtection], 95);
  EXPECT_EQ(game.stats[Stat::Gold], 85);
  EXPECT_TRUE(tradingButtons.plus[1].hidden);
  // The button's place, shadow included, is back to the band's colour.
  EXPECT_EQ(CountColour(16, RowTop(1), 16 + 33, RowTop(1) + 33, kBackground), 34 * 34);
  EXPECT_TRUE(ShowsText(" (Currently 95%)", 90, RowTop(1) + 18, kYellow, kBackground));
}

TEST_F(TradingTest, SkillAboveNinetyOpensWithoutPlus) {
  game.skills[Skill::SunBoost] = 95;
  game.skills[Skill::Toughness] = 90;
  QueueKey("q");
  RunTradingScreen();
  EXPECT_TRUE(tradingButtons.plus[int{Skill::SunBoost}].hidden);
  EXPECT_FALSE(tradingButtons.plus[int{Skill::Toughness}].hidden);
  EXPECT_EQ(Pixel(16 + 2, RowTop(4) + 2), kBackground);
  EXPECT_EQ(Pixel(16 + 2, RowTop(5) + 2), kDimGrey);
}

TEST_F(TradingTest, LayoutFollowsThePermissions) {
  struct Case {
    const char* what;
    bool training;
    bool trading;
  };
  const Case cases[] = {
      {"training only", true, false},
      {"both", true, true},
      {"trading only", false, true},
      {"neither", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetProgramState();
    const Scenario& scenario = ScenarioAllowing(c.training, c.trading);
    game.stats[Stat::Gold] = 1000;
    // Clicks on every "+" place: only the shown ones may buy.
    ClickPlusThenClose({0, 1, 2, 3, 4, 5, 6, 7, 8}, [&] { RunTradingScreen(scenario); });
    for (int n = 0; n < 9; ++n) {
      SCOPED_TRACE(n);
      bool shown = n < kSkillCount ? c.training : c.trading;
      EXPECT_EQ(tradingButtons.plus[n].hidden, !shown);
      EXPECT_EQ(ForegroundInRow(n) > 0, shown);
      // Even rows have their own colour; blank rows keep the band's.
      if (n % 2 == 0) {
        EXPECT_EQ(Pixel(350, RowTop(n) + 2), shown ? kDarkBox : kBackground);
      }
    }
    int spent = (c.training ? 50 + 15 + 60 + 30 + 45 + 20 : 0) + (c.trading ? 30 : 0);
    EXPECT_EQ(game.stats[Stat::Gold], 1000 - spent);
    // The message runs past the window's right edge: its "!" is cut off.
    EXPECT_EQ(MessageShows("You can't trade or train here"), !c.training && !c.trading);
  }
}

// The offers are the scenario's own: not what the gold picture last showed.
TEST_F(TradingTest, TheScenarioInPlayDecidesWhateverTheGoldPicture) {
  struct Case {
    const char* what;
    int32_t scenario;
    int32_t staleGoldTile;
  };
  const Case cases[] = {
      {"Magic Portals under the training-only gold", kMagicPortals, GoldTileFor(kEasy)},
      {"Easy under the training and trading gold", kEasy, GoldTileFor(kMagicPortals)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetProgramState();
    game.scenarioIndex = c.scenario;
    goldTile = c.staleGoldTile;
    const Scenario& row = kScenarioTable[c.scenario];
    EXPECT_EQ(CanTrain(), row.trainingAllowed);
    EXPECT_EQ(CanTrade(), row.tradingAllowed);
    game.stats[Stat::Gold] = 1000;
    ClickPlusThenClose({6});
    EXPECT_EQ(game.stats[Stat::Keys], row.tradingAllowed ? 1 : 0);
    EXPECT_EQ(tradingButtons.plus[6].hidden, !row.tradingAllowed);
  }
}

// The frame just inside a "+" button's border, or Done's, as shown.
bool PlusFramed(int n) { return ShownPixel(16 + 1, RowTop(n) + 1) == kYellow; }
bool DoneFramed() { return ShownPixel(185 + 1, 368 + 1) == kYellow; }

TEST_F(TradingTest, AKeyboardOnlyPurchase) {
  game.stats[Stat::Gold] = 100;
  // Down to the keys' row, two bought with Return and Space, on to Done by
  // Tab, and Return there closes.
  std::vector<std::string> keys(7, kKeyDown);
  for (const char* k : {"\r", " ", "\t", "\t", "\t", "\r"}) keys.push_back(k);
  for (const std::string& k : keys) QueueKey(k);
  RunTradingScreen();
  EXPECT_EQ(QueuedKeysLeft(), 0) << "Done, pressed, closed the screen";
  EXPECT_EQ(game.stats[Stat::Keys], 2);
  EXPECT_EQ(game.stats[Stat::Gold], 80);
  EXPECT_TRUE(ShowsText("  (Keys: 2)", 90, RowTop(6) + 16, kForeground, kDarkBox));
  EXPECT_TRUE(DoneFramed());
  for (int n = 0; n < 9; ++n) EXPECT_FALSE(PlusFramed(n)) << n;
}

TEST_F(TradingTest, TheFrameStaysOnARedrawnRowAndPassesHiddenOnes) {
  struct Case {
    const char* what;
    bool training, trading;
    int skill1;                     // Thief protection at the start
    std::vector<std::string> keys;  // "q" follows
    int framed;                     // the row whose "+" is framed, 9 for Done
  };
  const Case cases[] = {
      {"a purchase redraws the row under the frame", true, true, 0, {kKeyDown, kKeyDown, kKeyEnter}, 1},
      {"the last step of a skill takes its +: the frame moves on", true, true, 90, {kKeyDown, kKeyDown, " "}, 2},
      {"training only: Done follows the last skill", true, false, 0, std::vector<std::string>(7, kKeyDown), 9},
      {"trading only: the first offer comes first", false, true, 0, {kKeyTab}, 6},
      {"Up from none frames Done", true, true, 0, {kKeyUp}, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetProgramState();
    const Scenario& scenario = ScenarioAllowing(c.training, c.trading);
    game.stats[Stat::Gold] = 100;
    game.skills[Skill::ThiefProtection] = c.skill1;
    for (const std::string& k : c.keys) QueueKey(k);
    QueueKey("q");
    RunTradingScreen(scenario);
    EXPECT_EQ(QueuedKeysLeft(), 0);
    for (int n = 0; n < 9; ++n) EXPECT_EQ(PlusFramed(n), n == c.framed) << n;
    EXPECT_EQ(DoneFramed(), c.framed == 9);
  }
}

// A click puts the mouse back in charge: the frame goes.
TEST_F(TradingTest, AClickTakesTheFrameAway) {
  game.stats[Stat::Gold] = 100;
  QueueKeyAt(10, kKeyDown);
  QueueMouseAt(20, 32, RowTop(1) + 16, kLeftButton);
  QueueMouseAt(30, 32, RowTop(1) + 16, 0);
  QueueKeyAt(40, " ");  // no frame: Space closes, as it always did
  RunTradingScreen();
  EXPECT_EQ(QueuedKeysLeft(), 0);
  EXPECT_EQ(game.skills[Skill::ThiefProtection], 5);
  EXPECT_EQ(game.skills[Skill::Lockpicking], 0);
  EXPECT_FALSE(PlusFramed(0));
  EXPECT_FALSE(PlusFramed(1));
}

TEST_F(TradingTest, ClosingKeysAndDone) {
  ExpectEveryClosingKeyCloses(RunTradingScreen);
  QueueClick(185 + 24, 368 + 8);
  RunTradingScreen();  // returns: the Done button closed it
  // No click or press may stay behind after closing, where the next screen could take it for its
  // own.
  EXPECT_EQ(clickedButton, -1);
  EXPECT_EQ(pressedTarget, -1);
}

}  // namespace
