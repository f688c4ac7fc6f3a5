/*
 * Checks the shared `buttons` table and the routines that draw, erase, show and centre its
 * entries. The first two tests read the stored values: geometry, captions and flags, then the even
 * spacing of the bottom row. The drawing tests put one entry on the screen and read pixels or text
 * back, so their expected coordinates follow from the table's numbers. A change of position or
 * caption there means working those coordinates out again.
 */
#include <string>

#include "pixel_probe.h"
#include "view/buttons.h"
#include "view/screen.h"
#include "test_support.h"

namespace {

using ButtonsTest = GameTest;

TEST_F(ButtonsTest, StartUpGeometryCaptionsAndFlags) {
  // One expected entry. `id` is the index into `buttons`, and the other fields are compared one by
  // one with the entry found there.
  struct Row {
    int id, kind, left, top, width, height, cellWidth, cellHeight, style;
    const char* caption;
    bool hidden, hotKey;
  };
  const Row rows[] = {
      {Target::BoardGrid, 1, 8, 40, 224, 224, 32, 32, 2, "", false, false},
      {Target::StatsGrid, 2, 244, 40, 32, 288, 32, 32, 2, "", false, false},
      {Target::GameList, 0, 260, 8, 140, 70, 140, 10, 1, "", false, false},
      {Target::ModeChoice, 0, 8, 8, 156, 16, 78, 16, 1, "", false, false},
      {Target::Done, 0, 168, 264, 48, 16, 48, 16, 1, "", false, false},
      {Target::Second, 0, 104, 264, 48, 16, 48, 16, 1, "", false, false},
      {Target::Scores, 0, 271, 464, 63, 16, 63, 16, 1, "Scores ", false, true},
      {Target::New, 0, 7, 464, 63, 16, 63, 16, 1, "New", false, true},
      {Target::Exit, 0, 337, 464, 63, 16, 63, 16, 1, "Exit", false, true},
      {Target::Replay, 0, 73, 464, 63, 16, 63, 16, 1, "Replay ", false, true},
      {Target::Help, 0, 205, 464, 63, 16, 63, 16, 1, "Help", false, true},
      {Target::TopicList, 0, 5, 20, 83, 144, 85, 16, 1, "", false, false},
      {Target::NextPage, 0, 0, 0, 64, 16, 64, 16, 1, "Next >", false, false},
      {Target::PrevPage, 0, 0, 0, 64, 16, 64, 16, 1, "< Prev", false, false},
      {Target::SpeedUp, 0, 252, 124, 16, 16, 16, 16, 1, "+", false, false},
      {Target::SpeedDown, 0, 140, 124, 16, 16, 16, 16, 1, "-", false, false},
      {Target::Prefs, 0, 139, 464, 63, 16, 63, 16, 1, "Prefs", false, true},
      {Target::Continue, 0, 150, 240, 74, 16, 74, 16, 1, "Continue", true, false},
      {21, 0, 16, 48, 32, 32, 32, 32, 1, "+", false, false},
      {29, 0, 16, 328, 32, 32, 32, 32, 1, "+", false, false},
      {30, 0, 98, 174, 52, 16, 52, 16, 1, "on/off", false, false},
      {35, 0, 98, 269, 52, 16, 52, 16, 1, "on/off", false, false},
      {36, 0, 98, 306, 52, 16, 52, 16, 1, "on/off", false, false},
  };
  for (const Row& r : rows) {
    const Button& b = buttons[r.id];
    // The checks below are shared by all rows, so the trace is what tells a failing row from the
    // others.
    SCOPED_TRACE("TargetId " + std::to_string(r.id));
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
    // No column in the table: every listed button must start with -1 here.
    EXPECT_EQ(b.hoverCol, -1);
  }
}

// New spans 7 to 7 + 63 = 70 and Replay starts at 73, which gives the gap of 3. The last button
// ends at x 400 and y 480.
TEST_F(ButtonsTest, PlayButtonsRunFromExitLeftwardsThreePixelsApart) {
  const int order[] = {Target::New, Target::Replay, Target::Prefs, Target::Help, Target::Scores, Target::Exit};
  for (int i = 0; i + 1 < 6; ++i) {
    const Button& b = buttons[order[i]];
    EXPECT_EQ(buttons[order[i + 1]].left - (b.left + b.width), 3) << "after button " << order[i];
  }
  EXPECT_EQ(buttons[Target::Exit].left + buttons[Target::Exit].width, 400);
  EXPECT_EQ(buttons[Target::Exit].top + buttons[Target::Exit].height, 480);
}

// The caption is centred at 3.5 pixels a character, though glyphs stand 8 apart: 7 + 31.5 - 10.5 =
// 28, then 36 for the rest. Vertically, 464 + 8 - 3 = 469.
TEST_F(ButtonsTest, NewCaptionAt28_469WithItsHotKeyLetterInYellow) {
  DrawButton(buttons[Target::New]);
  EXPECT_TRUE(TextShownAt("N", 28, 469, kYellow));
  EXPECT_TRUE(TextShownAt("ew", 36, 469, kButtonFrame));
}

// Four characters take 14 off the middle: 337 + 31.5 - 14 = 354.5, which must land on 354.
TEST_F(ButtonsTest, ExitCaptionRoundsFrom354AndAHalfTo354) {
  DrawButton(buttons[Target::Exit]);
  EXPECT_TRUE(TextShownAt("E", 354, 469, kYellow));
  EXPECT_TRUE(TextShownAt("xit", 362, 469, kButtonFrame));
}

// The frame includes its far corner, left + width and top + height, so it reaches (268, 480). The
// shadow lies one pixel beyond, at x 269 and y 481.
TEST_F(ButtonsTest, FaceFrameAndShadow) {
  ClearScreen();
  const Button& b = buttons[Target::Help];  // 205, 464, 63 x 16
  DrawButton(b);
  EXPECT_EQ(Pixel(205, 464), kButtonFrame);
  EXPECT_EQ(Pixel(268, 480), kButtonFrame);
  EXPECT_EQ(Pixel(269, 470), kBlack) << "shadow on the right";
  EXPECT_EQ(Pixel(230, 481), kBlack) << "shadow below";
  EXPECT_EQ(Pixel(206, 465), kDimGrey);
  EXPECT_EQ(Pixel(270, 470), kBackground);
}

TEST_F(ButtonsTest, EraseTakesTheShadowToo) {
  const Button& b = buttons[Target::Help];
  DrawButton(b);
  EraseButton(b);
  // Both ends count: 269 - 205 + 1 = 65 columns and 481 - 464 + 1 = 18 rows, one more each way
  // than the frame covers.
  EXPECT_EQ(CountColour(205, 464, 269, 481, kBackground), 65 * 18);
}

TEST_F(ButtonsTest, ShowButtonClearsHiddenAndKeepsTheCaptionWhenGivenNone) {
  Button& b = buttons[Target::Continue];
  ShowButton(b, "");
  EXPECT_FALSE(b.hidden);
  EXPECT_EQ(b.caption, "Continue");
  ShowButton(b, "Next");
  EXPECT_EQ(b.caption, "Next");
}

// Continue starts out hidden, yet `DrawButton` paints it, so the flag has to be checked by whoever
// calls it.
TEST_F(ButtonsTest, AHiddenButtonIsStillDrawnWhenAsked) {
  ClearScreen();
  DrawButton(buttons[Target::Continue]);
  EXPECT_EQ(Pixel(150, 240), kButtonFrame);
  // 150 + 37 - 28 = 159, 240 + 8 - 3 = 245; no hot key.
  EXPECT_TRUE(TextShownAt("Continue", 159, 245, kButtonFrame));
}

// Left and width are added before halving: (7 + 63) / 2 = 35, (337 + 63) / 2 = 200 and (8 + 224) /
// 2 = 116.
TEST_F(ButtonsTest, CentreXIsHalfOfLeftPlusWidthRoundedDown) {
  EXPECT_EQ(CentreX(buttons[Target::New]), 35);
  EXPECT_EQ(CentreX(buttons[Target::Exit]), 200);
  EXPECT_EQ(CentreX(buttons[Target::BoardGrid]), 116);
}

}  // namespace
