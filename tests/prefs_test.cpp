// The game speed and the preferences screen.
#include "screens/prefs.h"

#include <string>
#include <vector>

#include "pixel_probe.h"
#include "platform/headless/headless.h"
#include "play/main_loop.h"
#include "play/mouse.h"
#include "test_support.h"
#include "ui/messages.h"
#include "ui/play_state.h"
#include "view/buttons.h"
#include "view/screen.h"

namespace {

using PrefsTest = GameTest;

// Rows sit 19 pixels apart, so row 2 starts at 174 + 38 = 212. Clicks add 8 to land inside a row,
// and text adds 4.
int SwitchTop(int row) { return 174 + 19 * row; }

// Clicks, then one on Done, which closes the screen.
void ClickThenDone(int x, int y) {
  // Both clicks are queued before the screen runs, because RunPrefsScreen returns only once the
  // screen has closed. The empty queue afterwards shows that the first click did not close it
  // early.
  QueueClick(x, y);
  QueueClick(180 + 24, 338 + 8);
  RunPrefsScreen();
  EXPECT_EQ(QueuedMiceLeft(), 0);
}

// The label of a switch row with its state word, in the state's colour.
bool SwitchRowShows(int row, const std::string& text, uint32_t colour) {
  // Callers pass "On " with a trailing space, which makes it as wide as "Off".
  return ShowsText(text, 162, SwitchTop(row) + 4, colour, kBlack);
}

bool SpeedNameShows(const std::string& name) {
  // The name is centred on x = 204 at 4 pixels per half character: "Normal" has 6 letters and
  // starts at 204 - 24 = 180.
  int x = 204 - static_cast<int>(name.size()) * 4;
  return ShowsText(name, x, 129, kForeground, kBlack);
}

TEST_F(PrefsTest, SpeedNames) {
  // The order is the speed's own number, 0 to 6. The other tests rely on it, for example 2 for
  // Normal and 5 for Ultra Fast.
  const char* const names[] = {"Slowest", "Slow", "Normal", "Fast", "Very Fast", "Ultra Fast", "Mega fast"};
  for (int s = 0; s < 7; ++s) EXPECT_STREQ(GameSpeedName(s), names[s]);
}

TEST_F(PrefsTest, PlusAtUltraFastOnThePlayScreenReachesMegaFastThenMaximum) {
  prefs.gameSpeed = 5;
  prefs.currentScreen = Screen::Play;
  QueueKey("+");
  QueueKey("+");
  QueueKey("Q");
  QueueKey("Y");  // to "Really exit game?"
  RunMainLoop();
  EXPECT_EQ(prefs.gameSpeed, 6);
  EXPECT_EQ(play.log.lines[1], "Game speed increased to Mega fast.");
  EXPECT_EQ(play.log.lines[0], "Game speed at maximum.");
}

TEST_F(PrefsTest, SpeedAnnouncementsAtBothEnds) {
  struct Case {
    int from;
    bool raise;
    int to;
    const char* message;
  };
  const Case cases[] = {
      {2, true, 3, "Game speed increased to Fast."},        {6, true, 6, "Game speed at maximum."},
      {1, false, 0, "Game speed decreased to Slowest."},    {0, false, 0, "Game speed at minimum."},
      {6, false, 5, "Game speed decreased to Ultra Fast."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Log and flag are reset for each case, so a message from the case before cannot pass for this
    // one's.
    ClearLog();
    play.messageShown = false;
    void (*change)(bool) = c.raise ? RaiseGameSpeed : LowerGameSpeed;
    prefs.gameSpeed = c.from;
    change(true);
    EXPECT_EQ(prefs.gameSpeed, c.to);
    EXPECT_EQ(play.log.lines[0], c.message);
    EXPECT_TRUE(play.messageShown);  // shown with mark 1
    // Unannounced, the same change says nothing.
    ClearLog();
    // The announced change has already moved the speed, so it is set back first. Otherwise the
    // case from 2 would go on from 3 to 4.
    prefs.gameSpeed = c.from;
    change(false);
    EXPECT_EQ(prefs.gameSpeed, c.to);
    EXPECT_EQ(play.log.lines[0], "");
  }
}

TEST_F(PrefsTest, ScreenShowsTwoSwitchRowsAndTheSpeed) {
  // One shown switch is on and the other off, and two bits without a visible row are set too, to
  // see that they survive the screen.
  prefs.autoplayFlags = kSwitchFairlyEasy | kSwitchSkipText | kSwitchGrief;
  QueueKey("q");
  RunPrefsScreen();
  EXPECT_EQ(WindowTitle(), "Preferences");
  EXPECT_EQ(prefs.currentScreen, Screen::Prefs);
  EXPECT_EQ(prefsButtons.done.left, 180);
  EXPECT_EQ(prefsButtons.done.top, 338);
  EXPECT_TRUE(ShowsText("Autoplayer", 160, 162, kForeground, kBackground));
  EXPECT_TRUE(ShowsText("Game speed", 164, 112, kForeground, kBackground));
  EXPECT_TRUE(SpeedNameShows("Normal"));
  EXPECT_TRUE(SwitchRowShows(0, "Good stuff: Off", kSlate));
  EXPECT_TRUE(SwitchRowShows(1, "Fairly easy: On ", kYellow));
  for (int r = 2; r < 7; ++r) {
    SCOPED_TRACE(r);
    EXPECT_TRUE(prefsButtons.switches[r].hidden);
    // Being hidden is checked in the picture as well as in the flag: no dim grey pixel may stand
    // where the row would be.
    EXPECT_EQ(CountColour(98, SwitchTop(r), 308, SwitchTop(r) + 16, kDimGrey), 0);
  }
  EXPECT_FALSE(prefsButtons.switches[0].hidden);
  // The hidden rows' bits stay as they were.
  EXPECT_EQ(prefs.autoplayFlags, kSwitchFairlyEasy | kSwitchSkipText | kSwitchGrief);
}

TEST_F(PrefsTest, SwitchClickedTwiceReturnsToItsStateAndColour) {
  const int x = 98 + 26, y = SwitchTop(0) + 8;
  ClickThenDone(x, y);
  EXPECT_EQ(prefs.autoplayFlags, kSwitchGoodStuff);
  EXPECT_TRUE(SwitchRowShows(0, "Good stuff: On ", kYellow));

  // The second click comes in a fresh run of the screen, so the switch must have kept its state
  // after closing.
  ClickThenDone(x, y);
  EXPECT_EQ(prefs.autoplayFlags, 0u);
  EXPECT_TRUE(SwitchRowShows(0, "Good stuff: Off", kSlate));
}

TEST_F(PrefsTest, HiddenSwitchCannotBeClicked) {
  // The click on the hidden row must also leave the screen open, or the click on Done would stay
  // in the queue.
  ClickThenDone(98 + 26, SwitchTop(2) + 8);
  EXPECT_EQ(prefs.autoplayFlags, 0u);
}

TEST_F(PrefsTest, ScreenChangesTheSpeedNameWithoutAStatusMessage) {
  struct Case {
    std::vector<std::string> keys;
    int speed;
  };
  // Each case starts from 2. Five presses of "+" would give 7 and are held at 6; three of "-"
  // would give -1 and are held at 0.
  const Case cases[] = {
      {{"+"}, 3},
      {{"+", "+", "+", "+", "+"}, 6},
      {{"-", "-", "-"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    prefs.gameSpeed = 2;
    for (const std::string& key : c.keys) QueueKey(key);
    QueueKey("q");
    RunPrefsScreen();
    EXPECT_EQ(prefs.gameSpeed, c.speed);
    EXPECT_TRUE(SpeedNameShows(GameSpeedName(c.speed)));
    EXPECT_EQ(play.log.lines[0], "");
  }
}

TEST_F(PrefsTest, SpeedButtonsAndDone) {
  prefs.gameSpeed = 2;
  QueueClick(252 + 8, 124 + 8);  // "+"
  QueueClick(252 + 8, 124 + 8);
  QueueClick(140 + 8, 124 + 8);   // "-"
  QueueClick(180 + 24, 338 + 8);  // Done
  RunPrefsScreen();
  // Two clicks up and one down: 2 + 2 - 1 = 3.
  EXPECT_EQ(prefs.gameSpeed, 3);
  EXPECT_TRUE(SpeedNameShows("Fast"));
  EXPECT_EQ(play.log.lines[0], "");
  EXPECT_EQ(clickedButton, -1);
}

TEST_F(PrefsTest, AKeyboardOnlySwitchChange) {
  prefs.gameSpeed = 2;
  // Tab over "-" and "+" to the first switch, Space turns it on; Down to the
  // second, Return turns it on; Tab passes the hidden switches to Done, and
  // Return there closes. Right on the way presses "+" with Space.
  for (const std::string& k :
       {kKeyTab, kKeyRight, std::string(" "), kKeyTab, std::string(" "), kKeyDown, kKeyEnter, kKeyTab, kKeyEnter})
    QueueKey(k);
  // No "q" is queued here, so the run ends through the last Return, which has to fall on Done.
  RunPrefsScreen();
  EXPECT_EQ(QueuedKeysLeft(), 0) << "Done, pressed, closed the screen";
  EXPECT_EQ(prefs.autoplayFlags, kSwitchGoodStuff | kSwitchFairlyEasy);
  EXPECT_EQ(prefs.gameSpeed, 3);
  EXPECT_TRUE(SwitchRowShows(0, "Good stuff: On ", kYellow));
  EXPECT_TRUE(SwitchRowShows(1, "Fairly easy: On ", kYellow));
  EXPECT_EQ(ShownPixel(180 + 1, 338 + 1), kYellow) << "Done framed";
  // The frame is probed one pixel inside a button's corner. The second switch had the focus before
  // Done and must have lost its frame.
  EXPECT_NE(ShownPixel(98 + 1, SwitchTop(1) + 1), kYellow);
}

TEST_F(PrefsTest, ASwitchPressedByKeyKeepsItsFrame) {
  // Shift+Tab enters from the end, at Done, and two Ups pass the hidden rows to reach the first
  // switch. The "q" closes the screen without moving the focus, so the last picture still shows
  // the frame.
  for (const std::string& k : {kKeyShiftTab, kKeyUp, kKeyUp, std::string(" "), std::string("q")}) QueueKey(k);
  RunPrefsScreen();
  EXPECT_EQ(prefs.autoplayFlags, kSwitchGoodStuff);
  EXPECT_EQ(ShownPixel(98 + 1, SwitchTop(0) + 1), kYellow);
  EXPECT_NE(ShownPixel(180 + 1, 338 + 1), kYellow);
  EXPECT_NE(ShownPixel(98 + 1, SwitchTop(1) + 1), kYellow);
}

TEST_F(PrefsTest, EveryClosingKeyCloses) { ExpectEveryClosingKeyCloses(RunPrefsScreen); }

}  // namespace
