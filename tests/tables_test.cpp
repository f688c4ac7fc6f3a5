/*
 * Checks the fixed tables of locations, scenarios, campaigns and texts, and the draw that turns a
 * roll into an encounter kind. A location's weights become rounded percentages, and the draw walks
 * the kinds in order, adding up percentages until they reach the roll. Rounded shares need not sum
 * to 100, so several tests look at the end of that walk. Rolls are queued ahead of each draw, and
 * the fixture fails a test that asks for an unqueued roll or leaves one over.
 */
#include "scenarios/tables.h"

#include <string>

#include "rules/columns.h"
#include "rules/game_state.h"
#include "test_support.h"
#include "ui/play_state.h"

namespace {

int32_t WeightTotal(int32_t location) {
  int32_t total = 0;
  for (int32_t w : kLocationTable[location].weights) total += w;
  return total;
}

// Adds the shares after rounding, so the rounding errors stay in the sum; it shows how far a
// location's walk stops short of 100 or runs past it.
int32_t PercentSum(int32_t location) {
  int32_t sum = 0;
  for (int32_t k = 0; k < kEncounterCount; ++k) sum += EncounterPercent(location, k);
  return sum;
}

// Column 0 drawn from location with every roll from 1 to 100 once: how often
// each kind comes up in a hundred draws.
struct Counts {
  // Must start at zero, since DrawEveryRoll only increments.
  int perKind[kEncounterCount] = {};
};

// The hundred counts add up to 100, so a count reads directly as a percentage. Column 0 of the
// global game is overwritten and not restored; the location is set on each call, so one test can
// draw from several locations in turn.
Counts DrawEveryRoll(int32_t location) {
  game.columns[0].location = location;
  game.columns[0].drawnCount = 0;
  Counts counts;
  for (int32_t r = 1; r <= 100; ++r) {
    // One roll per draw, queued first: the draw must ask for exactly one roll of 100.
    QueueRolls({{100, r}});
    ++counts.perKind[DrawEncounter(0)];
  }
  return counts;
}

}  // namespace

using TablesTest = GameTest;

TEST_F(TablesTest, WeightTotalsAndWholePercentSums) {
  // The totals catch a mistyped weight; the percentage sums catch a division
  // that truncates instead of rounding (Ruins would sum to 96, Dungeon to 94).
  struct Case {
    int32_t location;
    int32_t total;
    int32_t percentSum;
  };
  const Case cases[] = {
      {Loc::Cellar, 21, 102}, {Loc::Ruins, 19, 97},     {Loc::Portal, 84, 107},
      {Loc::Dungeon, 94, 99}, {Loc::Treasury, 18, 103}, {Loc::Hideout, 15, 102},
      {Loc::Easy, 20, 100},   {Loc::Alley, 100, 100},   {Loc::Crags, 100, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(kLocationTable[c.location].name);
    EXPECT_EQ(WeightTotal(c.location), c.total);
    EXPECT_EQ(PercentSum(c.location), c.percentSum);
    // With weight 0 its share of the walk is empty, so no roll can land on it.
    EXPECT_EQ(kLocationTable[c.location].weights[Enc::TheEnd], 0);
  }
}

// Ruins weighs 19 in all: a weight of 3 gives 15.79 and must become 16, while 4 gives 21.05 and
// stays 21. Hideout's 3 of 15 is exact.
TEST_F(TablesTest, PercentagesRoundToTheNearestWholeNumber) {
  EXPECT_EQ(EncounterPercent(Loc::Ruins, Enc::Ghost), 16);     // 15.79
  EXPECT_EQ(EncounterPercent(Loc::Ruins, Enc::Skeleton), 21);  // 21.05
  EXPECT_EQ(EncounterPercent(Loc::Treasury, Enc::Door), 28);   // 27.78
  EXPECT_EQ(EncounterPercent(Loc::Portal, Enc::Book), 4);      // 3.57
  EXPECT_EQ(EncounterPercent(Loc::Hideout, Enc::MasterThief), 20);
}

// Rolls stop at 100, so whatever the walk holds beyond that is lost from its end. Portal sums to
// 107: HypnoEye keeps only roll 100 and Flower lies wholly past it. Hideout sums to 102, so
// MasterThief's 20 shrinks to 18.
TEST_F(TablesTest, KindsLastInOrderLoseOutWherePercentagesOverflow) {
  Counts portal = DrawEveryRoll(Loc::Portal);
  EXPECT_EQ(portal.perKind[Enc::HypnoEye], 1);
  EXPECT_EQ(portal.perKind[Enc::Flower], 0);
  EXPECT_EQ(DrawEveryRoll(Loc::Cellar).perKind[Enc::MasterThief], 3);
  EXPECT_EQ(DrawEveryRoll(Loc::Treasury).perKind[Enc::MasterThief], 3);
  EXPECT_EQ(DrawEveryRoll(Loc::Hideout).perKind[Enc::MasterThief], 18);
}

TEST_F(TablesTest, ShortWalksFallThroughToEmpty) {
  // Ruins: Empty's own 5 plus the 3 rolls above 97; Dungeon: 2 plus roll 100.
  EXPECT_EQ(DrawEveryRoll(Loc::Ruins).perKind[Enc::Empty], 8);
  EXPECT_EQ(DrawEveryRoll(Loc::Dungeon).perKind[Enc::Empty], 3);
  // Easy sums to exactly 100, so nothing falls through and these 10 are Empty's own share.
  Counts easy = DrawEveryRoll(Loc::Easy);
  EXPECT_EQ(easy.perKind[Enc::Empty], 10);
  EXPECT_EQ(easy.perKind[Enc::Trap], 0);
  EXPECT_EQ(easy.perKind[Enc::TheEnd], 0);
}

// Pairs of neighbouring rolls pin both sides of a border: in Easy, Gold holds 1 to 10 and Door
// starts at 11. An off-by-one in the comparison would shift these.
TEST_F(TablesTest, DrawEncounterAtTheBoundariesOfTheWalk) {
  struct Case {
    int32_t location;
    int32_t roll;
    int32_t kind;
  };
  const Case cases[] = {
      {Loc::Easy, 1, Enc::Gold},
      {Loc::Easy, 10, Enc::Gold},
      {Loc::Easy, 11, Enc::Door},
      {Loc::Easy, 15, Enc::Door},
      {Loc::Easy, 25, Enc::Skeleton},
      {Loc::Easy, 26, Enc::Darkness},  // Trap's 0 skipped
      {Loc::Easy, 100, Enc::Meat},
      {Loc::Ruins, 97, Enc::Flower},
      {Loc::Ruins, 98, Enc::Empty},
      {Loc::Ruins, 100, Enc::Empty},
      {Loc::Dungeon, 99, Enc::HypnoEye},
      {Loc::Dungeon, 100, Enc::Empty},
      {Loc::Portal, 99, Enc::Book},
      {Loc::Portal, 100, Enc::HypnoEye},
      {Loc::Treasury, 97, Enc::LockedChest},
      {Loc::Treasury, 98, Enc::MasterThief},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(kLocationTable[c.location].name) + " roll " + std::to_string(c.roll));
    game.columns[2].location = c.location;
    game.columns[2].drawnCount = 5;
    QueueRolls({{100, c.roll}});
    EXPECT_EQ(DrawEncounter(2), c.kind);
  }
}

TEST_F(TablesTest, ScenariosAndCampaignsNameTheirRows) {
  // The select-game list puts Thieves Den second although it is row 5.
  EXPECT_STREQ(kScenarioTable[kScenarioListOrder[1]].name, "Thieves Den");
  EXPECT_STREQ(kScenarioTable[kScenarioListOrder[6]].name, "Dungeon");
  EXPECT_STREQ(kLocationTable[Loc::Portal].name, "*Portal*");
  EXPECT_STREQ(kLocationTable[Loc::Alley].name, "$ Alley");
  for (const Campaign& c : kCampaignTable) {
    SCOPED_TRACE(c.name);
    // Row 0 is itself a valid scenario, so a 0 entry does not end the list; scenarioCount does.
    // Slots from there up to the eighth must stay 0.
    for (int i = 0; i < 8; ++i) {
      if (i < c.scenarioCount) {
        EXPECT_GE(c.entries[i], 0);
        EXPECT_LT(c.entries[i], kScenarioCount);
      } else {
        EXPECT_EQ(c.entries[i], 0);
      }
    }
  }
  EXPECT_STREQ(kScenarioTable[kCampaignTable[1].entries[3]].name, "Dungeon");
  EXPECT_STREQ(kScenarioTable[kCampaignTable[2].entries[1]].name, "Bandit Camp");
}

TEST_F(TablesTest, StoryTextsAndDifficultyNames) {
  EXPECT_STREQ(StoryText(0, 0), "Learn about the game.");
  // The two spaces after the full stop belong to the stored text, so the match depends on them.
  EXPECT_NE(std::string(StoryText(0, 1)).find("requires a key.  On the right"), std::string::npos);
  EXPECT_STREQ(StoryText(1, 5), "You successfully completed this adventure.");
  EXPECT_STREQ(StoryText(2, 3), "You have defeated the thieves and reclaimed the precious Jewel of your ancestors.");
  // Past the closing text every slot is empty.
  EXPECT_STREQ(StoryText(0, 4), "");
  EXPECT_STREQ(StoryText(1, 8), "");
  EXPECT_STREQ(DifficultyName(1), "Easy");
  EXPECT_STREQ(DifficultyName(4), "Very Hard");
  EXPECT_STREQ(DifficultyName(5), "Impossible!");
}
