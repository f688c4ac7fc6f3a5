// The high-scores screen.
#include "screens/scores.h"

#include <cstring>
#include <string>
#include <vector>

#include "pixel_probe.h"
#include "platform/canvas.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "play/mouse.h"
#include "rules/game_state.h"
#include "test_support.h"
#include "ui/play_state.h"
#include "view/buttons.h"
#include "view/screen.h"

namespace {

using ScoresTest = GameTest;

TEST_F(ScoresTest, OpensWithTitlePanelAndOk) {
  QueueKey("q");
  RunScoresScreen();
  EXPECT_EQ(WindowTitle(), "High scores");
  EXPECT_EQ(prefs.currentScreen, Screen::Scores);
  const Button& ok = scoresButtons.ok;
  EXPECT_EQ(ok.left, 185);
  EXPECT_EQ(ok.top, 464);
  EXPECT_EQ(ok.caption, "OK");
  EXPECT_EQ(Pixel(8, 32), kSlate);  // the panel's frame
  EXPECT_EQ(Pixel(400, 456), kSlate);
  EXPECT_EQ(Pixel(185 + 2, 464 + 2), kDimGrey);  // the button's face
  // The table's headers start at the panel's first line.
  EXPECT_GT(CountColour(16, 40, 399, 47, kYellow), 0);
  // ...and keeps off the frame and the margin beside it.
  EXPECT_EQ(CountColour(392, 33, 407, 455, kForeground), 0);
  EXPECT_EQ(CountColour(400, 32, 400, 456, kSlate), 456 - 32 + 1);
}

TEST_F(ScoresTest, ArrowsAndOtherKeysChangeNothing) {
  QueueKey("q");
  RunScoresScreen();
  const Image first = Canvas();
  // The whole state is compared as raw bytes, so a change to any field shows, even one the screen
  // does not draw.
  unsigned char before[sizeof game];
  std::memcpy(before, &game, sizeof game);
  // The final "q" is what closes the screen. Had one of the five keys before it done so, the keys
  // behind it would still be queued and QueuedKeysLeft would not be 0.
  for (const std::string& key : {kKeyUp, kKeyDown, kKeyLeft, kKeyRight, std::string("x"), std::string("q")}) {
    QueueKey(key);
  }
  RunScoresScreen();
  EXPECT_EQ(QueuedKeysLeft(), 0);
  EXPECT_EQ(Canvas().pixels, first.pixels);
  EXPECT_EQ(std::memcmp(before, &game, sizeof game), 0);
}

TEST_F(ScoresTest, EveryClosingKeyAndTheOkButtonClose) {
  ExpectEveryClosingKeyCloses(RunScoresScreen);
  // The click lands at (209, 472), inside the button whose corner is (185, 464). Both mouse fields
  // must be back at -1 afterwards, so that no press is carried into the next screen.
  QueueClick(185 + 24, 464 + 8);
  RunScoresScreen();
  EXPECT_EQ(clickedButton, -1);
  EXPECT_EQ(pressedTarget, -1);
}

}  // namespace
