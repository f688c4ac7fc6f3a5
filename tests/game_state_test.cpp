// The game record's small operations: rolls, stat and skill changes with
// their highlight, powers, and the board lookups.
#include "rules/game_state.h"

#include <set>
#include <vector>

#include "pixel_probe.h"
#include "platform/canvas.h"
#include "play/board_view.h"
#include "rules/catalogue.h"
#include "rules/random.h"
#include "scenarios/tables.h"
#include "test_support.h"

namespace {

class GameStateTest : public GameTest {};

constexpr uint32_t kRaised = 0xFFFFFF00;
constexpr uint32_t kLowered = 0xFF292421;
constexpr uint32_t kPlain = 0xFF708090;

// Every column a Treasury deck (20 squares) at its start, all one kind.
void FillBoard(int32_t kind) { FillColumns(Loc::Treasury, kind, 0); }

// Tells whether a square was ever drawn, by comparing all its 32 by 32 pixels with the canvas
// corner, which must itself be left undrawn. 8 and 40 are the left and top edges of the board.
bool SquareIsBlank(int col, int row) {
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      if (Pixel(8 + 32 * col + x, 40 + 32 * row + y) != Pixel(0, 0)) return false;
    }
  }
  return true;
}

// --- RandomInt -------------------------------------------------------------

TEST_F(GameStateTest, RandomIntOfZeroDrawsNothing) {
  AllowFreeRolls(7);
  std::vector<int32_t> plain;
  for (int i = 0; i < 5; ++i) plain.push_back(RandomInt(1000));
  // Restarts the same sequence. If RandomInt(0) used up a draw, the second list would drift from
  // the first.
  SeedRandom(7);
  std::vector<int32_t> withZeros;
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(RandomInt(0), 0);
    withZeros.push_back(RandomInt(1000));
  }
  EXPECT_EQ(withZeros, plain);
}

TEST_F(GameStateTest, RandomIntOfZeroLeavesTheQueueAlone) {
  QueueRoll(6, 4);
  EXPECT_EQ(RandomInt(0), 0);
  EXPECT_EQ(QueuedRollsLeft(), 1);
  EXPECT_EQ(RandomInt(6), 4);
}

TEST_F(GameStateTest, FreeRollsCoverOneToN) {
  AllowFreeRolls(3);
  std::set<int32_t> seen;
  for (int i = 0; i < 2000; ++i) {
    int32_t r = RandomInt(6);
    ASSERT_GE(r, 1);
    ASSERT_LE(r, 6);
    seen.insert(r);
  }
  EXPECT_EQ(seen.size(), 6u);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(RandomInt(1), 1);
}

TEST_F(GameStateTest, MismatchedRollIsRecordedButStillAnswered) {
  QueueRolls({{6, 3}, {100, 40}});
  // The queue answers with its next value whatever range is asked for, here 3 meant for 6. The
  // mismatch is only noted, so the code under test runs on.
  EXPECT_EQ(RandomInt(100), 3);
  EXPECT_EQ(RandomInt(7), 40);
  // The first fault is the one kept, naming both ranges.
  EXPECT_NE(RollError().find("6"), std::string::npos);
  EXPECT_NE(RollError().find("100"), std::string::npos);
  // The second mismatch, 7 against 100, must not replace the first.
  EXPECT_EQ(RollError().find("7)"), std::string::npos);
  // Drops the fault that was provoked on purpose.
  ClearRolls();
}

TEST_F(GameStateTest, StrictRollOnEmptyQueueIsRecorded) {
  RandomInt(20);
  EXPECT_NE(RollError().find("20"), std::string::npos);
  ClearRolls();
  // Without strict rolls an empty queue is no fault.
  SetStrictRolls(false);
  RandomInt(20);
  EXPECT_EQ(RollError(), "");
}

// --- Stats and skills --------------------------------------------------------

struct StatChangeCase {
  const char* what;
  std::vector<int32_t> deltas;  // applied in one move
  int32_t count;
  int32_t turnChange;
  int32_t highlightTurns;
  uint32_t box;
};

// The colour follows the net change of the move: below 0 is lowered, otherwise raised. So 2 then
// -2 still shows as raised, while a change of 0 starts no highlight and leaves the counter at its
// reset value of -1.
const StatChangeCase kStatChanges[] = {
    {"raised", {3}, 3, 3, 2, kRaised},
    {"lowered", {-1}, -1, -1, 2, kLowered},
    {"up and down to net 0", {2, -2}, 0, 0, 2, kRaised},
    {"down then up, still below", {-3, 1}, -2, -2, 2, kLowered},
    {"unchanged", {0}, 0, 0, -1, kPlain},
};

TEST_F(GameStateTest, ChangeStatCountsAndColours) {
  for (const StatChangeCase& c : kStatChanges) {
    SCOPED_TRACE(c.what);
    // The turn's change adds up across calls, so each row must start from a fresh state.
    ResetProgramState();
    for (int32_t d : c.deltas) ChangeStat(Stat::Bombs, d);
    EXPECT_EQ(game.stats[Stat::Bombs], c.count);
    EXPECT_EQ(play.display.statTurnChange[Stat::Bombs], c.turnChange);
    EXPECT_EQ(play.display.statHighlightTurns[Stat::Bombs], c.highlightTurns);
    EXPECT_EQ(CountBox(Stat::Bombs), c.box);
  }
}

TEST_F(GameStateTest, ChangeStatWithZeroKeepsTheHighlightCounter) {
  ChangeStat(Stat::Gold, 5);
  // Set by hand to a value that a real change would overwrite with 2.
  play.display.statHighlightTurns[Stat::Gold] = 1;
  ChangeStat(Stat::Gold, 0);
  EXPECT_EQ(play.display.statHighlightTurns[Stat::Gold], 1);
  EXPECT_EQ(CountBox(Stat::Gold), kPlain);
  EXPECT_EQ(game.stats[Stat::Gold], 5);
}

TEST_F(GameStateTest, ChangeSkillCapsAtNinetyFiveAndHighlights) {
  game.skills[Skill::Toughness] = 93;
  // 93 + 5 would be 98, so the cap applies.
  ChangeSkill(Skill::Toughness, 5);
  EXPECT_EQ(game.skills[Skill::Toughness], 95);
  EXPECT_EQ(play.display.skillHighlightTurns[Skill::Toughness], 2);
  EXPECT_EQ(SkillBox(Skill::Toughness), kRaised);

  play.display.skillHighlightTurns[Skill::Toughness] = 1;
  ChangeSkill(Skill::Toughness, 0);
  EXPECT_EQ(play.display.skillHighlightTurns[Skill::Toughness], 1);
  EXPECT_EQ(SkillBox(Skill::Toughness), kPlain);

  ChangeSkill(Skill::Lockpicking, -1);
  EXPECT_EQ(SkillBox(Skill::Lockpicking), kLowered);
}

// --- Powers ------------------------------------------------------------------

TEST_F(GameStateTest, CountDownPowersLowersOnlyThoseInForce) {
  // A power not in force must stay at 0 and not run to -1.
  game.powers[Power::MagicSight] = 0;
  game.powers[Power::Stasis] = 3;
  game.powers[Power::Deflection] = 1;
  CountDownPowers();
  EXPECT_EQ(game.powers[Power::MagicSight], 0);
  EXPECT_EQ(game.powers[Power::Stasis], 2);
  EXPECT_EQ(game.powers[Power::Deflection], 0);
}

TEST_F(GameStateTest, MagicSightEndingRedrawsTheEyeColumns) {
  FillBoard(Enc::Gold);
  game.columns[4].squares[2] = Enc::HypnoEye;
  // The last move of sight: going from 1 to 0 hides the squares again, which is what calls for the
  // redraw.
  game.powers[Power::MagicSight] = 1;
  // The redrawn column shows its eye again, and with it a fresh beam.
  QueueRoll(30, 15);
  CountDownPowers();
  EXPECT_EQ(game.powers[Power::MagicSight], 0);
  // Row 0 lies above the eye, so the column is redrawn from the top and not just from the eye
  // down.
  EXPECT_FALSE(SquareIsBlank(4, 0));
  EXPECT_TRUE(SquareIsBlank(3, 0));
}

TEST_F(GameStateTest, MagicSightStillInForceRedrawsNothing) {
  FillBoard(Enc::Gold);
  game.columns[4].squares[2] = Enc::HypnoEye;
  game.powers[Power::MagicSight] = 3;
  // From 3 to 2 the eye stays seen through and the picture does not change. No beam roll is
  // queued, as none should be asked for.
  CountDownPowers();
  EXPECT_EQ(game.powers[Power::MagicSight], 2);
  EXPECT_TRUE(SquareIsBlank(4, 0));
}

TEST_F(GameStateTest, MagicSightStartingRedrawsTheEyeColumns) {
  FillBoard(Enc::Gold);
  game.columns[4].squares[2] = Enc::HypnoEye;
  game.columns[1].squares[6] = Enc::HypnoEye;  // the bottom row hides nothing
  // No beam roll is queued here either: with sight in force the redrawn eye has no beam.
  ChangePower(Power::MagicSight, 4);
  EXPECT_EQ(game.powers[Power::MagicSight], 4);
  EXPECT_FALSE(SquareIsBlank(4, 5));
  EXPECT_TRUE(SquareIsBlank(1, 5));
}

// --- Board lookups -------------------------------------------------------------

struct PastEndCase {
  int32_t drawnCount;
  int row;
  bool pastEnd;
};

TEST_F(GameStateTest, PastTheEndFollowsTheColumnLength) {
  ASSERT_EQ(kLocationTable[Loc::Treasury].columnLength, 20);
  // Row r shows deck square drawnCount + 7 - r, and it is past the end above 20. With 13 drawn,
  // row 0 holds square 20 and still counts; with 14 it would be 21. With 19 drawn only the bottom
  // row is left.
  const PastEndCase cases[] = {
      {0, 0, false},  {0, 6, false}, {13, 0, false}, {14, 0, true},
      {19, 6, false}, {19, 5, true}, {19, 0, true},  {20, 6, true},
  };
  FillBoard(Enc::Empty);
  for (const PastEndCase& c : cases) {
    game.columns[2].drawnCount = c.drawnCount;
    EXPECT_EQ(IsPastEnd(2, c.row), c.pastEnd) << c.drawnCount << " drawn, row " << c.row;
  }
}

TEST_F(GameStateTest, InBoardIsSevenBySeven) {
  EXPECT_TRUE(InBoard(0, 0));
  EXPECT_TRUE(InBoard(6, 6));
  EXPECT_FALSE(InBoard(-1, 3));
  EXPECT_FALSE(InBoard(7, 3));
  EXPECT_FALSE(InBoard(3, 7));
  EXPECT_FALSE(InBoard(3, -1));
}

TEST_F(GameStateTest, HypnoEyeHidesItsSquareAndThoseBelow) {
  FillBoard(Enc::Gold);
  game.columns[3].squares[2] = Enc::HypnoEye;
  // A second eye further down changes nothing: the topmost one sets where the hiding starts.
  game.columns[3].squares[4] = Enc::HypnoEye;
  game.columns[5].squares[6] = Enc::HypnoEye;

  EXPECT_EQ(HypnoEyeRow(3), 2);
  EXPECT_FALSE(IsHidden(3, 1));
  EXPECT_TRUE(IsHidden(3, 2));
  EXPECT_TRUE(IsHidden(3, 6));
  EXPECT_TRUE(HasVisibleEye(3));

  // An eye on the bottom row hides nothing.
  EXPECT_EQ(HypnoEyeRow(5), -1);
  EXPECT_FALSE(IsHidden(5, 6));
  EXPECT_FALSE(HasVisibleEye(5));
  EXPECT_FALSE(HasEye(5));

  game.powers[Power::MagicSight] = 2;
  EXPECT_EQ(HypnoEyeRow(3), -1);
  EXPECT_FALSE(IsHidden(3, 6));
  EXPECT_FALSE(HasVisibleEye(3));
  // HasEye ignores Magic Sight, unlike the three lookups above. It still leaves out an eye on the
  // bottom row.
  EXPECT_TRUE(HasEye(3));
}

TEST_F(GameStateTest, StatTotalCountsNegativeHealth) {
  game.stats[Stat::Keys] = 2;
  game.stats[Stat::Gold] = 4;
  game.stats[Stat::Health] = -3;
  // Negative health is added as it is, 2 + 4 - 3, and not counted as 0.
  EXPECT_EQ(StatTotal(), 3);
}

}  // namespace
