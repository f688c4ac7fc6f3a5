/*
 * Sets up game state, calls the view functions that draw the play screen or one part of it, and
 * then reads colours and text back from the screen. The fixture gives each tile its own colour, so
 * a probe tells which layer ended up on top. Expected positions follow from a few grids: board
 * squares of 32 pixels from (8, 40), stat rows of 32 pixels from y 40, and power areas 64 pixels
 * wide from (8, 280). Where a visible Hypno Eye casts a beam, the roll for the beam's end must be
 * queued before the draw.
 */
#include "play/board_view.h"

#include <string>
#include <vector>

#include "pixel_probe.h"
#include "platform/headless/headless.h"
#include "play/effects.h"
#include "rules/catalogue.h"
#include "rules/game_state.h"
#include "rules/tile_numbers.h"
#include "scenarios/tables.h"
#include "test_support.h"
#include "ui/messages.h"
#include "ui/play_state.h"
#include "view/buttons.h"
#include "view/screen.h"

namespace {

constexpr uint32_t kEasyGround = 0xFF103010;   // Tiles::DungeonFloor, the Easy location's background
constexpr uint32_t kGoldMark = 0xFFD0A000;     // Tiles::Gold
constexpr uint32_t kEyeMark = 0xFF8000FF;      // Tiles::HypnoEye
constexpr uint32_t kEmptyMark = 0xFF202020;    // Tiles::Empty
constexpr uint32_t kBlockedMark = 0xFF404040;  // Tiles::Blocked

// A board of seven Easy columns of Gold, single scenario, with painted tiles
// so every layer can be told apart.
class BoardViewTest : public PaintedTilesTest<> {
 protected:
  void SetUp() override {
    PaintedTilesTest::SetUp();
    // The floor fills its whole tile, while the marks leave the corners free, so a square's corner
    // shows the ground and its middle shows what stands on it.
    PaintTile(Tiles::DungeonFloor, kEasyGround);
    PaintMark(Tiles::Gold, kGoldMark);
    PaintMark(Tiles::HypnoEye, kEyeMark);
    PaintMark(Tiles::Empty, kEmptyMark);
    PaintMark(Tiles::Blocked, kBlockedMark);
    // With -1 there is no campaign, and the title is the bare scenario name, "Easy".
    game.campaignIndex = -1;
    game.scenarioIndex = 1;  // Easy
    FillColumns(Loc::Easy, Enc::Gold, 0);
    // Any count but 0 will do here; the test of the first move hint sets 0 itself.
    game.moveCount = 5;
  }
};

// The present count may rise by one only, so the player never sees a half-drawn screen. Seven
// squares of 32 pixels fill x 8 to 231 and y 40 to 263, which puts the white frame at 7 and 232
// across and at 39 and 264 down.
TEST_F(BoardViewTest, FullRedrawIsOneFrameWithTheWhiteBoardFrame) {
  int before = PresentCount();
  RedrawPlayScreen();
  EXPECT_EQ(PresentCount(), before + 1);
  // The four corners, then a point on the top edge and one on the left edge.
  for (auto [x, y] : {std::pair{7, 39}, {232, 264}, {7, 264}, {232, 39}, {120, 39}, {7, 150}}) {
    EXPECT_EQ(Pixel(x, y), kWhite) << x << "," << y;
  }
  // One pixel outside the corner and one inside it: together they prove the frame is a single
  // pixel thick.
  EXPECT_EQ(Pixel(6, 38), kBackground);
  EXPECT_EQ(Pixel(8, 40), kEasyGround);
  EXPECT_EQ(SquareMiddle(6, 6), kGoldMark);
  EXPECT_TRUE(TextShownAt("Easy", 8, 10, kWhite));
  // The hot key letter is the caption's first. With glyphs 7 pixels wide, "New" starts at 7 + 31 -
  // 10 = 28 and "Exit" at 337 + 31 - 14 = 354.
  EXPECT_TRUE(TextShownAt("N", 28, 469, kYellow)) << "the play buttons are drawn";
  EXPECT_TRUE(TextShownAt("E", 354, 469, kYellow));
  EXPECT_EQ(Pixel(398, 39), kWhite) << "stats area frame";
  EXPECT_EQ(Pixel(300, 38), kBackground);
  // Stat tiles cover x 244 to 275, so their frame falls on 276; 277 stays black, and the count
  // boxes begin at 278.
  EXPECT_EQ(Pixel(276, 100), kForeground) << "frame around the stat tiles";
  EXPECT_EQ(Pixel(277, 100), kBlack);
  EXPECT_EQ(Pixel(244, 41), kDimGrey) << "stat tile backing";
  EXPECT_EQ(Pixel(279, 41), kSlate) << "count box in the normal colour";
}

TEST_F(BoardViewTest, CampaignTitleAndTheFirstMoveHint) {
  game.campaignIndex = 1;  // Back and Forth, 4 scenarios
  // Steps count from 0, so step 1 is shown as 2 of 4.
  game.campaignStep = 1;
  game.scenarioIndex = 2;
  game.moveCount = 0;
  RedrawPlayScreen();
  EXPECT_TRUE(TextShownAt("Back and Forth (2/4) - Ruins", 8, 10, kWhite));
  EXPECT_EQ(play.log.lines[0], "Click on the bottom row of the map grid above.");
  EXPECT_TRUE(play.messageShown);
}

TEST_F(BoardViewTest, GoldTileComesFromTheScenariosPermissions) {
  EXPECT_EQ(GoldTileFor(4), 75);  // Magic Portals: training and trading
  EXPECT_EQ(GoldTileFor(1), 74);  // Easy: training only
  // The fixture starts on Easy, so the redraw has to bring the shared goldTile up to date for the
  // new scenario.
  game.scenarioIndex = 4;
  RedrawPlayScreen();
  EXPECT_EQ(goldTile, 75);
  EXPECT_EQ(StatTile(Stat::Gold), 75);
}

// The box colour decides the text colour: black on yellow, the foreground colour on the other two.
// Two opposite corners pin the box to 48 by 32 pixels, x 278 to 325.
TEST_F(BoardViewTest, StatCountBoxesInNormalRaisedAndLoweredColours) {
  struct Case {
    uint32_t box, text;
  };
  const Case cases[] = {{kSlate, kForeground}, {kYellow, kBlack}, {kDarkBox, kForeground}};
  game.stats[Stat::Shields] = 12;
  for (const Case& c : cases) {
    DrawStatCount(Stat::Shields, c.box);
    int y = 40 + 32 * Stat::Shields;
    EXPECT_EQ(Pixel(278, y), c.box);
    EXPECT_EQ(Pixel(325, y + 31), c.box);
    EXPECT_TRUE(TextShownAt("12", 288, y + 12, c.text)) << std::hex << c.box;
  }
  game.stats[Stat::Health] = -3;
  DrawStatCount(Stat::Health, kSlate);
  // Counts are left-aligned at x 288, and a minus sign takes the first place.
  EXPECT_TRUE(TextShownAt("-3", 288, 52 + 32 * Stat::Health, kForeground));
}

TEST_F(BoardViewTest, ChangedCountsShowWhichWayTheMoveWent) {
  ChangeStat(Stat::Keys, 2);
  ChangeStat(Stat::Keys, -2);  // net 0 still counts as raised
  // Torches go from 0 to -1, a net loss, so their box at 40 + 32 = 72 turns dark.
  ChangeStat(Stat::Torches, -1);
  EXPECT_EQ(Pixel(278, 40), kYellow);
  EXPECT_TRUE(TextShownAt("0", 288, 52, kBlack));
  EXPECT_EQ(Pixel(278, 72), kDarkBox);
  EXPECT_TRUE(TextShownAt("-1", 288, 84, kForeground));
}

// Length of the black part of a power's timer bar, measured along a single pixel row (y 308) over
// the bar's 32 pixels.
int BlackInTimerBar(int p) {
  int x = 8 + 64 * p;
  return CountColour(x, 280 + 28, x + 31, 280 + 28, kBlack);
}

TEST_F(BoardViewTest, PowerTimerBarAndNumber) {
  struct Case {
    int turns, black;
  };
  // Each turn is worth 2 black pixels, up to 31: 15 turns give 30, while 16 would give 32 and is
  // cut to 31. The leftmost pixel therefore stays slate however long the power lasts. The number
  // beside the bar is not cut, so 20 turns still read "20".
  for (const Case& c : {Case{20, 31}, Case{16, 31}, Case{15, 30}, Case{3, 6}, Case{1, 2}}) {
    game.powers[Power::Stasis] = c.turns;
    DrawPower(Power::Stasis, true);
    EXPECT_EQ(BlackInTimerBar(Power::Stasis), c.black) << c.turns << " turns";
    int x = 8 + 64 * Power::Stasis;
    EXPECT_EQ(Pixel(x + 31, 306), kBlack) << "the black part is at the right end";
    EXPECT_EQ(Pixel(x, 306), kSlate);
    EXPECT_TRUE(TextShownAt(std::to_string(c.turns), x + 34, 292, kForeground));
  }
}

TEST_F(BoardViewTest, APowerAtZeroErasesItsWholeArea) {
  // Red beforehand tells erased pixels from untouched ones; the first pixel of the next power's
  // area must stay red.
  FillScreen(kRed);
  game.powers[Power::Deflection] = 0;
  DrawPower(Power::Deflection, true);
  int x = 8 + 64 * Power::Deflection;
  EXPECT_EQ(CountColour(x, 280, x + 63, 311, kBackground), 64 * 32);
  EXPECT_EQ(Pixel(x + 64, 280), kRed);
}

TEST_F(BoardViewTest, SkillLevelsBesideTheirStats) {
  int y = 40 + 32 * Stat::Health;  // Toughness sits with Health
  DrawSkillLevel(Skill::Toughness, 0);
  EXPECT_EQ(CountColour(326, y, 397, y + 31, kSlate), 72 * 32) << "level 0 leaves the box empty";
  game.skills[Skill::Toughness] = 90;
  // 90 + 10 would make 100, but the level is shown as 95%, its ceiling.
  ChangeSkill(Skill::Toughness, 10);
  EXPECT_EQ(Pixel(326, y), kYellow);
  EXPECT_TRUE(TextShownAt("95%", 366, y + 12, kBlack));
  // The second argument is the direction of change and picks the box colour; the level shown stays
  // 95%.
  DrawSkillLevel(Skill::Toughness, -5);
  EXPECT_EQ(Pixel(397, y + 31), kDarkBox);
  EXPECT_TRUE(TextShownAt("95%", 366, y + 12, kForeground));
}

// Four moves make a day: the day is moveCount / 4 + 1, and the remainder picks the pair of sky
// tiles. So 16 gives day 5 with remainder 0, and 399 gives day 100 with remainder 3. The number is
// centred on x 340 with digits 7 pixels wide: 340 - 3 = 337 for one digit, 340 - 7 = 333 for two,
// 340 - 10 = 330 for three.
TEST_F(BoardViewTest, DayNumberMovesLeftAsItGrows) {
  PaintMark(Tiles::DawnLeft, kRed);
  PaintMark(Tiles::DawnRight, kYellow);
  PaintMark(Tiles::NightLeft, kWhite);
  PaintMark(Tiles::NightRight, kSlate);
  game.moveCount = 16;  // day 5, first pair
  DrawDayCounter();
  EXPECT_TRUE(TextShownAt("5", 337, 27, kForeground));
  EXPECT_EQ(Pixel(316, 15), kRed);
  EXPECT_EQ(Pixel(348, 15), kYellow);
  game.moveCount = 399;  // day 100, last pair
  DrawDayCounter();
  EXPECT_TRUE(TextShownAt("100", 330, 27, kForeground));
  EXPECT_EQ(Pixel(316, 15), kWhite);
  EXPECT_EQ(Pixel(348, 15), kSlate);
  EXPECT_FALSE(TextShownAt("5", 337, 27, kForeground)) << "the old number is erased";
  // 3 / 4 is 0, so the last move of the first day still shows 1.
  game.moveCount = 3;
  DrawDayCounter();
  EXPECT_TRUE(TextShownAt("1", 337, 27, kForeground));
  game.moveCount = 40;
  DrawDayCounter();
  EXPECT_TRUE(TextShownAt("11", 333, 27, kForeground));
}

TEST_F(BoardViewTest, ColumnCounterShowsTheSquaresStillToCome) {
  game.columns[2].drawnCount = 3;
  DrawColumn(2);
  // An Easy column is 40 squares long, and 40 - 3 = 37.
  EXPECT_TRUE(TextShownAt("37", 8 + 64, 28, kForeground));
}

TEST_F(BoardViewTest, AFinishedColumnShowsDashesAndItsNameDownTheColumn) {
  game.columns[3].columnFlags = kColumnFinished;
  DrawColumn(3);
  int x = 8 + 32 * 3;
  EXPECT_TRUE(TextShownAt("--", x, 28, kForeground));
  const std::string name = "Easy";
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(TextShownAt(name.substr(i, 1), x + 12, 56 + 10 * i, kForeground)) << "letter " << i;
  }
  // The black outline shows where the letter shifted diagonally leaves the letter itself.
  auto letter = GlyphPixels("E", x + 12, 56);
  // Shifted pixels that fall on the letter itself are left out, because the letter is on top
  // there; of the rest, at least one must be black.
  int outline = 0;
  for (auto [px, py] : GlyphPixels("E", x + 13, 57)) {
    bool inLetter = false;
    for (auto p : letter) inLetter = inLetter || (p.first == px && p.second == py);
    if (!inLetter) outline += Pixel(px, py) == kBlack ? 1 : 0;
  }
  EXPECT_GT(outline, 0);
}

TEST_F(BoardViewTest, SquaresBelowAHypnoEyeShowOnlyTheirBackground) {
  game.columns[1].squares[2] = Enc::HypnoEye;
  // The beam's sideways offset is the roll less 15.5, so 16 gives 0.5, which rounds to the even 0.
  QueueRolls({{30, 16}});  // the beam goes straight down
  DrawColumn(1);
  EXPECT_EQ(SquareMiddle(1, 1), kGoldMark);
  EXPECT_EQ(SquareMiddle(1, 2), kEyeMark) << "the eye itself is shown";
  for (int r = 3; r <= 6; ++r) EXPECT_EQ(SquareMiddle(1, r), kEasyGround) << "row " << r;
  int x0 = 8 + 32 + 16;
  // The beam is three pixels wide, one on each side of its centre line; 263 is the board's last
  // pixel row.
  for (int d = -1; d <= 1; ++d) EXPECT_EQ(Pixel(x0 + d, 263), kBeam);
  EXPECT_EQ(Pixel(x0 + 2, 263), kEasyGround);
  EXPECT_EQ(Pixel(x0, 40 + 32 * 2 + 15), kEyeMark) << "the beam starts at the eye's centre";
}

TEST_F(BoardViewTest, BeamEndsUpToFifteenPixelsAsideWithHalvesToEven) {
  game.columns[0].squares[0] = Enc::HypnoEye;
  int x0 = 8 + 16;
  QueueRolls({{30, 1}});  // -14.5 goes to -14
  DrawColumn(0);
  // The centre is at -14, so the left edge is at -15. Rounding to -15 instead would put beam
  // colour on -16, which the next check rules out.
  EXPECT_EQ(Pixel(x0 - 14 - 1, 263), kBeam);
  EXPECT_EQ(Pixel(x0 - 14 - 2, 263), kEasyGround);
  QueueRolls({{30, 30}});  // 14.5 goes to 14
  RedrawBoard();           // the beam's far side lies in the next column
  EXPECT_EQ(Pixel(x0 + 14 + 1, 263), kBeam);
  EXPECT_EQ(Pixel(x0 + 14 + 2, 263), kEasyGround);
}

TEST_F(BoardViewTest, MagicSightShowsWhatTheEyeHides) {
  game.columns[1].squares[2] = Enc::HypnoEye;
  game.powers[Power::MagicSight] = 3;
  DrawColumn(1);  // no beam, so no roll
  EXPECT_EQ(SquareMiddle(1, 5), kGoldMark);
}

TEST_F(BoardViewTest, SquaresPastTheEndAreShaded) {
  game.columns[4].drawnCount = 36;  // position of row r is 43 - r; rows 0 to 2 lie past 40
  // Empty has a mark of its own, so reading the blocked mark proves the shading and not just an
  // empty square.
  for (int r = 0; r <= 2; ++r) game.columns[4].squares[r] = Enc::Empty;
  DrawColumn(4);
  EXPECT_EQ(SquareMiddle(4, 2), kBlockedMark);
  EXPECT_EQ(SquareMiddle(4, 3), kGoldMark);
}

TEST_F(BoardViewTest, DrawSquareSkipsASquareBelowAVisibleEye) {
  game.columns[5].squares[1] = Enc::HypnoEye;
  // A skipped square keeps the red: DrawSquare does not even paint its background. Row 0 lies
  // above the eye and is drawn as usual.
  FillScreen(kRed);
  DrawSquare(5, 4);
  EXPECT_EQ(SquareMiddle(5, 4), kRed);
  DrawSquare(5, 0);
  EXPECT_EQ(SquareMiddle(5, 0), kGoldMark);
  EXPECT_EQ(Pixel(SquareX(5), SquareY(0)), kEasyGround);
}

TEST_F(BoardViewTest, DescribeSquareNamesItAndItsSpellChances) {
  game.columns[0].squares[6] = Enc::Skeleton;  // sun 16, shield 50, lightning 50
  game.skills[Skill::ShieldBoost] = 10;
  game.skills[Skill::SunBoost] = 5;
  DescribeSquare(0, 6);
  EXPECT_EQ(Pixel(7, 400), kSlate);
  EXPECT_TRUE(TextShownAt("Skeleton", 15, 406, kForeground));
  // Each boost is added to the skeleton's base chance: shield 50 + 10 = 60, sun 16 + 5 = 21, and
  // lightning stays at 50. The spell columns are 32 pixels apart from x 143, with the bomb at 271.
  EXPECT_TRUE(TextShownAt("60%", 143, 406, kForeground));
  EXPECT_TRUE(TextShownAt("21%", 175, 406, kForeground));
  EXPECT_TRUE(TextShownAt("50%", 207, 406, kForeground));
  EXPECT_NE(Pixel(271 + 12, 416 + 12), kBlockedMark) << "bombs act on a skeleton";
  EXPECT_EQ(Pixel(15, 416), kEasyGround);

  DescribeSquare(0, 5);  // Gold: no spell acts on it, but a bomb does
  EXPECT_EQ(Pixel(143 + 12, 416 + 12), kBlockedMark);
  // A spell that cannot act gets the blocked mark and no figure at all, not "0%".
  EXPECT_FALSE(TextShownAt("0%", 143, 406, kForeground));
  EXPECT_NE(Pixel(271 + 12, 416 + 12), kBlockedMark);

  game.columns[0].squares[4] = Enc::Empty;
  DescribeSquare(0, 4);
  EXPECT_EQ(Pixel(271 + 12, 416 + 12), kBlockedMark) << "bombs do not act on Empty";
}

TEST_F(BoardViewTest, DescribeSquareOnHiddenAndFinishedSquares) {
  game.columns[2].squares[3] = Enc::HypnoEye;
  DescribeSquare(2, 5);
  EXPECT_TRUE(TextShownAt("This space is hidden by a Hypno Eye.", 15, 406, kForeground));
  DescribeSquare(2, 3);
  EXPECT_TRUE(TextShownAt("Hypno Eye", 15, 406, kForeground)) << "the eye itself is described";
  game.columns[2].drawnCount = 40;
  // The eye in row 3 is still above this square, so the finished message takes precedence over the
  // hidden one.
  DescribeSquare(2, 6);  // position 41 of 40
  EXPECT_TRUE(TextShownAt("You have finished this column.", 15, 406, kForeground));
}

TEST_F(BoardViewTest, DescribeStatAndClearDescription) {
  DescribeStat(Stat::Health);
  EXPECT_TRUE(TextShownAt("Health: ", 15, 406, kForeground));
  EXPECT_TRUE(TextShownAt("Must be positive to pass by monsters.", 55, 426, kForeground));
  ClearDescription();
  // The whole inside of the panel goes black, 392 by 55 pixels, not to the screen's background
  // colour.
  EXPECT_EQ(CountColour(8, 401, 399, 455, kBlack), 392 * 55);
}

}  // namespace
