#include <string>
#include <vector>

#include "view/buttons.h"
#include "play/main_loop.h"
#include "play/messages.h"
#include "play/play_state.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "rules/game_state.h"
#include "play/saving.h"
#include "save/saved_files.h"
#include "scenarios/board_building.h"
#include "test_support.h"

namespace {

class MainLoopTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    AllowFreeRolls(7);
    folder = MakeTempProgramFolder("main_loop");
    prefs.chosenCampaign = -1;
    prefs.chosenScenario = 0;  // Treasury
    game.campaignIndex = -1;
    BuildScenario(0);
    prefs.currentScreen = Screen::Play;
  }
  std::string folder;
};

// Where the one-line question puts its buttons, and the Exit button.
constexpr int kYesX = 168, kAnswerY = 224, kExitX = 337 + 30, kExitY = 464 + 8;

// The questions seen so far, in order.
std::vector<std::string> QuestionsSeen() {
  std::vector<std::string> texts;
  for (const SeenPanel& panel : PanelsSeen()) {
    EXPECT_EQ(panel.title, "confirm");
    texts.push_back(panel.text);
  }
  return texts;
}

void QueueRest() { QueueMouse(404, 4, 0); }

TEST_F(MainLoopTest, QuitAnsweredNoKeepsRunningAndExitButtonAnsweredYesEnds) {
  EnterPlayScreen();
  // Keys typed while the question is up are thrown away after it, so every
  // later command comes from the mouse. One mouse state a pass: the loop's
  // poll, the question's first pass (answered by N), then the Exit button
  // pressed and released, then Yes pressed and released in the question.
  QueueKey("Q");
  QueueKey("N");
  QueueRest();
  QueueRest();
  QueueClick(kExitX, kExitY);
  QueueClick(kYesX, kAnswerY);
  RunMainLoop();
  EXPECT_EQ(QuestionsSeen(), (std::vector<std::string>{"Really exit game?", "Really exit game?"}));
  EXPECT_EQ(QueuedMiceLeft(), 0);
}

TEST_F(MainLoopTest, ReplayAnsweredYesStartsTheGameOver) {
  EnterPlayScreen();
  game.moveCount = 5;
  QueueKey("R");
  QueueRest();
  QueueClick(kYesX, kAnswerY);
  QueueClick(kExitX, kExitY);
  QueueClick(kYesX, kAnswerY);
  RunMainLoop();
  EXPECT_EQ(QuestionsSeen(), (std::vector<std::string>{"Replay current game?", "Really exit game?"}));
  EXPECT_EQ(game.moveCount, 0) << "a new board";
}

TEST_F(MainLoopTest, LowerCaseLettersAreNoCommands) {
  EnterPlayScreen();
  QueueKey("q");
  QueueKey("t");
  QueueKey(kKeyClose);
  RunMainLoop();
  EXPECT_TRUE(PanelsSeen().empty());
  EXPECT_EQ(prefs.currentScreen, Screen::Play);
}

TEST_F(MainLoopTest, CloseRequestExitsAtOnceWithoutAsking) {
  EnterPlayScreen();
  QueueKey(kKeyClose);
  QueueKey("Q");  // never read: the loop ended in the close request's iteration
  RunMainLoop();
  EXPECT_TRUE(PanelsSeen().empty());
  EXPECT_EQ(QueuedKeysLeft(), 1);
}

TEST_F(MainLoopTest, CloseRequestRunsShutDownWhichWritesBothFiles) {
  QueueKey(kKeyClose);
  RunMainLoop();
  ShutDown();
  EXPECT_TRUE(FileExists(JoinPath(DataFolder(), "DGDP.dat")));
  EXPECT_TRUE(FileExists(JoinPath(DataFolder(), "DGDG.dat")));
}

TEST_F(MainLoopTest, AnExitKeyReadWithACompletedClickDoesNotEndTheLoopUnasked) {
  EnterPlayScreen();
  game.columns[0].squares[6] = 8;  // Empty: meeting it always succeeds
  const int before = game.moveCount;
  QueueClick(8 + 16, 40 + 32 * 6 + 16);
  QueueKey("");
  QueueKey("Q");  // read in the pass whose poll completes the click
  QueueKey(kKeyClose);
  RunMainLoop();
  EXPECT_EQ(game.moveCount, before + 1);
  EXPECT_TRUE(PanelsSeen().empty());
  EXPECT_EQ(QueuedKeysLeft(), 0) << "the loop went on to the close request";
}

TEST_F(MainLoopTest, ClickOnBottomSquareRunsUpkeepOnceAndButtonClickNever) {
  EnterPlayScreen();
  game.columns[0].squares[6] = 8;  // Empty: meeting it always succeeds
  const int before = game.moveCount;
  QueueClick(8 + 16, 40 + 32 * 6 + 16);  // press, then release on the square
  QueueKey("");
  QueueKey("");
  QueueKey(kKeyClose);
  RunMainLoop();
  EXPECT_EQ(game.moveCount, before + 1);

  // The Help button opens the help screen; closing it makes no move.
  QueueClick(205 + 30, 464 + 8);
  QueueKey("");
  QueueKey("");
  QueueKey("q");  // closes the help screen
  QueueKey(kKeyClose);
  RunMainLoop();
  EXPECT_EQ(game.moveCount, before + 1);
  EXPECT_EQ(prefs.currentScreen, Screen::Play);
}

TEST_F(MainLoopTest, SpaceDoesNothingWhileContinueIsHidden) {
  EnterPlayScreen();
  ruleState.scenarioOver = true;
  buttons[Target::Continue].hidden = true;
  const int step = game.campaignStep;
  QueueKey(" ");
  QueueKey(kKeyEnter);
  QueueKey(kKeyClose);
  RunMainLoop();
  EXPECT_EQ(game.campaignStep, step);
}

TEST_F(MainLoopTest, NewAndReplaySkipTheQuestionOnceTheGameIsOver) {
  EnterPlayScreen();
  ruleState.scenarioOver = true;
  ASSERT_TRUE(IsGameOver());
  QueueKey("R");
  QueueKey(kKeyClose);
  RunMainLoop();
  EXPECT_TRUE(PanelsSeen().empty());
  EXPECT_FALSE(ruleState.scenarioOver);  // a new board was built
  EXPECT_EQ(game.moveCount, 0);
}

TEST_F(MainLoopTest, TradingKeyAndEscDoNothingOnceTheGameIsOver) {
  EnterPlayScreen();
  ruleState.scenarioOver = true;
  play.mode = 1;  // lightning armed
  // Had "T" opened the trading screen, it would have taken the first close
  // request for itself and the loop would have read the second.
  QueueKey("T");
  QueueKey(kKeyEsc);
  QueueKey(kKeyClose);
  QueueKey(kKeyClose);
  RunMainLoop();
  EXPECT_EQ(QueuedKeysLeft(), 1);
  EXPECT_EQ(play.mode, 1);
}

TEST_F(MainLoopTest, DefaultSettings) {
  prefs = Prefs{};
  SetDefaultSettings();
  EXPECT_EQ(prefs.gameSpeed, 2);
  EXPECT_EQ(prefs.currentScreen, Screen::SelectGame);
  EXPECT_EQ(std::string(prefs.chosenHeroName), "Alistair");
  EXPECT_EQ(prefs.reserved2, 2000001);
  EXPECT_EQ(prefs.chosenScenario, 0);
  EXPECT_EQ(prefs.chosenCampaign, 0);
  EXPECT_EQ(prefs.autoplayFlags, 0u);
}

}  // namespace
