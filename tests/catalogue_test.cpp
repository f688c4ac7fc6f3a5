// The catalogue: monster rows, damage dice and the Gold tile.
#include "rules/catalogue.h"

#include <cstring>
#include <utility>
#include <vector>

#include "rules/random.h"
#include "rules/tile_numbers.h"
#include "test_support.h"
#include "view/screen.h"

namespace {

// Checks the rules' fixed tables through the functions that read them: damage rolls, the monster
// row behind an encounter kind, name lengths and tile numbers. The dice are scripted: a test
// queues rolls, each a die size with the face it shows, and RollDamage uses them up in that order.
// Encounter kinds and monster rows are separate numberings, linked by the monsterRow field of
// kEncounterDefs.
class CatalogueTest : public GameTest {};

struct DamageCase {
  int32_t kind;
  std::vector<int32_t> dice;  // the dice asked, in order
  int32_t least, most;        // the documented damage range
};

// Where the range does not start at the number of dice, a fixed bonus is added: OozingFilth rolls
// one die of 3 and adds 3 for 4 to 6, and Demon rolls one die of 10 and adds 5 for 6 to 15.
const DamageCase kDamageCases[] = {
    {Enc::Skeleton, {6}, 1, 6},
    {Enc::Trap, {20}, 1, 20},
    {Enc::Ghost, {2}, 1, 2},
    {Enc::OozingFilth, {3}, 4, 6},
    {Enc::SkeletonKing, {6, 6, 6}, 3, 18},
    {Enc::Demon, {10}, 6, 15},
    {Enc::HypnoEye, {6, 6}, 4, 14},
};

TEST_F(CatalogueTest, DamageDiceAreDrawnInOrderAndSpanTheDocumentedRange) {
  for (const DamageCase& c : kDamageCases) {
    SCOPED_TRACE(kEncounterDefs[c.kind].name);
    int32_t row = kEncounterDefs[c.kind].monsterRow;
    // With every die at 1 the roll gives the least damage, and with every die at its own size it
    // gives the most.
    for (int32_t die : c.dice) QueueRoll(die, 1);
    EXPECT_EQ(RollDamage(row), c.least);
    for (int32_t die : c.dice) QueueRoll(die, die);
    EXPECT_EQ(RollDamage(row), c.most);
    // A roll left in the queue would mean that fewer dice were drawn than the case lists.
    EXPECT_EQ(QueuedRollsLeft(), 0);
  }
}

TEST_F(CatalogueTest, HypnoEyeAddsTwoToItsDice) {
  QueueRolls({{6, 1}, {6, 5}});
  // 1 + 5 + 2 = 8.
  EXPECT_EQ(RollDamage(kEncounterDefs[Enc::HypnoEye].monsterRow), 8);
}

TEST_F(CatalogueTest, OnlyFightingKindsHaveAMonsterRow) {
  const int32_t fighters[] = {Enc::Skeleton,     Enc::Trap,  Enc::Ghost,   Enc::OozingFilth,
                              Enc::SkeletonKing, Enc::Demon, Enc::HypnoEye};
  for (int32_t kind = 0; kind < kEncounterCount; ++kind) {
    SCOPED_TRACE(kEncounterDefs[kind].name);
    bool fights = false;
    for (int32_t f : fighters) fights = fights || f == kind;
    // Goes through all the kinds, so a new kind that fights has to be added to the list above.
    EXPECT_EQ(MonsterOf(kind) != nullptr, fights);
  }
  // A kind of -1 gives null instead of indexing the table.
  EXPECT_EQ(MonsterOf(-1), nullptr);
  EXPECT_EQ(MonsterOf(Enc::SkeletonKing)->becomes, Enc::Gold);
  EXPECT_EQ(MonsterOf(Enc::Skeleton)->becomes, -1);
}

TEST_F(CatalogueTest, NamesFitTwentyCharacters) {
  // strlen leaves out the closing zero, so a name may have 20 characters and needs 21 bytes.
  for (const StatDef& d : kStatDefs) EXPECT_LE(std::strlen(d.name), 20u) << d.name;
  for (const SkillDef& d : kSkillDefs) EXPECT_LE(std::strlen(d.name), 20u) << d.name;
  for (const PowerDef& d : kPowerDefs) EXPECT_LE(std::strlen(d.name), 20u) << d.name;
  for (const EncounterDef& d : kEncounterDefs) EXPECT_LE(std::strlen(d.name), 20u) << d.name;
}

TEST_F(CatalogueTest, GoldTileFollowsTheScenario) {
  // StatTile takes the picture for Gold from this variable, while Keys keeps its tile whatever the
  // value.
  goldTile = Tiles::GoldForBoth;
  EXPECT_EQ(StatTile(Stat::Gold), 75);
  EXPECT_EQ(StatTile(Stat::Keys), 48);
  goldTile = Tiles::Gold;
  EXPECT_EQ(StatTile(Stat::Gold), 3);
}

// Strips made for the game find each picture by its number: the numbers the
// game keeps for itself stay where the strips' layout puts them.
TEST_F(CatalogueTest, TheGamesOwnTilesKeepTheirNumbers) {
  const std::pair<int, int> kNumbers[] = {
      {Tiles::Highlight, 47},   {Tiles::Texture, 53},        {Tiles::Blocked, 58},     {Tiles::IconBacking, 70},
      {Tiles::BlastMark, 33},   {Tiles::FilthFlash, 76},     {Tiles::ShieldFlash, 77}, {Tiles::GoldForTraining, 74},
      {Tiles::GoldForBoth, 75}, {Tiles::GoldForTrading, 68}, {Tiles::DawnLeft, 83},    {Tiles::DayLeft, 85},
      {Tiles::DuskLeft, 87},    {Tiles::NightLeft, 97},
  };
  for (const auto& [name, number] : kNumbers) EXPECT_EQ(name, number);
  // The right half of a picture directly follows its left half in the strip.
  EXPECT_EQ(Tiles::DawnRight, Tiles::DawnLeft + 1);
  EXPECT_EQ(Tiles::NightRight, Tiles::NightLeft + 1);
}

}  // namespace
