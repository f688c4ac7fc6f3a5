// The loop every modal screen runs on.
#include "ui/modal_loop.h"

#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "play/mouse.h"
#include "rules/prefs.h"
#include "test_support.h"
#include "view/buttons.h"

namespace {

using ModalLoopTest = GameTest;

// The button covers 48 by 16 pixels from (100, 100). The table is built with the address of b, so
// a copied OneButton would still refer to the first one's button.
struct OneButton {
  Button b = PlainButton(100, 100, 48, 16, "Go");
  ButtonTable table{{{Target::Done, &b}}};
};

TEST_F(ModalLoopTest, HandsItsTableOverAndGivesTheOneBeneathBack) {
  // Puts a known table in use first, so that its return can be checked after the loop.
  UseButtonTable(PlayButtonTable());
  prefs.currentScreen = Screen::Play;
  OneButton own;
  std::vector<std::string> seen;
  ModalScreen screen;
  screen.id = Screen::Scores;
  screen.buttons = &own.table;
  screen.setUp = [&] { seen.push_back("set up on " + std::to_string(prefs.currentScreen)); };
  screen.onClick = [&](int target) {
    seen.push_back("click " + std::to_string(target));
    return Modal::Close;
  };
  screen.onKey = [&](const std::string& key) {
    seen.push_back("key " + key);
    return Modal::Stay;
  };
  QueueKey("x");
  // Two clicks make four mouse states, one a pass. The first three passes hand over "x" and two
  // empty keys; in the fourth the release on Go closes the screen before a key is handed over.
  QueueClick(30, 470);  // the play screen's New: not this screen's
  QueueClick(110, 105);
  RunModalScreen(screen);
  // Set up once on its own screen, the key handed over, and the one click
  // on its own button (the press on New's place was a press on nothing).
  EXPECT_EQ(seen, (std::vector<std::string>{"set up on 3", "key x", "key ", "key ", "click 6"}));
  // The loop gives back the button table but not the screen; changing that is left to the caller.
  EXPECT_EQ(prefs.currentScreen, Screen::Scores);
  EXPECT_EQ(&ButtonTableInUse(), &PlayButtonTable());
  EXPECT_EQ(clickedButton, -1);
  EXPECT_EQ(pressedTarget, -1);
}

TEST_F(ModalLoopTest, ClosingKeysCloseUnlessTheScreenTakesThemItself) {
  for (const bool closes : {true, false}) {
    SCOPED_TRACE(closes);
    std::vector<std::string> keys;
    ModalScreen screen;
    screen.id = Screen::None;  // over the screen showing
    screen.closingKeysClose = closes;
    // With closes true, Esc ends the loop before this sees it and "z" stays queued. With false,
    // both keys arrive here and "z" closes.
    screen.onKey = [&](const std::string& key) {
      if (!key.empty()) keys.push_back(key);
      return key == "z" ? Modal::Close : Modal::Stay;
    };
    prefs.currentScreen = Screen::Help;
    QueueKey(kKeyEsc);
    QueueKey("z");
    RunModalScreen(screen);
    EXPECT_EQ(prefs.currentScreen, Screen::Help) << "kept";
    EXPECT_EQ(QueuedKeysLeft(), closes ? 1 : 0);
    const std::vector<std::string> handed =
        closes ? std::vector<std::string>{} : std::vector<std::string>{kKeyEsc, "z"};
    EXPECT_EQ(keys, handed);
    while (QueuedKeysLeft() > 0) ReadKey();
  }
}

TEST_F(ModalLoopTest, APressHeldWhenTheScreenClosesIsForgotten) {
  OneButton own;
  ModalScreen screen;
  screen.buttons = &own.table;
  screen.onClick = [](int) { return Modal::Close; };
  QueueMouse(110, 105, kLeftButton);
  // Closes the screen with the button still down. If pressedTarget survived, a release on a later
  // screen could pass for the end of this press.
  QueueKeyAt(100, "q");
  RunModalScreen(screen);
  EXPECT_EQ(pressedTarget, -1);
  EXPECT_EQ(QueuedKeysLeft(), 0);
}

TEST_F(ModalLoopTest, WaitsForTheScreensDeadlineWithoutInput) {
  int passes = 0;
  ModalScreen screen;
  screen.beforePass = [&] { ++passes; };
  // Deadlines are times on the virtual clock, not lengths. The third pass brings the count to 3,
  // so from then on there is none and the loop sleeps until input.
  screen.nextDeadline = [&] { return passes < 3 ? VirtualMs() + 250 : kNoDeadline; };
  QueueKeyAt(2000, "q");
  RunModalScreen(screen);
  // Passes at 0, 250 and 500; then none until the key.
  EXPECT_EQ(passes, 4);
  EXPECT_EQ(VirtualMs(), 2000u);
}

}  // namespace
