/*
 * Feeds queued keys and mouse states to the message log, the question, the notice, the pause and
 * the wait, then checks what they drew and how much input they used up. The log tests read
 * play.log beside the pixels. The input tests judge where a loop stopped by the keys and mouse
 * states still queued, or by the virtual clock. A panel is gone from the canvas once its call
 * returns, so its look is checked on a copy of the first frame presented while it was up.
 */
#include "ui/messages.h"

#include <string>
#include <vector>

#include "pixel_probe.h"
#include "platform/canvas.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "play/saving.h"
#include "save/saved_files.h"
#include "test_support.h"
#include "ui/play_state.h"
#include "view/screen.h"

namespace {

using MessagesTest = GameTest;

constexpr int kLineX = 16;
// Indexed as play.log.lines is: entry 0 is the newest message and sits lowest, and each older one
// stands 10 pixels higher.
constexpr int kLineY[4] = {375, 365, 355, 345};

TEST_F(MessagesTest, FiveMessagesLeaveTheLastFourNewestAtTheBottomInYellow) {
  // Five messages into four lines push "one" out. The second argument, 1, marks the text as the
  // move's message, which sets play.messageShown; the other tests pass 0 for a plain one.
  for (const char* text : {"one", "two", "three", "four", "five"}) ShowMessage(text, 1);
  EXPECT_EQ(play.log.lines[0], "five");
  EXPECT_EQ(play.log.lines[3], "two");
  EXPECT_TRUE(TextShownAt("five", kLineX, kLineY[0], kYellow));
  EXPECT_TRUE(TextShownAt("four", kLineX, kLineY[1], kForeground));
  EXPECT_TRUE(TextShownAt("three", kLineX, kLineY[2], kForeground));
  EXPECT_TRUE(TextShownAt("two", kLineX, kLineY[3], kForeground));
  // Two opposite corners of the log's frame; the inside runs from (9, 336) to (399, 391).
  EXPECT_EQ(Pixel(8, 335), kSlate);
  EXPECT_EQ(Pixel(400, 392), kSlate);
  EXPECT_TRUE(play.messageShown);
}

TEST_F(MessagesTest, ALongMessageIsCutTo47CharactersAndTrimmed) {
  std::string sixty(60, 'x');
  // A lands on index 46, the 47th character, and B on the 48th, so the cut must keep A and drop B.
  // The spaces in front must go before the cut is made: counted in, they would move the end back
  // to an x.
  sixty.replace(46, 2, "AB");
  ShowMessage("  " + sixty + "  ", 0);
  EXPECT_EQ(play.log.lines[0], sixty.substr(0, 47));
  EXPECT_EQ(play.log.lines[0].back(), 'A');
  EXPECT_FALSE(play.messageShown) << "a plain message is not the move's message";
}

TEST_F(MessagesTest, ABlankLineIsNotShownOnAnEmptyLog) {
  int before = PresentCount();
  ShowMessage(" ", 0);
  EXPECT_EQ(PresentCount(), before) << "nothing is drawn";
  for (const std::string& line : play.log.lines) EXPECT_EQ(line, "");
}

TEST_F(MessagesTest, BlankLinesScrollTheLogEmptyAfterFour) {
  ShowMessage("gone soon", 1);
  // Each blank line pushes the message one entry on, so after move n it stands at lines[n]. The
  // fourth push drops it off the end. Unlike on an empty log, a blank here does scroll.
  for (int move = 1; move <= 3; ++move) {
    ShowMessage(" ", 0);
    EXPECT_EQ(play.log.lines[move], "gone soon") << "after " << move << " blank lines";
  }
  ShowMessage(" ", 0);  // the fourth move without a message
  for (const std::string& line : play.log.lines) EXPECT_EQ(line, "");
  // Both corners count: 399 - 9 + 1 = 391 columns by 391 - 336 + 1 = 56 rows, so one leftover text
  // pixel fails the check.
  EXPECT_EQ(CountColour(9, 336, 399, 391, kBlack), 391 * 56) << "the panel is blank";
}

TEST_F(MessagesTest, RedrawLogAddsNoLineAndClearLogDrawsNothing) {
  ShowMessage("kept", 1);
  // Reset by hand, so that a redraw which set the flag again would be caught below. The cleared
  // screen likewise means the text found afterwards was drawn by RedrawLog.
  play.messageShown = false;
  ClearScreen();
  RedrawLog();
  EXPECT_EQ(play.log.lines[1], "");
  EXPECT_TRUE(TextShownAt("kept", kLineX, kLineY[0], kYellow));
  EXPECT_FALSE(play.messageShown);
  int before = PresentCount();
  ClearLog();
  EXPECT_EQ(play.log.lines[0], "");
  EXPECT_EQ(PresentCount(), before);
}

TEST_F(MessagesTest, PauseLengthsAtEverySpeed) {
  struct Case {
    int speed, base, ms;
  };
  // Speeds 0 to 6 scale the base by 3, 2, 1, 0.5, 0.3, 0.1 and 0. The small bases pin the
  // rounding, where an exact half goes to the even number: 2.5 gives 2, 1.5 gives 2, 0.5 gives 0
  // and 7.5 gives 8.
  const Case cases[] = {
      {0, 500, 1500}, {1, 500, 1000}, {2, 500, 500}, {3, 500, 250}, {4, 500, 150}, {5, 500, 50},
      {6, 500, 0},    {0, 5, 15},     {1, 5, 10},    {2, 5, 5},     {3, 5, 2},     {4, 5, 2},
      {5, 5, 0},      {6, 5, 0},      {5, 15, 2},    {4, 25, 8},    {3, 30, 15},
  };
  for (const Case& c : cases) {
    prefs.gameSpeed = c.speed;
    // The clock runs on from one case to the next, so the length is taken as a difference.
    uint64_t start = VirtualMs();
    Pause(c.base);
    EXPECT_EQ(VirtualMs() - start, static_cast<uint64_t>(c.ms)) << "speed " << c.speed << " base " << c.base;
    EXPECT_EQ(PauseLength(c.base), c.ms);
  }
}

TEST_F(MessagesTest, APauseEndsAtACloseRequestAndLeavesTheKeysForLater) {
  prefs.gameSpeed = 2;
  QueueKeyAt(300, "a");
  QueueKeyAt(400, kKeyClose);
  Pause(1000);
  EXPECT_EQ(VirtualMs(), 400u) << "the key at 300 ms did not end it; the close did";
  // The close request was noticed but left in the queue, so this second pause returns without
  // moving the clock.
  Pause(1000);
  EXPECT_EQ(VirtualMs(), 400u) << "once the window is to close, no pause waits";
  EXPECT_EQ(QueuedKeysLeft(), 2);
}

// Every pixel its own colour, so a restore that misses one pixel shows.
std::vector<uint32_t> FillWithPattern() {
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) PutPixel(x, y, 0xFF000000u | ((x * 7919u + y * 104729u) & 0xFFFFFFu));
  }
  // Returned by value, so the caller holds a copy that later drawing on the canvas can't change.
  return Canvas().pixels;
}

// Keeps the first frame presented from now on, in place of the panel watcher.
Image* firstFrame = nullptr;
// The hook captures nothing and reaches the caller's image through firstFrame, so that image must
// outlive the presents made while the hook is set. Empty pixels mean nothing has been kept yet,
// which is why the image is reset first.
void KeepFirstFrame(Image& frame) {
  frame = Image{};
  firstFrame = &frame;
  SetPresentHook([](const Image& presented) {
    if (firstFrame->pixels.empty()) *firstFrame = presented;
  });
}

// A one-line question: the text at y 200, the buttons from y 216, the frame
// down to y 240. Yes spans x 144 to 192, No 216 to 264.
constexpr int kButtonsY = 224, kYesX = 168, kNoX = 240;

TEST_F(MessagesTest, TheQuestionIsDrawnInAPanelOverTheScreen) {
  FillWithPattern();
  // One pixel below the frame's last row at y 240, where the pattern must still show.
  const uint32_t below = Pixel(204, 241);
  Image first;
  KeepFirstFrame(first);
  QueueKey("N");
  EXPECT_EQ(Confirm("Really exit game?", 0), 0);
  // Confirm has already put the old screen back, so the kept frame is copied onto the canvas for
  // the probes below.
  Canvas() = first;
  EXPECT_EQ(Pixel(kPanelLeft, kPanelTop), kSlate);
  EXPECT_EQ(Pixel(kPanelRight, 240), kSlate);
  EXPECT_EQ(Pixel(kPanelLeft + 1, kPanelTop + 1), kBlack);
  EXPECT_EQ(Pixel(204, 241), below) << "the panel ends with its frame";
  EXPECT_TRUE(ShowsText("confirm", kPanelTextX, kPanelTitleY, kYellow, kBlack));
  EXPECT_TRUE(ShowsText("Really exit game?", kPanelTextX, kPanelFirstLineY, kForeground, kBlack));
  EXPECT_EQ(Pixel(150, 218), kDimGrey) << "the Yes button's face";
  EXPECT_EQ(Pixel(222, 218), kDimGrey) << "the No button's face";
  EXPECT_TRUE(TextShownAt("Y", 158, 221, kYellow)) << "its key, marked as on the play buttons";
  EXPECT_TRUE(TextShownAt("N", 233, 221, kYellow));
}

TEST_F(MessagesTest, EveryAnswerByKeyAndByClick) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;
    int clickX;  // 0: no click
    int answer;
  };
  const Case cases[] = {
      {"Enter", {kKeyEnter}, 0, 1},   {"Y", {"Y"}, 0, 1},           {"y", {"y"}, 0, 1},
      {"Esc", {kKeyEsc}, 0, 0},       {"N", {"N"}, 0, 0},           {"n", {"n"}, 0, 0},
      {"click on Yes", {}, kYesX, 1}, {"click on No", {}, kNoX, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartCase();
    for (const std::string& key : c.keys) QueueKey(key);
    if (c.clickX != 0) QueueClick(c.clickX, kButtonsY);
    QueueKey("typed while asked");  // thrown away after the answer
    EXPECT_EQ(Confirm("Replay current game?", 0), c.answer);
    EXPECT_EQ(QueuedKeysLeft(), 0);
    ASSERT_EQ(PanelsSeen().size(), 1u);
    EXPECT_EQ(PanelsSeen()[0].title, "confirm");
    EXPECT_EQ(PanelsSeen()[0].text, "Replay current game?");
  }
}

TEST_F(MessagesTest, OtherKeysAndClicksOffTheButtonsAnswerNothing) {
  // Pass by pass: a click off the panel, a click on the panel off its
  // buttons, a press on Yes let go on No, the pointer at rest; only then N.
  // An answer taken early would leave mouse states unread.
  QueueClick(100, 300);
  QueueClick(204, 190);
  // Press and release must fall on the same button: this pair touches both Yes and No, yet answers
  // neither.
  QueueMouse(kYesX, kButtonsY, kLeftButton);
  QueueMouse(kNoX, kButtonsY, 0);
  QueueMouse(380, 300, 0);
  // One key a pass, with "" for a pass without one. The two clicks are two mouse states each, and
  // with the three single states that makes seven, matching the seven keys, so N is read in the
  // pass that takes the last mouse state.
  for (const std::string& key : {std::string("Q"), std::string(" "), std::string("x"), kKeyUp, std::string(""),
                                 std::string(""), std::string("N")}) {
    QueueKey(key);
  }
  EXPECT_EQ(Confirm("Really exit game?", 0), 0);
  EXPECT_EQ(QueuedMiceLeft(), 0);
}

TEST_F(MessagesTest, TheScreenUnderTheQuestionIsPutBackExactly) {
  const std::vector<uint32_t> before = FillWithPattern();
  QueueKey(kKeyEsc);
  EXPECT_EQ(Confirm("Really quit game and return to main menu?", 0), 0);
  EXPECT_EQ(PanelsSeen().size(), 1u) << "the panel was shown";
  EXPECT_TRUE(Canvas().pixels == before);
  EXPECT_TRUE(PresentedFrame().pixels == before) << "and the restored screen presented";
}

TEST_F(MessagesTest, ConfirmWithSkipAnswersYesWithoutAsking) {
  EXPECT_EQ(Confirm("Replay current game?", 1), 1);
  EXPECT_EQ(PresentCount(), 0);
  EXPECT_TRUE(PanelsSeen().empty());
}

// Each text line beyond the first moves the button and the frame's bottom down 12 pixels. At 21
// lines the button's middle is 224 + 20 * 12 = 464 and the bottom 240 + 20 * 12 = 480, so the rest
// of the 200 words must be dropped.
TEST_F(MessagesTest, ANoticeTooLongForTheWindowIsCutSoItsButtonStaysReachable) {
  std::string text;
  for (int i = 0; i < 200; ++i) text += "word ";
  Image first;
  KeepFirstFrame(first);
  QueueClick(204, 464);                                                                      // on OK, 21 lines down
  for (const std::string& key : {std::string(""), std::string(""), kKeyEsc}) QueueKey(key);  // should the click miss
  ShowNotice("Long", text);
  EXPECT_EQ(QueuedMiceLeft(), 0);
  Canvas() = first;
  EXPECT_EQ(Pixel(185, 458), kDimGrey) << "the OK button's face";
  EXPECT_EQ(Pixel(kPanelRight, 480), kSlate) << "the frame's bottom, inside the window";
}

using MessagesDeathTest = MessagesTest;

TEST_F(MessagesDeathTest, ACloseRequestDuringTheQuestionEndsTheGameSaved) {
  // Made before EXPECT_EXIT, whose statement runs in a child process: the files it saves are found
  // on disk here, but nothing it changes in memory is.
  MakeTempProgramFolder("question_close");
  EXPECT_EXIT(
      {
        QueueKey("x");
        QueueKey(kKeyClose);
        Confirm("Really exit game?", 0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_TRUE(FileExists(JoinPath(DataFolder(), "DGDP.dat")));
  EXPECT_TRUE(FileExists(JoinPath(DataFolder(), "DGDG.dat")));
}

TEST_F(MessagesTest, TheNoticeWrapsItsTextAndClosesOnlyOnItsOwnInput) {
  const std::string text = "The game could not be saved: the Data folder is read-only.";
  struct Case {
    const char* name;
    std::string key;
    bool click;
  };
  // The text takes two lines, so the OK button (x 180 to 228) sits at y 228.
  const Case cases[] = {
      {"click on OK", "", true}, {"Enter", kKeyEnter, false}, {"Esc", kKeyEsc, false}, {"close", kKeyClose, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartCase();
    const std::vector<uint32_t> before = FillWithPattern();
    Image first;
    KeepFirstFrame(first);
    // Ignored first: Y, N, Q and a click on the text.
    QueueClick(204, 205);
    // Y and N answer a question but mean nothing to a notice.
    for (const char* key : {"Y", "N", "Q"}) QueueKey(key);
    if (c.click) QueueClick(204, 236);
    // The click case has an empty key here, giving four keys for the four states of its two
    // clicks; the release on OK comes in the fourth pass.
    QueueKey(c.key);
    ShowNotice("Not saved", text);
    EXPECT_EQ(QueuedMiceLeft(), 0);
    EXPECT_EQ(QueuedKeysLeft(), 0);
    EXPECT_TRUE(Canvas().pixels == before) << "the screen under it is back";
    Canvas() = first;
    EXPECT_TRUE(ShowsText("Not saved", kPanelTextX, kPanelTitleY, kYellow, kBlack));
    EXPECT_TRUE(ShowsText("The game could not be saved: the", kPanelTextX, kPanelFirstLineY, kForeground, kBlack));
    EXPECT_TRUE(
        ShowsText("Data folder is read-only.", kPanelTextX, kPanelFirstLineY + kPanelLineStep, kForeground, kBlack));
    EXPECT_EQ(Pixel(185, 230), kDimGrey) << "the OK button's face";
    EXPECT_TRUE(TextShownAt("OK", 197, 233, kButtonFrame));
    // One extra line of text puts the bottom at 240 + 12 = 252.
    EXPECT_EQ(Pixel(kPanelRight, 252), kSlate) << "the frame grew with the text";
  }
}

TEST_F(MessagesTest, WaitEndsOnAnyKeyWhenNoKeyIsGiven) {
  QueueKey("z");
  QueueKey("left for the caller");
  // An empty key name accepts whichever key comes first, and just that one is taken from the
  // queue.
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
    // Takes "after" out, or it would be the first key of the next round and spoil its count.
    ReadKey();
  }
}

TEST_F(MessagesTest, AClickEndsTheWaitOnlyAtItsRelease) {
  QueueMouse(100, 100, kLeftButton);
  QueueMouse(100, 100, kLeftButton);
  // The pointer moves while the button is down, which neither ends the wait nor cancels the click.
  QueueMouse(120, 100, kLeftButton);
  QueueMouse(120, 100, 0);
  QueueKey("after");
  WaitForContinue(" ");
  EXPECT_EQ(QueuedMiceLeft(), 0) << "the whole click is consumed";
  EXPECT_EQ(QueuedKeysLeft(), 1) << "the wait ended at the release, before reading keys";
}

TEST_F(MessagesTest, ACloseRequestEndsTheWaitWhileTheButtonIsHeld) {
  QueueMouse(100, 100, kLeftButton);  // held from now on
  // No release is ever queued, so a wait that looked for nothing but the release would miss this
  // request.
  QueueKeyAt(2000, kKeyClose);
  WaitForContinue(" ");
  EXPECT_EQ(VirtualMs(), 2000u);
}

TEST_F(MessagesTest, WaitWithNoKeyEndsAfterFifteenSeconds) {
  uint64_t start = VirtualMs();
  WaitForContinue("");
  // The limit must be passed, not just reached, and the wait has to end within two milliseconds of
  // it.
  EXPECT_GT(VirtualMs() - start, 15000u);
  EXPECT_LE(VirtualMs() - start, 15002u);
}

TEST_F(MessagesTest, APointerOutsideTheWindowDoesNotEndTheWait) {
  // All buttons are down, but at a position off the window, so this must not count as a click.
  QueueMouse(-1, -1, kAllButtons);
  uint64_t start = VirtualMs();
  WaitForContinue("");
  EXPECT_GT(VirtualMs() - start, 15000u) << "only the time limit ended it";
}

}  // namespace
