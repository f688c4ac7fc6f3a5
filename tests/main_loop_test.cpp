#include "play/main_loop.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "build_info.h"
#include "platform/canvas.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "play/mouse.h"
#include "play/saving.h"
#include "rules/catalogue.h"
#include "rules/game_state.h"
#include "rules/prefs.h"
#include "save/saved_files.h"
#include "scenarios/board_building.h"
#include "scenarios/tables.h"
#include "test_support.h"
#include "ui/messages.h"
#include "ui/play_state.h"
#include "view/buttons.h"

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

// The moves the saved game file holds, -1 when there is none.
int32_t SavedMoveCount() {
  std::vector<uint8_t> bytes = ReadBytes(GameFilePath());
  if (bytes.size() != kGameFileSize) return -1;
  return static_cast<int32_t>(bytes[476] | (bytes[477] << 8) | (bytes[478] << 16) | (uint32_t(bytes[479]) << 24));
}

// One pass of the main loop per queued key, then the close request ends it.
void RunPasses(std::initializer_list<std::string> keys) {
  for (const std::string& key : keys) QueueKey(key);
  QueueKey(kKeyClose);
  RunMainLoop();
  while (QueuedKeysLeft() > 0) ReadKey();
}

TEST_F(MainLoopTest, WhereATabCanCloseUnaskedEachChangeIsCommittedAtOnce) {
  FillColumns(Loc::Treasury, Enc::Gold, 0);
  EnterPlayScreen();
  QueueClick(SquareCentreX(2), SquareCentreY(6));
  RunPasses({"", ""});
  ASSERT_EQ(game.moveCount, 1);
  EXPECT_EQ(SavedMoveCount(), -1) << "the desktop keeps its files at exit";

  SetSavesAsPlayGoes(true);
  QueueClick(SquareCentreX(3), SquareCentreY(6));
  RunPasses({"", ""});
  EXPECT_EQ(SavedMoveCount(), 2) << "committed after the move";
  std::filesystem::remove(GameFilePath());
  QueueMouse(SquareCentreX(1), SquareCentreY(3), 0);
  RunPasses({""});
  EXPECT_EQ(SavedMoveCount(), -1) << "a pass that changed nothing writes nothing";
  RunPasses({"+"});
  EXPECT_EQ(SavedMoveCount(), 2) << "a change of speed is kept too, with the game";
  EXPECT_EQ(ReadBytes(SettingsFilePath()), EncodePrefs());
}

TEST_F(MainLoopTest, WhereATabCanCloseUnaskedEachOfTheAutoplayersMovesIsCommitted) {
  FillColumns(Loc::Treasury, Enc::Gold, 0);
  SetSavesAsPlayGoes(true);
  prefs.autoplayFlags = kSwitchGoodStuff;
  // Each frame a move presents may lag the file by the move in hand at most.
  static int32_t lag = 0;
  lag = 0;
  SetPresentHook([](const Image&) { lag = std::max(lag, game.moveCount - std::max(SavedMoveCount(), 0)); });
  EnterPlayScreen();
  SetPresentHook(nullptr);
  ASSERT_GT(game.moveCount, 3);
  EXPECT_LE(lag, 1);
  EXPECT_EQ(SavedMoveCount(), game.moveCount);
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

// A scale key that asked for more than the screen holds is said once, on
// the play screen; one asked for on another screen is not said on return.
TEST_F(MainLoopTest, AScaleThatDoesNotFitIsSaidOnceInTheLog) {
  EnterPlayScreen();
  const MessageLog before = play.log;
  SetUnfitScale(3);
  QueueKey("");
  QueueKey("");
  QueueKey(kKeyClose);
  RunMainLoop();
  EXPECT_EQ(play.log.lines[0], "3x does not fit this screen.");
  EXPECT_EQ(play.log.lines[1], before.lines[0]);

  SetUnfitScale(4);
  EnterPlayScreen();
  const MessageLog entered = play.log;
  QueueKey("");
  QueueKey(kKeyClose);
  RunMainLoop();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(play.log.lines[i], entered.lines[i]);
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
  playButtons.continueGame.hidden = true;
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

// A first start, with the build's pictures beside the program: the title
// picture is the first frame presented and shows alone until the wait ends.
TEST_F(MainLoopTest, TheTitlePictureIsTheFirstFrameAndShowsAloneThroughItsWait) {
  std::filesystem::copy("gfx", folder + "gfx", std::filesystem::copy_options::recursive);
  Image title;
  ASSERT_TRUE(LoadBmp(folder + "gfx/dtitle.bmp", title));
  static std::vector<Image> frames;
  frames.clear();
  SetPresentHook([](const Image& frame) { frames.push_back(frame); });
  QueueKey("x");        // ends the title's wait; without one the hero's name would take it
  QueueKey(kKeyEnter);  // starts the Intro campaign
  QueueKey(" ");        // its story page
  StartProgram();
  SetPresentHook(nullptr);
  ASSERT_GE(frames.size(), 2u);
  EXPECT_EQ(frames[0].pixels, title.pixels) << "the first frame is the whole title picture";
  EXPECT_NE(frames[1].pixels, title.pixels) << "the title is presented once";
  EXPECT_EQ(QueuedKeysLeft(), 0);
  EXPECT_STREQ(game.heroName, "Alistair") << "the title waited for its key";
  EXPECT_EQ(WindowTitle(), std::string("Gloamdeck ") + GLOAMDECK_VERSION) << "on the play screen";
}

// The strips are read while the title shows: a broken one still stops the
// start, naming the file, before any screen is played or anything saved.
TEST_F(MainLoopTest, ABrokenStripStopsTheStartOnceTheTitleIsUp) {
  std::filesystem::copy("gfx", folder + "gfx", std::filesystem::copy_options::recursive);
  std::filesystem::remove(folder + "gfx/dtiles2.bmp");
  EXPECT_EXIT(
      {
        SetPresentHook([](const Image&) { std::fputs("frame presented\n", stderr); });
        StartProgram();
      },
      ::testing::ExitedWithCode(1), "^frame presented\ngloamdeck: [^\n]*gfx/dtiles2[.]bmp: the file is missing\n$");
  // The start holds Data/ from the first, but writes nothing into it.
  EXPECT_TRUE(!std::filesystem::exists(folder + "Data") || std::filesystem::is_empty(folder + "Data"))
      << "nothing saved";
}

}  // namespace
