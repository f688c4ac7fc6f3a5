// The high-scores screen: no table yet, only how a score is counted.
#include "screens/scores.h"

#include <string>

#include "view/buttons.h"
#include "play/mouse.h"
#include "rules/prefs.h"
#include "view/screen.h"
#include "platform/platform.h"
#include "screens/closing_keys.h"

namespace {

// Broken by hand: the panel holds 48 characters a line, fewer than the 50
// the wrapping allows, so no line may reach the frame.
const char* const kInformation =
    "This screen keeps no table of high scores yet.\\\\"
    "When a scenario ends, its score is shown above\\"
    "the board. It is counted from what the hero has\\"
    "left: the gold, the items and the health in the\\"
    "stats column are added up, divided by the\\"
    "number of moves made, and multiplied by 1000.\\"
    "In a campaign the moves of all its scenarios\\"
    "so far count.\\\\"
    "So a hero who gathers much and wastes few moves\\"
    "scores high.";

}  // namespace

void RunScoresScreen() {
  SetWindowTitle("High scores");
  LockScreen();
  prefs.currentScreen = Screen::Scores;
  Button& ok = buttons[Target::Done];
  ok.left = 185;
  ok.top = 464;
  ok.caption = "OK";
  DrawHeaderBand(488);
  DrawButton(ok);
  ok.pressedCol = -1;
  clickedButton = -1;
  pressedTarget = -1;
  DrawPanel(8, 32, 400, 456);
  DrawWrappedText(kInformation, 16, 40, 50, 12);
  UnlockScreen();

  for (;;) {
    if (PollMouse()) {
      if (clickedButton == Target::Done) break;
      clickedButton = -1;
    } else if (ClosesScreen(ReadKey())) {
      break;
    }
    AwaitNextPass();
  }
  pressedTarget = -1;
  clickedButton = -1;
}
