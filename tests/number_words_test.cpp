// The play screen's numbers described when hovered: the day, the columns'
// counts, the mode indicator and the chances of the square just left.
#include "play/number_words.h"

#include <functional>
#include <string>
#include <vector>

#include "pixel_probe.h"
#include "platform/headless/headless.h"
#include "play/banners.h"
#include "play/board_view.h"
#include "play/mouse.h"
#include "play/targeting.h"
#include "rules/catalogue.h"
#include "rules/game_state.h"
#include "scenarios/tables.h"
#include "test_support.h"
#include "ui/play_state.h"

namespace {

// Easy columns (40 squares long) of Skeletons, three squares into their decks.
class NumberWordsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    DrawBoard();
  }
  // Kept apart from SetUp so that the table test can build the same board again for every case.
  static void DrawBoard() {
    game.campaignIndex = -1;
    game.scenarioIndex = 1;
    FillColumns(Loc::Easy, Enc::Skeleton, 3);
    prefs.currentScreen = Screen::Play;
    RedrawPlayScreen();
  }
};

// Polls with no button down, so the pointer only hovers and no press can start.
void HoverAt(int x, int y) {
  QueueMouse(x, y, 0);
  PollMouse();
}

// Reads the panel's first line as text. 48 cells of 8 pixels from x = 15 end at x = 398, just
// inside the panel. An empty line reads as "", and a cell that matches no glyph exactly ends the
// text with kUnreadable, so stray pixels fail a comparison.
std::string StripLine() { return ReadText(15, 406, 48, kForeground, kBlack); }

constexpr int kDayX = 330, kDayY = 20;
// A column is 32 pixels wide from x = 8, and the 10 moves the point well inside it: CountX(2) = 8
// + 64 + 10 = 82.
int CountX(int col) { return 8 + 32 * col + 10; }
constexpr int kCountY = 30;
constexpr int kIndicatorX = 215, kIndicatorY = 290;
// Over a chance's number, and over the bomb's icon.
int ChanceX(int i) { return 143 + 32 * i + 10; }
constexpr int kChanceY = 408, kBombX = 271 + 16, kBombY = 430;

// The expected numbers follow from the arranged state. The day is moveCount / 4 + 1 in whole
// numbers: 45 gives 12, 3 gives 1 and 4 gives 2. A count is the column's 40 squares less those
// drawn: 40 - 3 = 37 and 40 - 39 = 1.
TEST_F(NumberWordsTest, EachNumberSaysWhatItCounts) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    int x, y;
    std::string words;
  };
  // The chances and the bomb speak about the square hovered before them, so those cases visit a
  // square first.
  auto fromSquare = [](int col, int row) { HoverAt(SquareCentreX(col), SquareCentreY(row)); };
  const Case cases[] = {
      {"day", [] { game.moveCount = 45; }, kDayX, kDayY, "Day 12: a day passes every 4 moves."},
      {"last move of day 1", [] { game.moveCount = 3; }, kDayX, kDayY, "Day 1: a day passes every 4 moves."},
      {"first move of day 2", [] { game.moveCount = 4; }, 308, 7, "Day 2: a day passes every 4 moves."},
      {"count", [] {}, CountX(2), kCountY, "Squares left to come in this column: 37."},
      {"count of a column further on", [] { game.columns[6].drawnCount = 39; }, CountX(6), kCountY,
       "Squares left to come in this column: 1."},
      {"finished column", [] { game.columns[4].columnFlags |= kColumnFinished; }, CountX(4), kCountY,
       "This column is finished."},
      {"normal mode", [] {}, kIndicatorX, kIndicatorY, "Normal mode: click a bottom square to meet it."},
      {"lightning mode", [] { play.mode = Mode::Lightning; }, kIndicatorX, kIndicatorY,
       "Lightning mode: click a column; Esc cancels."},
      {"bomb mode", [] { play.mode = Mode::Bomb; }, kIndicatorX, kIndicatorY,
       "Bomb mode: click a square to aim; Esc cancels."},
      {"hand mode", [] { play.mode = Mode::Hand; }, kIndicatorX, kIndicatorY,
       "Hand mode: click a square to meet; Esc cancels."},
      // A Skeleton: shield 50, sun 16, lightning 50.
      {"shield chance with a boost",
       [&] {
         // The boost is added to the spell's own chance: 50 + 10 = 60.
         game.skills[Skill::ShieldBoost] = 10;
         fromSquare(1, 6);
       },
       ChanceX(0), kChanceY, "Shield spell: 60% to clear it (boost +10)."},
      {"sun chance", [&] { fromSquare(1, 6); }, ChanceX(1), kChanceY, "Sun spell: 16% chance to clear it."},
      {"lightning chance on its icon",
       [&] {
         // The sum is shown uncapped: 50 + 70 = 120.
         game.skills[Skill::LightningBoost] = 70;
         fromSquare(3, 2);
       },
       ChanceX(2), 440, "Lightning bolt: 120% to clear it (boost +70)."},
      {"a chance no spell has",
       [&] {
         // The square is changed before it is hovered, so the description and the chances are
         // those of Gold, not of the Skeleton dealt there.
         game.columns[0].squares[6] = Enc::Gold;
         fromSquare(0, 6);
       },
       ChanceX(2), kChanceY, "Lightning bolt: never touches this square."},
      {"bomb", [&] { fromSquare(5, 6); }, kBombX, kBombY, "Bomb: 100% aimed here, 75% beside, 50% corner."},
      {"bomb on Empty",
       [&] {
         game.columns[5].squares[6] = Enc::Empty;
         fromSquare(5, 6);
       },
       kBombX, kBombY, "Bomb: cannot harm this square."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartCase();
    DrawBoard();
    // Runs after DrawBoard, which would otherwise overwrite the squares and counts a case sets.
    c.arrange();
    HoverAt(c.x, c.y);
    EXPECT_EQ(StripLine(), c.words);
    EXPECT_LE(c.words.size(), 48u) << "the line stays inside the panel";
  }
}

TEST_F(NumberWordsTest, NothingNewHoveredLeavesEveryPixel) {
  // Taken before any hover. The last two points in the list are a chance and the bomb, which have
  // nothing to say until a square has been described.
  const std::vector<uint32_t> before = Canvas().pixels;
  for (auto [x, y] : {std::pair{100, 360}, {20, 12}, {250, 20}, {300, 300}, {ChanceX(0), kChanceY}, {kBombX, kBombY}}) {
    HoverAt(x, y);
    EXPECT_EQ(Canvas().pixels, before) << "at " << x << "," << y << ": no square was described before";
  }
  // A square hovered and left leaves the empty panel, as it always has; the
  // day's words come and go on it.
  HoverAt(SquareCentreX(0), SquareCentreY(6));
  HoverAt(100, 360);
  // The reference is taken after a square was hovered and left, because that already changes the
  // panel; comparing with the untouched screen would fail for that reason alone.
  const std::vector<uint32_t> emptyPanel = Canvas().pixels;
  const std::vector<uint32_t> day = Region(308, 7, 64, 32);
  HoverAt(kDayX, kDayY);
  EXPECT_NE(Region(308, 7, 64, 32), day) << "lit as a hovered square is";
  HoverAt(100, 360);
  EXPECT_EQ(Canvas().pixels, emptyPanel) << "leaving the day clears its words";
}

TEST_F(NumberWordsTest, ChancesAnswerOnlyForTheSquareJustLeft) {
  HoverAt(SquareCentreX(1), SquareCentreY(6));
  // Going over a spot that describes nothing clears the panel but does not forget the square, so
  // the chance hovered next can still answer for it.
  HoverAt(100, 360);  // across the log: the panel clears as before
  HoverAt(ChanceX(1), kChanceY);
  EXPECT_EQ(StripLine(), "Sun spell: 16% chance to clear it.");
  EXPECT_EQ(Pixel(15 + 16, 416 + 16), Pixel(SquareCentreX(1), SquareCentreY(6))) << "the square's picture stays";
  HoverAt(ChanceX(0), kChanceY);
  EXPECT_EQ(StripLine(), "Shield spell: 50% chance to clear it.") << "from one chance to the next";

  // The square has since come to lie past its column's end: it has no chances.
  HoverAt(SquareCentreX(4), SquareCentreY(6));
  HoverAt(100, 360);
  // All 40 squares are now drawn. The column is not redrawn, so a pixel that changes below can
  // only come from the hover, which has to judge the square by the column's present state.
  game.columns[4].drawnCount = 40;
  const std::vector<uint32_t> pastEnd = Canvas().pixels;
  HoverAt(ChanceX(1), kChanceY);
  EXPECT_EQ(Canvas().pixels, pastEnd);

  // A stat described since: its chances are gone with it.
  HoverAt(260, 40 + 16);
  HoverAt(100, 360);
  const std::vector<uint32_t> before = Canvas().pixels;
  HoverAt(ChanceX(1), kChanceY);
  EXPECT_EQ(Canvas().pixels, before);
}

// The pointer goes from a number to a square with no empty spot between. The number's words must
// be cleared before the square is described, or the clearing would wipe the new description.
TEST_F(NumberWordsTest, SquareHoveredStraightFromACountKeepsItsDescription) {
  HoverAt(CountX(0), kCountY);
  ASSERT_EQ(StripLine(), "Squares left to come in this column: 37.");
  HoverAt(CountX(0), SquareCentreY(0));
  EXPECT_EQ(StripLine(), "Skeleton        50% 16% 50%");
  HoverAt(kIndicatorX, kIndicatorY);
  // Column 6 follows from (215 - 8) / 32 = 6 in whole numbers.
  HoverAt(kIndicatorX, SquareCentreY(6));
  EXPECT_EQ(StripLine(), "Skeleton        50% 16% 50%") << "from the indicator up onto column 6";
}

TEST_F(NumberWordsTest, AMoveUnderARestingPointerIsToldAnew) {
  AllowFreeRolls(5);
  game.columns[1].squares[6] = Enc::Empty;
  HoverAt(CountX(1), kCountY);
  ASSERT_EQ(StripLine(), "Squares left to come in this column: 37.");
  ASSERT_TRUE(ClickSquare(1, 6));  // as the 2 key does, the pointer left where it was
  // The pointer has not moved, yet the words must change: the move took drawnCount from 3 to 4,
  // and 40 - 4 = 36.
  HoverAt(CountX(1), kCountY);
  EXPECT_EQ(StripLine(), "Squares left to come in this column: 36.");

  // A move elsewhere: the count is lit once again, not twice over.
  HoverAt(CountX(3), kCountY);
  // The lit count is kept and compared after a move in another column. A highlight laid over one
  // still standing would give other pixels here.
  const std::vector<uint32_t> lit = Region(8 + 32 * 3, 28, 32, 10);
  game.columns[5].squares[6] = Enc::Empty;
  ASSERT_TRUE(ClickSquare(5, 6));
  HoverAt(CountX(3), kCountY);
  EXPECT_EQ(Region(8 + 32 * 3, 28, 32, 10), lit);
}

TEST_F(NumberWordsTest, AWonScenariosBannerOverTheCountsIsLeftWhole) {
  HoverAt(CountX(2), kCountY);
  ruleState.scenarioOver = true;
  ShowScore();
  // The strip is 7 columns of 32 pixels wide, 224 in all, and covers the row of counts. Ending the
  // hover on column 2 must not draw its count back over the banner, yet the hovered number has to
  // be forgotten.
  const std::vector<uint32_t> banner = Region(8, 27, 224, 12);
  ClearHover();
  EXPECT_EQ(Region(8, 27, 224, 12), banner);
  EXPECT_EQ(HoveredNumber().spot, NumberSpot::None);
}

}  // namespace
