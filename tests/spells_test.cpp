#include "rules/spells.h"

#include <string>
#include <vector>

#include "pixel_probe.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "play/targeting.h"
#include "rules/catalogue.h"
#include "rules/game_state.h"
#include "rules/random.h"
#include "rules/tile_numbers.h"
#include "scenarios/tables.h"
#include "test_support.h"
#include "ui/messages.h"
#include "ui/play_state.h"
#include "view/screen.h"

// The fixture's board is all Gold in Cellar columns (length 20), nothing
// finished and nothing past the end; each test places what it needs.
using SpellsTest = GameTest;

namespace {

int32_t& Square(int col, int row) { return game.columns[col].squares[row]; }

const std::string& NewestMessage() { return play.log.lines[0]; }

}  // namespace

TEST_F(SpellsTest, BombHitsByDistanceFromTheCentreAndHasNoRowSeven) {
  game.stats[Stat::Bombs] = 2;
  Square(3, 6) = Enc::SkeletonKing;  // blown up outright: no gold is left
  play.mode = Mode::Bomb;
  // Columns 2, 3, 4, rows 5 and 6 each: corners 50, sides 75, centre 100.
  // Each roll sits on its chance (a hit) or one above it (a miss).
  QueueRolls({{100, 50}, {100, 76}, {100, 75}, {100, 100}, {100, 51}, {100, 75}});
  EXPECT_EQ(BoardClick(3, 6), 1);
  EXPECT_EQ(Square(2, 5), Enc::Empty);
  EXPECT_EQ(Square(2, 6), Enc::Gold);
  EXPECT_EQ(Square(3, 5), Enc::Empty);
  EXPECT_EQ(Square(3, 6), Enc::Empty);
  EXPECT_EQ(Square(4, 5), Enc::Gold);
  EXPECT_EQ(Square(4, 6), Enc::Empty);
  EXPECT_EQ(Square(3, 4), Enc::Gold);
  EXPECT_EQ(game.stats[Stat::Bombs], 1);
  EXPECT_EQ(play.mode, Mode::Normal);
}

TEST_F(SpellsTest, BoltStopsAtTheEnd) {
  // Treasury, 17 drawn: row r holds square 24 - r, so The End (20) is row 4
  // and rows 0 to 3 are past it. Were the bolt to go on, it would ask three
  // more segment rolls and fail the strict queue.
  Column& c = game.columns[2];
  c.location = Loc::Treasury;
  c.drawnCount = 17;
  for (int row = 0; row < 4; ++row) c.squares[row] = Enc::Empty;
  c.squares[4] = Enc::TheEnd;
  c.squares[5] = Enc::Skeleton;
  c.squares[6] = Enc::Skeleton;
  game.stats[Stat::Lightning] = 1;
  play.mode = Mode::Lightning;
  QueueRolls({{26, 4},  // the bolt's start
              {100, 51},
              {26, 9},  // row 6: a skeleton's 50 missed
              {100, 50},
              {26, 1},  // row 5: hit
              {100, 1},
              {26, 26}});  // row 4: The End is immune; the bolt ends
  EXPECT_EQ(BoardClick(2, 0), 1);
  EXPECT_EQ(c.squares[6], Enc::Skeleton);
  EXPECT_EQ(c.squares[5], Enc::Empty);
  EXPECT_EQ(c.squares[4], Enc::TheEnd);
  EXPECT_EQ(game.stats[Stat::Lightning], 0);
  EXPECT_EQ(play.mode, Mode::Normal);
}

TEST_F(SpellsTest, LightningOnAFinishedColumnKeepsTheModeAndMakesNoMove) {
  game.columns[4].columnFlags = kColumnFinished;
  game.stats[Stat::Lightning] = 1;
  play.mode = Mode::Lightning;
  EXPECT_EQ(BoardClick(4, 6), 0);
  EXPECT_EQ(play.mode, Mode::Lightning);
  EXPECT_EQ(game.stats[Stat::Lightning], 1);
}

TEST_F(SpellsTest, SunTurnsACaveIntoItsContentsAndSparesTheImmune) {
  game.stats[Stat::Suns] = 1;
  game.skills[Skill::SunBoost] = 10;
  Square(1, 6) = Enc::Cave;      // 20 + 10
  Square(5, 0) = Enc::Darkness;  // 100: always falls
  // Every square of the seven unfinished columns is tested, top to bottom,
  // column by column. Gold is immune: a roll of 1 leaves it.
  for (int col = 0; col < 7; ++col) {
    for (int row = 0; row < 7; ++row) {
      if (col == 1 && row == 6) {
        QueueRolls({{100, 30}, {15, 5}});  // hit; the fifth cave entry is a Chest
      } else if (col == 5 && row == 0) {
        QueueRolls({{100, 100}});
      } else {
        QueueRolls({{100, 1}});
      }
    }
  }
  EXPECT_EQ(StatClick(Stat::Suns), 1);
  EXPECT_EQ(Square(1, 6), Enc::Chest);
  EXPECT_EQ(Square(5, 0), Enc::Empty);
  EXPECT_EQ(Square(0, 0), Enc::Gold);
  EXPECT_EQ(game.stats[Stat::Suns], 0);
}

TEST_F(SpellsTest, ShieldSkipsSquaresPastTheEndAndAddsItsBoost) {
  // Column 0 only (the others are finished): Treasury with 15 drawn puts
  // The End at row 2, rows 0 and 1 past it. A door's shield chance is 0.
  for (int col = 1; col < 7; ++col) game.columns[col].columnFlags = kColumnFinished;
  Column& c = game.columns[0];
  c.location = Loc::Treasury;
  c.drawnCount = 15;
  c.squares[0] = c.squares[1] = Enc::Empty;
  c.squares[2] = Enc::TheEnd;
  for (int row = 3; row < 7; ++row) c.squares[row] = Enc::Door;
  game.skills[Skill::ShieldBoost] = 20;
  game.stats[Stat::Shields] = 1;
  QueueRolls({{100, 1}, {100, 20}, {100, 21}, {100, 100}, {100, 100}});
  EXPECT_EQ(StatClick(Stat::Shields), 1);
  EXPECT_EQ(c.squares[2], Enc::TheEnd);
  EXPECT_EQ(c.squares[3], Enc::Empty);
  EXPECT_EQ(c.squares[4], Enc::Door);
  EXPECT_EQ(game.stats[Stat::Shields], 0);
}

TEST_F(SpellsTest, HandOnAGhostMakesItFleeAndIsSpent) {
  Square(2, 3) = Enc::Ghost;  // Gold above it: monsters may take that square
  game.stats[Stat::Hands] = 1;
  play.mode = Mode::Hand;
  QueueRolls({{100, 80}});  // left before right; above comes first anyway
  EXPECT_EQ(BoardClick(2, 3), 1);
  EXPECT_EQ(Square(2, 2), Enc::Ghost);
  EXPECT_EQ(Square(2, 3), Enc::Empty);
  EXPECT_EQ(game.columns[2].drawnCount, 0);  // met from afar: no advance
  EXPECT_EQ(game.stats[Stat::Hands], 0);
  EXPECT_EQ(play.mode, Mode::Normal);
}

TEST_F(SpellsTest, HandOnADoorWithoutKeysIsRefusedAndCostsNothing) {
  Square(5, 2) = Enc::Door;
  game.stats[Stat::Keys] = 0;
  game.stats[Stat::Hands] = 1;
  play.mode = Mode::Hand;
  QueueRolls({{100, 40}});  // the free pick fails at Lockpicking 0
  EXPECT_EQ(BoardClick(5, 2), 0);
  EXPECT_EQ(Square(5, 2), Enc::Door);
  EXPECT_EQ(game.stats[Stat::Hands], 1);
  EXPECT_EQ(NewestMessage(), "1 Key needed.");
  EXPECT_EQ(play.mode, Mode::Normal);
}

TEST_F(SpellsTest, AHandTakenByTheMeetingItselfIsNotSpentTwice) {
  struct Case {
    const char* name;
    int32_t kind;
    Rolls rolls;
  };
  const Case cases[] = {
      {"thief", Enc::Thief, {{100, 100}, {9, Stat::Hands + 1}}},                       // no protection, then the Hand
      {"filth's acid", Enc::OozingFilth, {{3, 2}, {100, 100}, {9, Stat::Hands + 1}}},  // 5 damage
  };
  for (const Case& c : cases) {
    StartCase();
    FillColumns(Loc::Cellar, Enc::Gold, 0);
    Square(2, 3) = c.kind;
    game.stats[Stat::Hands] = 1;
    game.stats[Stat::Health] = 10;
    game.stats[Stat::Gold] = 0;
    play.mode = Mode::Hand;
    QueueRolls(c.rolls);
    EXPECT_EQ(BoardClick(2, 3), 1) << c.name;
    EXPECT_EQ(game.stats[Stat::Hands], 0) << c.name;
    EXPECT_EQ(Square(2, 3), Enc::Empty) << c.name;
    ExpectAllRollsUsed();
  }
}

TEST_F(SpellsTest, HandOnAnEmptySquareDoesNothing) {
  Square(0, 4) = Enc::Empty;
  game.stats[Stat::Hands] = 1;
  play.mode = Mode::Hand;
  EXPECT_EQ(BoardClick(0, 4), 0);
  EXPECT_EQ(game.stats[Stat::Hands], 1);
  EXPECT_EQ(play.mode, Mode::Normal);
}

TEST_F(SpellsTest, AStatClickedWhileAModeIsArmedCancelsIt) {
  struct Case {
    int mode;
    int stat;
  };
  // The armed stat itself, a plain count, and a spell that would cast at once.
  const Case cases[] = {{Mode::Bomb, Stat::Bombs}, {Mode::Lightning, Stat::Keys}, {Mode::Hand, Stat::Suns}};
  for (const Case& c : cases) {
    SCOPED_TRACE(ModeName(c.mode));
    game.stats[Stat::Bombs] = 1;
    game.stats[Stat::Suns] = 1;
    game.stats[Stat::Keys] = 2;
    play.mode = c.mode;
    EXPECT_EQ(StatClick(c.stat), 0);
    EXPECT_EQ(play.mode, Mode::Normal);
    EXPECT_EQ(NewestMessage(), "Spell canceled.");
    EXPECT_EQ(game.stats[Stat::Bombs], 1);
    EXPECT_EQ(game.stats[Stat::Suns], 1);
  }
}

TEST_F(SpellsTest, StatClicksInNormalModeTellOrArm) {
  struct Case {
    int stat;
    int32_t count;
    const char* message;
    int modeAfter;
  };
  const Case cases[] = {
      {Stat::Bombs, 0, "You have no Bombs to use.", Mode::Normal},
      {Stat::Lightning, -1, "You have no Lightning bolts to use.", Mode::Normal},
      {Stat::Keys, 0, "You have no Keys.", Mode::Normal},
      {Stat::Health, -2, "You have no Health.", Mode::Normal},
      {Stat::Torches, 3, "You have 3 Torches.", Mode::Normal},
      {Stat::Bombs, 1, "Place the bomb on the map, <Esc> to cancel.", Mode::Bomb},
      {Stat::Lightning, 2, "Choose a column of the map, <Esc> to cancel.", Mode::Lightning},
      {Stat::Hands, 1, "Select a square on the map, <Esc> to cancel.", Mode::Hand},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    play.mode = Mode::Normal;
    game.stats[c.stat] = c.count;
    EXPECT_EQ(StatClick(c.stat), 0);
    EXPECT_EQ(NewestMessage(), c.message);
    EXPECT_EQ(play.mode, c.modeAfter);
    EXPECT_EQ(game.stats[c.stat], c.count);  // arming costs nothing
  }
}

TEST_F(SpellsTest, GoldOpensTheTradingScreenEvenWithNoGold) {
  game.stats[Stat::Gold] = 0;
  QueueKey(kKeyEsc);  // closes the trading screen
  EXPECT_EQ(StatClick(Stat::Gold), 0);
  EXPECT_EQ(QueuedKeysLeft(), 0);
  EXPECT_EQ(prefs.currentScreen, Screen::Play);
}

TEST_F(SpellsTest, EscCancelsAnArmedModeOnly) {
  CancelGameMode();
  EXPECT_EQ(NewestMessage(), "");
  play.mode = Mode::Bomb;
  CancelGameMode();
  EXPECT_EQ(NewestMessage(), "Canceled bomb mode.");
  EXPECT_EQ(play.mode, Mode::Normal);
}

TEST_F(SpellsTest, ModeIndicatorShowsTheModesTileBelowTheBoardsRightEnd) {
  // The box's top left is (200, 272): 32 left of the board's right edge
  // (232), 8 below its bottom (264).
  auto expectIndicator = [](int tile) {
    const Image& img = TileImage(tile);
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        uint32_t p = img.pixels[y * 32 + x];
        ASSERT_EQ(Pixel(200 + x, 272 + y), p == kTransparent ? kBackground : p) << x << "," << y;
      }
    }
  };
  FillRect(195, 267, 240, 310, kWhite);
  SetGameMode(Mode::Bomb);
  expectIndicator(7);
  EXPECT_EQ(Pixel(199, 272), kWhite);
  EXPECT_EQ(Pixel(232, 303), kWhite);
  SetGameMode(Mode::Normal);
  expectIndicator(100);
}

// ---- What the spells leave drawn ----

namespace {

constexpr uint32_t kGround = 0xFF103050;  // the Cellar's background, Tiles::DungeonFloor
constexpr uint32_t kScorch = 0xFF601010;  // Tiles::BlastMark, the middle 16 x 16 only

class SpellsDrawingTest : public PaintedTilesTest<SpellsTest> {
 protected:
  void SetUp() override {
    PaintedTilesTest::SetUp();
    PaintTile(Tiles::DungeonFloor, kGround);
    PaintMark(Tiles::BlastMark, kScorch);
  }
};

}  // namespace

TEST_F(SpellsDrawingTest, BoltScorchOutlastsTheColumnRedrawOnlyWithoutAVisibleEye) {
  struct Case {
    const char* what;
    int eyeRow;
    uint32_t left;  // what the struck square shows afterwards
  };
  const Case cases[] = {{"no eye", -1, kScorch}, {"eye above, the square hidden", 1, kGround}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartCase();
    PaintTile(Tiles::DungeonFloor, kGround);
    PaintMark(Tiles::BlastMark, kScorch);
    Square(2, 6) = Enc::Skeleton;
    if (c.eyeRow != -1) Square(2, c.eyeRow) = Enc::HypnoEye;
    game.stats[Stat::Lightning] = 1;
    play.mode = Mode::Lightning;
    if (c.eyeRow != -1) QueueRolls({{30, 15}});  // the beam of the first redraw
    QueueRolls({{26, 4}, {100, 50}, {26, 1}});   // the start; row 6 is hit
    for (int row = 5; row >= 0; --row) QueueRolls({{100, 100}, {26, 1}});
    if (c.eyeRow != -1) QueueRolls({{30, 15}});  // the closing redraw
    EXPECT_EQ(BoardClick(2, 3), 1);
    EXPECT_EQ(Square(2, 6), Enc::Empty);
    EXPECT_EQ(SquareMiddle(2, 6), c.left);
    EXPECT_EQ(Pixel(8 + 64 + 1, 40 + 192 + 1), kGround);
    ExpectAllRollsUsed();
  }
}

TEST_F(SpellsDrawingTest, HandOnASquareHiddenBelowAnEyeRedrawsTheColumnAfterTheShrink) {
  Square(4, 2) = Enc::HypnoEye;
  game.stats[Stat::Hands] = 1;
  play.mode = Mode::Hand;
  // The gold, the meeting's column redraw, and the redraw after the shrink.
  QueueRolls({{10, 3}, {30, 15}, {30, 15}});
  uint64_t start = VirtualMs();
  EXPECT_EQ(BoardClick(4, 5), 1);
  EXPECT_EQ(VirtualMs() - start, 17u * 40u);
  EXPECT_EQ(Square(4, 5), Enc::Empty);
  EXPECT_EQ(game.stats[Stat::Gold], 3);
  EXPECT_EQ(game.stats[Stat::Hands], 0);
  // The beam runs straight down from the eye's centre (x 152) over the square.
  EXPECT_EQ(Pixel(152, 40 + 32 * 5 + 10), kBeam);
  EXPECT_EQ(SquareMiddle(4, 5), kGround);
}

TEST_F(SpellsDrawingTest, ShieldSweepRedrawsAnEyeColumnBeforeEachRoll) {
  for (int col = 1; col < 7; ++col) game.columns[col].columnFlags = kColumnFinished;
  Square(0, 0) = Enc::HypnoEye;
  game.stats[Stat::Shields] = 1;
  // Row 0: the sweep's column redraw (a beam), then the eye's 16 % is hit.
  // The other rows still redraw the whole column, which has no eye now.
  QueueRolls({{30, 15}, {100, 16}});
  for (int row = 1; row < 7; ++row) QueueRolls({{100, 1}});
  uint64_t start = VirtualMs();
  EXPECT_EQ(StatClick(Stat::Shields), 1);
  EXPECT_EQ(VirtualMs() - start, 7u * 40u + 600u);
  EXPECT_EQ(Square(0, 0), Enc::Empty);
  EXPECT_EQ(game.stats[Stat::Shields], 0);
}
