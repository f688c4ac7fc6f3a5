#include <string>

#include "pixel_probe.h"
#include "play/messages.h"
#include "play/play_state.h"
#include "play/screen.h"
#include "platform/headless/headless.h"
#include "test_support.h"

namespace {

using MessagesTest = GameTest;

constexpr int kLineX = 16;
constexpr int kLineY[4] = {375, 365, 355, 345};

TEST_F(MessagesTest, FiveMessagesLeaveTheLastFourNewestAtTheBottomInYellow) {
  for (const char* text : {"one", "two", "three", "four", "five"}) ShowMessage(text, 1);
  EXPECT_EQ(messageLog.lines[0], "five");
  EXPECT_EQ(messageLog.lines[3], "two");
  EXPECT_TRUE(TextShownAt("five", kLineX, kLineY[0], kYellow));
  EXPECT_TRUE(TextShownAt("four", kLineX, kLineY[1], kForeground));
  EXPECT_TRUE(TextShownAt("three", kLineX, kLineY[2], kForeground));
  EXPECT_TRUE(TextShownAt("two", kLineX, kLineY[3], kForeground));
  EXPECT_EQ(Pixel(8, 335), kSlate);
  EXPECT_EQ(Pixel(400, 392), kSlate);
  EXPECT_TRUE(play.messageShown);
}

TEST_F(MessagesTest, ALongMessageIsCutTo47CharactersAndTrimmed) {
  std::string sixty(60, 'x');
  sixty.replace(46, 2, "AB");
  ShowMessage("  " + sixty + "  ", 0);
  EXPECT_EQ(messageLog.lines[0], sixty.substr(0, 47));
  EXPECT_EQ(messageLog.lines[0].back(), 'A');
  EXPECT_FALSE(play.messageShown) << "a plain message is not the move's message";
}

TEST_F(MessagesTest, ABlankLineIsNotShownOnAnEmptyLog) {
  int before = PresentCount();
  ShowMessage(" ", 0);
  EXPECT_EQ(PresentCount(), before) << "nothing is drawn";
  for (const std::string& line : messageLog.lines) EXPECT_EQ(line, "");
}

TEST_F(MessagesTest, BlankLinesScrollTheLogEmptyAfterFour) {
  ShowMessage("gone soon", 1);
  for (int move = 1; move <= 3; ++move) {
    ShowMessage(" ", 0);
    EXPECT_EQ(messageLog.lines[move], "gone soon") << "after " << move << " blank lines";
  }
  ShowMessage(" ", 0);  // the fourth move without a message
  for (const std::string& line : messageLog.lines) EXPECT_EQ(line, "");
  EXPECT_EQ(CountColour(9, 336, 399, 391, kBlack), 391 * 56) << "the panel is blank";
}

TEST_F(MessagesTest, RedrawLogAddsNoLineAndClearLogDrawsNothing) {
  ShowMessage("kept", 1);
  play.messageShown = false;
  ClearScreen();
  RedrawLog();
  EXPECT_EQ(messageLog.lines[1], "");
  EXPECT_TRUE(TextShownAt("kept", kLineX, kLineY[0], kYellow));
  EXPECT_FALSE(play.messageShown);
  int before = PresentCount();
  ClearLog();
  EXPECT_EQ(messageLog.lines[0], "");
  EXPECT_EQ(PresentCount(), before);
}

TEST_F(MessagesTest, PauseLengthsAtEverySpeed) {
  struct Case {
    int speed, base, ms;
  };
  const Case cases[] = {
      {0, 500, 1500}, {1, 500, 1000}, {2, 500, 500}, {3, 500, 250}, {4, 500, 150}, {5, 500, 50}, {6, 500, 0},
      {0, 5, 15},     {1, 5, 10},     {2, 5, 5},     {3, 5, 2},     {4, 5, 2},     {5, 5, 0},   {6, 5, 0},
      {5, 15, 2},     {4, 25, 8},     {3, 30, 15},
  };
  for (const Case& c : cases) {
    prefs.gameSpeed = c.speed;
    uint64_t start = VirtualMs();
    Pause(c.base);
    EXPECT_EQ(VirtualMs() - start, static_cast<uint64_t>(c.ms)) << "speed " << c.speed << " base " << c.base;
    EXPECT_EQ(PauseLength(c.base), c.ms);
  }
}

TEST_F(MessagesTest, ConfirmAsksInABoxTitledConfirmAndDiscardsTypedKeys) {
  QueueAnswer(true);
  QueueKey("Q");
  QueueKey("y");
  EXPECT_EQ(Confirm("Really exit game?", 0), 1);
  EXPECT_EQ(LastQuestionTitle(), "confirm");
  EXPECT_EQ(LastQuestion(), "Really exit game?");
  EXPECT_EQ(QueuedKeysLeft(), 0);
  EXPECT_EQ(Confirm("Replay current game?", 0), 0) << "no answer counts as No";
  EXPECT_EQ(QuestionsAsked(), 2);
}

TEST_F(MessagesTest, ConfirmStopsDiscardingAtACloseRequest) {
  QueueKey("Q");
  QueueKey(kKeyClose);
  QueueKey("after");
  EXPECT_EQ(Confirm("Really exit game?", 0), 0);
  EXPECT_EQ(QueuedKeysLeft(), 1);
}

TEST_F(MessagesTest, ConfirmWithSkipAnswersYesWithoutAsking) {
  EXPECT_EQ(Confirm("Replay current game?", 1), 1);
  EXPECT_EQ(QuestionsAsked(), 0);
}

TEST_F(MessagesTest, WaitEndsOnAnyKeyWhenNoKeyIsGiven) {
  QueueKey("z");
  QueueKey("left for the caller");
  WaitForContinue("");
  EXPECT_EQ(QueuedKeysLeft(), 1);
}

TEST_F(MessagesTest, WaitForSpaceIgnoresOtherKeysButTakesEnterEscSpaceAndClose) {
  // Closing the window ends every wait too, so the program can go on to exit.
  for (const std::string& ender : {std::string(" "), kKeyEnter, kKeyEsc, kKeyClose}) {
    QueueKey("a");
    QueueKey("Q");
    QueueKey(ender);
    QueueKey("after");
    WaitForContinue(" ");
    EXPECT_EQ(QueuedKeysLeft(), 1);
    ReadKey();
  }
}

TEST_F(MessagesTest, AClickEndsTheWaitOnlyAtItsRelease) {
  QueueMouse(100, 100, kLeftButton);
  QueueMouse(100, 100, kLeftButton);
  QueueMouse(120, 100, kLeftButton);
  QueueMouse(120, 100, 0);
  QueueKey("after");
  WaitForContinue(" ");
  EXPECT_EQ(QueuedMiceLeft(), 0) << "the whole click is consumed";
  EXPECT_EQ(QueuedKeysLeft(), 1) << "the wait ended at the release, before reading keys";
}

TEST_F(MessagesTest, WaitWithNoKeyEndsAfterFifteenSeconds) {
  uint64_t start = VirtualMs();
  WaitForContinue("");
  EXPECT_GT(VirtualMs() - start, 15000u);
  EXPECT_LE(VirtualMs() - start, 15002u);
}

TEST_F(MessagesTest, APointerOutsideTheWindowDoesNotEndTheWait) {
  QueueMouse(-1, -1, kAllButtons);
  uint64_t start = VirtualMs();
  WaitForContinue("");
  EXPECT_GT(VirtualMs() - start, 15000u) << "only the time limit ended it";
}

}  // namespace
