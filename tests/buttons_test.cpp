/*
 * Checks the buttons the screens share: their stored geometry and flags, how they are drawn,
 * erased and shown, and which screen answers a click. Screens are run for real on queued input,
 * and each run returns once a key closes it. Their buttons live in shared structs that can still
 * be read after the screen has closed, which the table test depends on.
 */
#include "view/buttons.h"

#include <string>

#include "pixel_probe.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "play/mouse.h"
#include "screens/help.h"
#include "screens/prefs.h"
#include "screens/scores.h"
#include "screens/select_game.h"
#include "screens/trading.h"
#include "test_support.h"
#include "view/screen.h"

namespace {

using ButtonsTest = GameTest;

// Each screen's own buttons as it shows them: the play screen's from the
// start, every other screen's once it has opened (it is closed at once).
TEST_F(ButtonsTest, EachScreensGeometryCaptionsAndFlags) {
  // The key has to be queued before the call, because the call returns only when the screen
  // closes. Each screen uses up its key, so the loop below queues a new one every time.
  QueueKey(kKeyEsc);
  RunSelectGameScreen();
  for (void (*run)() : {RunScoresScreen, RunHelpScreen, RunPrefsScreen, RunTradingScreen}) {
    QueueKey(kKeyEsc);
    run();
  }
  struct Row {
    const char* name;
    const Button* b;
    ButtonKind kind;
    // Width and height are for the whole button, the cell sizes for one choice within it. The game
    // list is 30 high with cells of 10, so three rows; the mode choice is 156 wide with cells of
    // 78, so two side by side; the topics are 160 / 16 = 10 rows. A simple button is a single cell
    // of its own size.
    int left, top, width, height, cellWidth, cellHeight;
    ButtonStyle style;
    const char* caption;
    bool hidden, hotKey;
  };
  constexpr ButtonKind kPlain = ButtonKind::Plain;
  constexpr ButtonStyle kFace = ButtonStyle::Plain;
  const PlayButtons& p = playButtons;
  // Rows hold pointers to the live buttons, so the screens must have been opened above before the
  // loop reads them: opening is what settles the list's height and the hidden flags.
  const Row rows[] = {
      {"board", &p.board, ButtonKind::BoardGrid, 8, 40, 224, 224, 32, 32, ButtonStyle::TileGrid, "", false, false},
      {"stats", &p.stats, ButtonKind::StatsGrid, 244, 40, 32, 288, 32, 32, ButtonStyle::TileGrid, "", false, false},
      {"Scores", &p.scores, kPlain, 271, 464, 63, 16, 63, 16, kFace, "Scores ", false, true},
      {"New", &p.newGame, kPlain, 7, 464, 63, 16, 63, 16, kFace, "New", false, true},
      {"Exit", &p.exit, kPlain, 337, 464, 63, 16, 63, 16, kFace, "Exit", false, true},
      {"Replay", &p.replay, kPlain, 73, 464, 63, 16, 63, 16, kFace, "Replay ", false, true},
      {"Help", &p.help, kPlain, 205, 464, 63, 16, 63, 16, kFace, "Help", false, true},
      {"Prefs", &p.prefs, kPlain, 139, 464, 63, 16, 63, 16, kFace, "Prefs", false, true},
      {"Continue", &p.continueGame, kPlain, 150, 240, 74, 16, 74, 16, kFace, "Continue", true, false},
      // The campaign list, three rows: the default settings choose a campaign.
      {"game list", &selectGameButtons.list, kPlain, 260, 32, 140, 30, 140, 10, kFace, "", false, false},
      {"mode choice", &selectGameButtons.mode, kPlain, 8, 8, 156, 16, 78, 16, kFace, "", false, false},
      {"Start", &selectGameButtons.start, kPlain, 204, 200, 48, 16, 48, 16, kFace, "Start", false, false},
      {"select Exit", &selectGameButtons.exit, kPlain, 140, 200, 48, 16, 48, 16, kFace, "Exit", false, false},
      {"scores OK", &scoresButtons.ok, kPlain, 185, 464, 48, 16, 48, 16, kFace, "OK", false, false},
      {"topics", &helpButtons.topics, kPlain, 5, 20, 83, 160, 85, 16, kFace, "", false, false},
      {"Next", &helpButtons.next, kPlain, 273, 264, 64, 16, 64, 16, kFace, "Next >", false, false},
      {"Prev", &helpButtons.prev, kPlain, 98, 264, 64, 16, 64, 16, kFace, "< Prev", false, false},
      {"help OK", &helpButtons.ok, kPlain, 194, 294, 48, 16, 48, 16, kFace, "OK", false, false},
      {"speed up", &prefsButtons.speedUp, kPlain, 252, 124, 16, 16, 16, 16, kFace, "+", false, false},
      {"speed down", &prefsButtons.speedDown, kPlain, 140, 124, 16, 16, 16, 16, kFace, "-", false, false},
      {"prefs Done", &prefsButtons.done, kPlain, 180, 338, 48, 16, 48, 16, kFace, "Done", false, false},
      {"switch 0", &prefsButtons.switches[0], kPlain, 98, 174, 52, 16, 52, 16, kFace, "on/off", false, false},
      {"switch 5", &prefsButtons.switches[5], kPlain, 98, 269, 52, 16, 52, 16, kFace, "on/off", true, false},
      {"switch 6", &prefsButtons.switches[6], kPlain, 98, 306, 52, 16, 52, 16, kFace, "on/off", true, false},
      {"trading Done", &tradingButtons.done, kPlain, 185, 368, 48, 16, 48, 16, kFace, "Done", false, false},
      // The default game is the first scenario's: training shown, trading hidden.
      {"plus 0", &tradingButtons.plus[0], kPlain, 16, 48, 32, 32, 32, 32, kFace, "+", false, false},
      {"plus 8", &tradingButtons.plus[8], kPlain, 16, 328, 32, 32, 32, 32, kFace, "+", true, false},
  };
  for (const Row& r : rows) {
    const Button& b = *r.b;
    SCOPED_TRACE(r.name);
    EXPECT_EQ(b.kind, r.kind);
    EXPECT_EQ(b.left, r.left);
    EXPECT_EQ(b.top, r.top);
    EXPECT_EQ(b.width, r.width);
    EXPECT_EQ(b.height, r.height);
    EXPECT_EQ(b.cellWidth, r.cellWidth);
    EXPECT_EQ(b.cellHeight, r.cellHeight);
    EXPECT_EQ(b.style, r.style);
    EXPECT_EQ(b.caption, r.caption);
    EXPECT_EQ(b.hidden, r.hidden);
    EXPECT_EQ(b.hotKey, r.hotKey);
    // No mouse movement is queued in this test, so no cell may be marked as hovered.
    EXPECT_EQ(b.hoverCol, -1);
  }
}

TEST_F(ButtonsTest, EraseTakesTheShadowToo) {
  const Button& b = playButtons.help;
  DrawButton(b);
  EraseButton(b);
  // The button is 63 by 16, but its border and shadow reach two pixels further right and down,
  // hence 65 by 18. Erasing only the nominal size would leave a rim behind.
  EXPECT_EQ(CountColour(205, 464, 269, 481, kBackground), 65 * 18);
}

TEST_F(ButtonsTest, ShowButtonClearsHiddenAndKeepsTheCaptionWhenGivenNone) {
  Button& b = playButtons.continueGame;
  // An empty caption means "keep the present one", so ShowButton cannot be used to blank a
  // caption.
  ShowButton(b, "");
  EXPECT_FALSE(b.hidden);
  EXPECT_EQ(b.caption, "Continue");
  ShowButton(b, "Next");
  EXPECT_EQ(b.caption, "Next");
}

// DrawButton does not look at the hidden flag; Continue is hidden from the start, as the table
// above shows. Code that draws a button must check the flag itself if it matters.
TEST_F(ButtonsTest, AHiddenButtonIsStillDrawnWhenAsked) {
  // Cleared first, so that what is found afterwards comes from DrawButton.
  ClearScreen();
  DrawButton(playButtons.continueGame);
  EXPECT_EQ(Pixel(150, 240), kButtonFrame);
  // 150 + 37 - 28 = 159, 240 + 8 - 3 = 245; no hot key.
  EXPECT_TRUE(TextShownAt("Continue", 159, 245, kButtonFrame));
}

TEST_F(ButtonsTest, CentreXIsHalfOfLeftPlusWidthRoundedDown) {
  // The sum is halved, not the width alone: (7 + 63) / 2 = 35, (337 + 63) / 2 = 200 and (8 + 224)
  // / 2 = 116.
  EXPECT_EQ(CentreX(playButtons.newGame), 35);
  EXPECT_EQ(CentreX(playButtons.exit), 200);
  EXPECT_EQ(CentreX(playButtons.board), 116);
}

// A click where the screen shown before had a button: the screen now
// showing has none there, so only the key closes it.
TEST_F(ButtonsTest, NoScreenAnswersAnotherScreensButtons) {
  struct Case {
    const char* name;
    void (*before)();
    // The middle of that button, worked out from the geometry table: for prefs' Done, 180 + 24 =
    // 204 and 338 + 8 = 346.
    int x, y;  // a button of the screen before
    void (*run)();
  };
  const Case cases[] = {
      {"prefs' Done on the scores", RunPrefsScreen, 204, 346, RunScoresScreen},
      {"help's OK on the trading", RunHelpScreen, 218, 302, RunTradingScreen},
      {"trading's Done on the prefs", RunTradingScreen, 209, 376, RunPrefsScreen},
      {"scores' OK on the help", RunScoresScreen, 209, 472, RunHelpScreen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Opens and closes the earlier screen first, so its buttons have been set up by the time the
    // click comes.
    QueueKey(kKeyEsc);
    c.before();
    QueueClick(c.x, c.y);
    // The key comes a full second of virtual time after the click. Had the click closed the
    // screen, run would return early, with the key still queued and the clock short of keyAt; the
    // two checks below catch both signs.
    const uint64_t keyAt = VirtualMs() + 1000;
    QueueKeyAt(keyAt, "q");
    c.run();
    EXPECT_EQ(QueuedKeysLeft(), 0) << "the click closed the screen";
    EXPECT_GE(VirtualMs(), keyAt);
  }
}

}  // namespace
