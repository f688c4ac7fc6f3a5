// The autoplayer: ratings, column values, choosing, the loop and its cancel.
#include "autoplayer/autoplayer.h"

#include <array>
#include <cstdint>
#include <string>

#include "platform/headless/headless.h"
#include "play/autoplay.h"
#include "play/main_loop.h"
#include "rules/catalogue.h"
#include "rules/columns.h"
#include "rules/game_state.h"
#include "scenarios/tables.h"
#include "test_support.h"
#include "ui/play_state.h"

namespace {

constexpr uint32_t kAllSwitches = 31;
constexpr int32_t E = Enc::Empty;

// Rows 0 (top) to 6 (bottom).
using Squares = std::array<int32_t, 7>;

void SetColumn(int col, int32_t location, int32_t drawn, const Squares& squares, bool finished) {
  Column& c = game.columns[col];
  c.location = location;
  c.drawnCount = drawn;
  for (int row = 0; row < 7; ++row) c.squares[row] = squares[row];
  c.columnFlags = finished ? kColumnFinished : 0;
}

// A column whose The End has been met: its squares above are past the end.
void FinishColumn(int col) { SetColumn(col, Loc::Treasury, 19, {E, E, E, E, E, E, Enc::TheEnd}, true); }

// A fresh Dungeon column (60 squares long, nothing past the end).
void OpenColumn(int col, const Squares& squares) { SetColumn(col, Loc::Dungeon, 0, squares, false); }

class AutoplayerTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    game.campaignIndex = -1;
    prefs.gameSpeed = 6;
    for (int col = 0; col < 7; ++col) FinishColumn(col);
  }
};

TEST_F(AutoplayerTest, GoldChestFruitColumnIsWorth74) {
  prefs.autoplayFlags = kSwitchGoodStuff;
  OpenColumn(2, {E, E, E, E, Enc::Fruit, Enc::Chest, Enc::Gold});
  RateSquares();
  EXPECT_EQ(ColumnValue(2), 74);
}

TEST_F(AutoplayerTest, ColumnEndingInTheEndIsWorthZeroAndComesLast) {
  prefs.autoplayFlags = kAllSwitches;
  // The End at position 20 of a Treasury column, not yet met.
  SetColumn(1, Loc::Treasury, 19, {E, E, E, E, E, E, Enc::TheEnd}, false);
  OpenColumn(5, {E, E, E, E, E, E, E});
  RateSquares();
  EXPECT_EQ(ColumnValue(1), 0);
  EXPECT_GE(ColumnValue(5), 1);
  EXPECT_EQ(ChooseColumn(), 5);
}

struct RatingCase {
  const char* name;
  void (*setup)();  // sets the hero and column 3
  int32_t score, category;
  bool meetable;
  uint32_t flags;
  bool chosen;  // whether column 3 is played under flags
};

void Hero(int32_t keys, int32_t torches, int32_t health) {
  game.stats[Stat::Keys] = keys;
  game.stats[Stat::Torches] = torches;
  game.stats[Stat::Health] = health;
}

void Bottom(int32_t kind, int32_t above = E) { OpenColumn(3, {E, E, E, E, E, above, kind}); }

const RatingCase kRatingCases[] = {
    {"door with 8 keys, fairly easy alone",
     [] {
       Hero(8, 0, 5);
       Bottom(Enc::Door);
     },
     -1, Category::FairlyEasy, true, kSwitchFairlyEasy, true},
    {"gold, fairly easy alone",
     [] {
       Hero(1, 1, 1);
       Bottom(Enc::Gold);
     },
     6, Category::Good, true, kSwitchFairlyEasy, false},
    {"door with 1 key, no obstacles",
     [] {
       Hero(1, 0, 5);
       Bottom(Enc::Door);
     },
     -9, Category::Obstacle, true, kSwitchGoodStuff | kSwitchFairlyEasy, false},
    {"door with 1 key, obstacles",
     [] {
       Hero(1, 0, 5);
       Bottom(Enc::Door);
     },
     -9, Category::Obstacle, true, kSwitchObstacles, true},
    {"door without keys or lock-picking",
     [] {
       Hero(0, 0, 5);
       Bottom(Enc::Door);
     },
     -14, Category::Obstacle, false, kAllSwitches, false},
    {"door with lock-picking 1",
     [] {
       Hero(0, 0, 5);
       game.skills[Skill::Lockpicking] = 1;
       Bottom(Enc::Door);
     },
     -9, Category::Obstacle, true, kSwitchObstacles, true},
    {"trap at health 60",
     [] {
       Hero(1, 1, 60);
       Bottom(Enc::Trap);
     },
     -10, Category::Obstacle, true, kSwitchFairlyEasy, false},
    {"trap at health 61",
     [] {
       Hero(1, 1, 61);
       Bottom(Enc::Trap);
     },
     -2, Category::FairlyEasy, true, kSwitchFairlyEasy, true},
    {"gold under magic sight, good stuff alone",
     [] {
       Hero(1, 1, 1);
       game.powers[Power::MagicSight] = 3;
       Bottom(Enc::Gold);
     },
     6, Category::Good, true, kSwitchGoodStuff, false},
    {"gold under magic sight, fairly easy too",
     [] {
       Hero(1, 1, 1);
       game.powers[Power::MagicSight] = 3;
       Bottom(Enc::Gold);
     },
     6, Category::Good, true, kSwitchGoodStuff | kSwitchFairlyEasy, true},
    {"below a visible hypno eye",
     [] {
       Hero(1, 1, 99);
       Bottom(Enc::Gold, Enc::HypnoEye);
     },
     -100, Category::Never, false, kAllSwitches, false},
    {"below a hypno eye under magic sight",
     [] {
       Hero(1, 1, 99);
       game.powers[Power::MagicSight] = 3;
       Bottom(Enc::Gold, Enc::HypnoEye);
     },
     6, Category::Good, true, kSwitchGoodStuff | kSwitchFairlyEasy, true},
    {"backpack, well equipped",
     [] {
       Hero(8, 8, 1);
       Bottom(Enc::Backpack);
     },
     4, Category::Good, true, kSwitchGoodStuff, true},
    {"locked chest without keys",
     [] {
       Hero(0, 0, 5);
       Bottom(Enc::LockedChest);
     },
     -10, Category::Obstacle, false, kAllSwitches, false},
    {"cave with one torch",
     [] {
       Hero(0, 1, 5);
       Bottom(Enc::Cave);
     },
     -9, Category::Obstacle, false, kAllSwitches, false},
    {"skeleton at health 0",
     [] {
       Hero(0, 0, 0);
       Bottom(Enc::Skeleton);
     },
     -15, Category::Obstacle, false, kAllSwitches, false},
    {"skeleton at health 19",
     [] {
       Hero(0, 0, 19);
       Bottom(Enc::Skeleton);
     },
     -2, Category::FairlyEasy, true, kSwitchFairlyEasy, true},
    {"cornered ghost, health above its worst",
     [] {
       Hero(0, 0, 7);
       Bottom(Enc::Ghost, Enc::Door);
     },
     -2, Category::FairlyEasy, true, kSwitchFairlyEasy, true},
    {"cornered ghost at health 0",
     [] {
       Hero(1, 0, 0);
       Bottom(Enc::Ghost, Enc::Door);
     },
     -10, Category::Grief, false, kAllSwitches, false},
    {"ghost with somewhere to flee",
     [] {
       Hero(0, 0, 5);
       Bottom(Enc::Ghost, Enc::Gold);
     },
     -20, Category::Grief, true, kSwitchGrief, true},
    {"thief with nothing to steal",
     [] {
       Hero(0, 0, 0);
       Bottom(Enc::Thief);
     },
     -20, Category::Grief, false, kAllSwitches, false},
    {"thief at the bottom under stasis",
     [] {
       Hero(0, 0, 0);
       game.powers[Power::Stasis] = 2;
       Bottom(Enc::Thief);
     },
     18, Category::FairlyEasy, true, kSwitchFairlyEasy, true},
    {"oozing filth at health 0",
     [] {
       Hero(1, 1, 0);
       Bottom(Enc::OozingFilth);
     },
     -22, Category::Grief, false, kAllSwitches, false},
    {"demon under stasis",
     [] {
       Hero(1, 1, 70);
       game.powers[Power::Stasis] = 2;
       Bottom(Enc::Demon);
     },
     15, Category::FairlyEasy, false, kAllSwitches, false},
    {"locked chest with 2 keys",
     [] {
       Hero(2, 0, 5);
       Bottom(Enc::LockedChest);
     },
     8, Category::FairlyEasy, true, kSwitchFairlyEasy, true},
    {"double door with 1 key",
     [] {
       Hero(1, 0, 5);
       Bottom(Enc::DoubleDoor);
     },
     -15, Category::Obstacle, false, kAllSwitches, false},
    {"flower under magic sight",
     [] {
       Hero(1, 1, 5);
       game.powers[Power::MagicSight] = 3;
       Bottom(Enc::Flower);
     },
     0, Category::Obstacle, true, kSwitchObstacles, true},
    {"ghost under stasis, health above its worst",
     [] {
       Hero(0, 0, 7);
       game.powers[Power::Stasis] = 2;
       Bottom(Enc::Ghost, Enc::Gold);
     },
     12, Category::FairlyEasy, true, kSwitchFairlyEasy, true},
    {"ghost under stasis, health at its worst",
     [] {
       Hero(0, 0, 6);
       game.powers[Power::Stasis] = 2;
       Bottom(Enc::Ghost, Enc::Gold);
     },
     -2, Category::Obstacle, true, kSwitchObstacles, true},
    {"demon at health 0 with somewhere to land",
     [] {
       Hero(1, 1, 0);
       Bottom(Enc::Demon);
     },
     -22, Category::Grief, true, kSwitchGrief, true},
    {"demon at health 0 with nowhere to land",
     [] {
       Hero(1, 1, 0);
       OpenColumn(3, {Enc::Door, Enc::Door, Enc::Door, Enc::Door, Enc::Door, Enc::Door, Enc::Demon});
     },
     -22, Category::Grief, false, kAllSwitches, false},
};

TEST_F(AutoplayerTest, RatingCases) {
  for (const RatingCase& c : kRatingCases) {
    SCOPED_TRACE(c.name);
    ResetGameState();
    game.campaignIndex = -1;
    for (int col = 0; col < 7; ++col) FinishColumn(col);
    c.setup();
    prefs.autoplayFlags = c.flags;
    RateSquares();
    const SquareRating& r = ratings[3][6];
    EXPECT_EQ(r.score, c.score);
    EXPECT_EQ(r.category, c.category);
    EXPECT_EQ(r.meetable, c.meetable);
    EXPECT_EQ(ChooseColumn(), c.chosen ? 3 : -1);
  }
}

TEST_F(AutoplayerTest, SquaresBelowAVisibleEyeCountMinus100LessTheirDistance) {
  prefs.autoplayFlags = kAllSwitches;
  game.stats[Stat::Health] = 99;
  OpenColumn(3, {E, E, E, Enc::HypnoEye, Enc::Gold, Enc::Gold, Enc::Gold});
  RateSquares();
  EXPECT_EQ(ratings[3][4].score, -100);
  EXPECT_EQ(ratings[3][3].score, -2);  // the eye itself is seen, and beatable
  // Bottom 7 x -100; rows 5 and 4 at -100 and -99; the eye's -2 fades to -1;
  // the Empty rows above fade to 1 each.
  EXPECT_EQ(ColumnValue(3), -700 - 100 - 99 - 1 + 1 + 1 + 1);
}

TEST_F(AutoplayerTest, EqualColumnsPlayTheLeftOne) {
  AllowFreeRolls(7);
  prefs.autoplayFlags = kSwitchGoodStuff;
  OpenColumn(1, {E, E, E, E, E, Enc::Chest, Enc::Gold});
  OpenColumn(4, {E, E, E, E, E, Enc::Chest, Enc::Gold});
  QueueKey(" ");
  RunAutoplayer();
  EXPECT_EQ(game.moveCount, 1);
  EXPECT_EQ(game.columns[1].drawnCount, 1);
  EXPECT_EQ(game.columns[4].drawnCount, 0);
}

// Grief alone: the ghost at the bottom of column 3 flees into the Empty
// beside it, and from there back again, while neither column moves on. The
// autoplayer stops where it has already been, also when called again.
TEST_F(AutoplayerTest, AGhostFleeingBackAndForthEndsThePlay) {
  AllowFreeRolls(5);
  prefs.autoplayFlags = kSwitchGrief;
  game.stats[Stat::Health] = 5;
  OpenColumn(3, {E, E, E, E, E, Enc::Door, Enc::Ghost});
  OpenColumn(4, {E, E, E, E, E, Enc::Door, E});
  RunAutoplayer();
  EXPECT_EQ(game.moveCount, 2);
  EXPECT_EQ(game.columns[3].squares[6], Enc::Ghost);
  EXPECT_EQ(game.columns[4].squares[6], E);
  RunAutoplayer();
  EXPECT_EQ(game.moveCount, 2);

  // A column that moves on starts afresh: the same ghost plays again.
  AdvanceColumn(4);
  game.columns[4].squares[6] = E;
  game.columns[4].squares[5] = Enc::Door;
  RunAutoplayer();
  EXPECT_EQ(game.moveCount, 4);
}

struct CancelCase {
  const char* name;
  const char* key;  // nullptr: none queued
  uint64_t atMs;    // when the key is pressed
  bool mouse;       // queue the mouse state below
  int x, y;
  uint32_t buttons;
  uint32_t flags;
  int32_t moves;
};

// Column 0 holds three Gold squares and then its The End: four moves finish
// the board, unless the player stops the autoplayer. It looks once a move,
// when the move is chosen, and makes that move: a key waiting at the start
// stops it after the first; one pressed during the first move's highlight
// (it plays at the normal speed) after the second.
const CancelCase kCancelCases[] = {
    {"space", " ", 0, false, 0, 0, 0, kSwitchGoodStuff, 1},
    {"esc", "\x1b", 0, false, 0, 0, 0, kSwitchGoodStuff, 1},
    {"enter", "\r", 0, false, 0, 0, 0, kSwitchGoodStuff, 1},
    {"window close request", "\xffk", 0, false, 0, 0, 0, kSwitchGoodStuff, 1},
    {"space during the first move", " ", 1, false, 0, 0, 0, kSwitchGoodStuff, 2},
    {"another key is used up and ignored", "x", 0, false, 0, 0, 0, kSwitchGoodStuff, 4},
    {"left button in the window", nullptr, 0, true, 100, 100, kLeftButton, kSwitchGoodStuff, 1},
    {"right button in the window", nullptr, 0, true, 100, 100, 2, kSwitchGoodStuff, 4},
    {"pointer outside the window", nullptr, 0, true, -1, -1, kAllButtons, kSwitchGoodStuff, 4},
    {"nothing pressed", nullptr, 0, false, 0, 0, 0, kSwitchGoodStuff, 4},
    {"every play switch off", " ", 0, false, 0, 0, 0, kSwitchSkipText, 0},
};

TEST_F(AutoplayerTest, CancelStopsAfterTheMoveChosen) {
  for (const CancelCase& c : kCancelCases) {
    SCOPED_TRACE(c.name);
    ResetProgramState();
    AllowFreeRolls(3);
    game.campaignIndex = -1;
    prefs.gameSpeed = 2;
    for (int col = 1; col < 7; ++col) FinishColumn(col);
    SetColumn(0, Loc::Treasury, 16, {E, E, E, Enc::TheEnd, Enc::Gold, Enc::Gold, Enc::Gold}, false);
    prefs.autoplayFlags = c.flags;
    if (c.key) QueueKeyAt(c.atMs, c.key);
    if (c.mouse) QueueMouse(c.x, c.y, c.buttons);
    RunAutoplayer();
    EXPECT_EQ(game.moveCount, c.moves);
    if (c.moves > 0) {
      EXPECT_EQ(QueuedKeysLeft(), 0);
    }
  }
}

// A turn that finds nothing to do reads no key: one pressed during the
// autoplayer's last move is the play screen's. Had the autoplayer taken the
// "S", the first close request would end the loop; the scores screen takes it
// instead, and the loop the second.
TEST_F(AutoplayerTest, AKeyPressedDuringTheLastMoveReachesThePlayScreen) {
  AllowFreeRolls(3);
  prefs.gameSpeed = 2;
  prefs.currentScreen = Screen::Play;
  // Gold, and above it a Door that good stuff alone leaves alone.
  OpenColumn(0, {E, E, E, E, E, Enc::Door, Enc::Gold});
  prefs.autoplayFlags = kSwitchGoodStuff;
  QueueKeyAt(1, "S");
  QueueKey(kKeyClose);
  QueueKey(kKeyClose);
  EnterPlayScreen();
  ASSERT_EQ(game.moveCount, 1);
  ASSERT_EQ(QueuedKeysLeft(), 3) << "the autoplayer read none of them";
  RunMainLoop();
  EXPECT_EQ(QueuedKeysLeft(), 0);
}

TEST_F(AutoplayerTest, WorstHitOfEveryMonsterRow) {
  const int32_t rows[] = {0, 2, 3, 4, 5, 6};
  const int32_t expected[] = {18, 6, 30, 54, 65, 50};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(WorstHit(rows[i]), expected[i]) << "row " << rows[i];
}

TEST_F(AutoplayerTest, ReduceDamageRoundsHalvesToEven) {
  struct Case {
    int32_t amount, toughness, deflection, expected;
  };
  const Case cases[] = {
      {60, 0, 0, 60}, {60, 0, 2, 20}, {17, 5, 0, 16}, {18, 5, 0, 18}, {10, 15, 0, 8},
      {10, 25, 0, 8}, {1, 5, 0, 0},   {2, 15, 0, 0},  {4, 0, 1, 1},   {1, 0, 1, 0},
  };
  for (const Case& c : cases) {
    game.skills[Skill::Toughness] = c.toughness;
    game.powers[Power::Deflection] = c.deflection;
    EXPECT_EQ(ReduceDamage(c.amount), c.expected)
        << c.amount << " at Toughness " << c.toughness << ", Deflection " << c.deflection;
  }
  // Deflection counts twice in the worst hit: 18 / 3 = 6, 6 / 3 = 2.
  game.skills[Skill::Toughness] = 0;
  game.powers[Power::Deflection] = 1;
  EXPECT_EQ(WorstHit(0), 2);
}

TEST_F(AutoplayerTest, CategoryAllowedFollowsTheSwitches) {
  prefs.autoplayFlags = kSwitchGoodStuff | kSwitchObstacles;
  EXPECT_TRUE(CategoryAllowed(Category::Good));
  EXPECT_FALSE(CategoryAllowed(Category::FairlyEasy));
  EXPECT_TRUE(CategoryAllowed(Category::Obstacle));
  EXPECT_FALSE(CategoryAllowed(Category::Grief));
  game.powers[Power::Deflection] = 1;
  EXPECT_FALSE(CategoryAllowed(Category::Good));
  prefs.autoplayFlags = kAllSwitches | kSwitchSkipText;
  EXPECT_TRUE(CategoryAllowed(Category::Good));
  EXPECT_TRUE(CategoryAllowed(Category::Spells));
  EXPECT_TRUE(CategoryAllowed(Category::Grief));
  EXPECT_FALSE(CategoryAllowed(Category::Never));
  EXPECT_FALSE(CategoryAllowed(0));
}

TEST_F(AutoplayerTest, GhostCorneredCountsClosedAndCoveredNeighbours) {
  // Column 3: a ghost at row 4, a Door above it, Gold below it; the finished
  // columns beside hold Empty squares that monsters may enter.
  OpenColumn(3, {E, E, E, Enc::Door, Enc::Ghost, Enc::Gold, E});
  OpenColumn(2, {E, E, E, E, Enc::Door, E, E});
  OpenColumn(4, {E, E, E, E, Enc::Cave, E, E});
  EXPECT_EQ(GhostCornered(3, 4), 0);
  game.columns[3].squares[5] = Enc::Trap;
  EXPECT_EQ(GhostCornered(3, 4), 1);
  // A visible eye in column 4 above row 4 covers its neighbour there.
  game.columns[4].squares[2] = Enc::HypnoEye;
  EXPECT_EQ(GhostCornered(3, 4), 3);
  // Off the board counts as closed.
  OpenColumn(0, {E, E, E, E, E, Enc::Door, Enc::Ghost});
  OpenColumn(1, {E, E, E, E, E, E, Enc::Skeleton});
  EXPECT_EQ(GhostCornered(0, 6), 1);
}

TEST_F(AutoplayerTest, NoOpenItemsIgnoresSquaresPastTheEnd) {
  for (int col = 0; col < 7; ++col)
    OpenColumn(col, {Enc::Door, Enc::Door, Enc::Door, Enc::Door, Enc::Door, Enc::Door, Enc::Door});
  EXPECT_TRUE(NoOpenItems());
  game.columns[5].squares[2] = Enc::Gold;
  EXPECT_FALSE(NoOpenItems());
  // The same Gold past the end of its column is no place to land.
  SetColumn(5, Loc::Treasury, 19, {Enc::Door, Enc::Door, Enc::Gold, Enc::Door, Enc::Door, Enc::Door, Enc::TheEnd},
            false);
  EXPECT_TRUE(NoOpenItems());
}

struct SpellCase {
  const char* name;
  uint32_t flags;
  int32_t kind, lightning, bombs, boost;
  bool cast;
  int32_t lightningLeft, bombsLeft;
};

const SpellCase kSpellCases[] = {
    {"spells switch off", kAllSwitches & ~kSwitchSpells, Enc::Skeleton, 1, 1, 0, false, 1, 1},
    {"lightning on a skeleton", kSwitchSpells, Enc::Skeleton, 1, 1, 0, true, 0, 1},
    {"gold is immune to lightning: bomb", kSwitchSpells, Enc::Gold, 1, 1, 0, true, 1, 0},
    {"gold, no bomb", kSwitchSpells, Enc::Gold, 1, 0, 0, false, 1, 0},
    {"double door needs the boost", kSwitchSpells, Enc::DoubleDoor, 1, 0, 0, false, 1, 0},
    {"double door with boost 5", kSwitchSpells, Enc::DoubleDoor, 1, 0, 5, true, 0, 0},
    {"no bomb on Empty", kSwitchSpells, Enc::Empty, 0, 1, 0, false, 0, 1},
    {"no bomb on The End", kSwitchSpells, Enc::TheEnd, 0, 1, 0, false, 0, 1},
};

TEST_F(AutoplayerTest, TrySpellOnCases) {
  AllowFreeRolls(11);
  for (const SpellCase& c : kSpellCases) {
    SCOPED_TRACE(c.name);
    OpenColumn(3, {E, E, E, E, E, E, c.kind});
    prefs.autoplayFlags = c.flags;
    game.stats[Stat::Lightning] = c.lightning;
    game.stats[Stat::Bombs] = c.bombs;
    game.skills[Skill::LightningBoost] = c.boost;
    EXPECT_EQ(TrySpellOn(3, 6), c.cast);
    EXPECT_EQ(game.stats[Stat::Lightning], c.lightningLeft);
    EXPECT_EQ(game.stats[Stat::Bombs], c.bombsLeft);
  }
}

TEST_F(AutoplayerTest, RoamingMonsterIsStruckInsteadOfMet) {
  AllowFreeRolls(5);
  prefs.autoplayFlags = kAllSwitches;
  Hero(0, 0, 5);
  game.stats[Stat::Gold] = 5;
  game.stats[Stat::Lightning] = 1;
  OpenColumn(3, {E, E, E, E, E, Enc::Door, Enc::Thief});
  QueueKey(" ");
  RunAutoplayer();
  EXPECT_EQ(game.moveCount, 1);
  EXPECT_EQ(game.stats[Stat::Lightning], 0);
  // A thief met would have stolen from these.
  EXPECT_EQ(game.stats[Stat::Gold] + game.stats[Stat::Health], 10);
}

TEST_F(AutoplayerTest, GriefPassMeetsTheSquareUnderAnEyeBlind) {
  AllowFreeRolls(9);
  prefs.autoplayFlags = kSwitchGrief;
  OpenColumn(3, {E, E, E, E, E, Enc::HypnoEye, Enc::Gold});
  QueueKey(" ");
  RunAutoplayer();
  EXPECT_EQ(game.moveCount, 1);
  EXPECT_GT(game.stats[Stat::Gold], 0);
  EXPECT_EQ(game.columns[3].drawnCount, 1);
  EXPECT_EQ(game.columns[3].squares[6], Enc::HypnoEye);
}

}  // namespace
