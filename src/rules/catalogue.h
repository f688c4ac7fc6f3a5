// The game's fixed vocabulary: stats, skills, powers, encounter kinds and the
// monster figures the fights use. Every table is indexed by its kind's value.
#pragma once

#include <cstdint>

namespace Stat {
enum : int32_t { Keys, Torches, Gold, Shields, Lightning, Suns, Bombs, Hands, Health };
}
namespace Skill {
enum : int32_t { Lockpicking, ThiefProtection, ShieldBoost, LightningBoost, SunBoost, Toughness };
}
namespace Power {
enum : int32_t { MagicSight, Stasis, Deflection };
}
namespace Enc {
enum : int32_t {
  Gold, Door, Skeleton, Trap, Darkness, Backpack, Scroll, Ghost, Empty, TheEnd,
  Chest, Fruit, Thief, OozingFilth, SkeletonKing, Demon, DoubleDoor, LockedChest,
  Meat, Cave, MasterThief, Book, HypnoEye, Flower
};
}

constexpr int kStatCount = 9;
constexpr int kSkillCount = 6;
constexpr int kPowerCount = 3;
constexpr int kEncounterCount = 24;
constexpr int kMonsterCount = 7;

struct StatDef {
  const char* name;
  int32_t tile;
  bool usable;  // clicking it does more than tell the count
};

struct SkillDef {
  const char* name;
  int32_t tile;
  int32_t statRow;  // the stat beside whose row the level is shown
  int32_t price;    // gold for 5 percentage points
};

struct PowerDef {
  const char* name;
  int32_t tile;
};

struct EncounterDef {
  const char* name;
  int32_t tile;
  bool monsterMayEnter;
  bool filthMayEnter;
  int32_t sunChance;  // -1: immune
  int32_t shieldChance;
  int32_t lightningChance;
  int32_t monsterRow;  // -1: no monster
};

struct MonsterDef {
  int32_t healthThreshold;
  int32_t die1, die2, die3;
  int32_t bonus;
  int32_t becomes;  // EncounterKind left after defeat, -1: cleared
};

// The tables. (These externs become inline constexpr definitions in this
// header when the tables are filled in; the names stay.)
extern const StatDef kStatDefs[kStatCount];
extern const SkillDef kSkillDefs[kSkillCount];
extern const PowerDef kPowerDefs[kPowerCount];
extern const EncounterDef kEncounterDefs[kEncounterCount];
extern const MonsterDef kMonsterDefs[kMonsterCount];

// The one changeable catalogue value: the Gold stat's picture, which the play
// screen sets from the scenario (3, 74, 75 or 68).
extern int32_t goldTile;
// The stat's tile, with Gold's taken from goldTile.
int32_t StatTile(int32_t stat);

// The monster row of an encounter kind, or nullptr for -1.
const MonsterDef* MonsterOf(int32_t kind);

// bonus + RandomInt(die1) + RandomInt(die2) + RandomInt(die3), drawn in that order.
int32_t RollDamage(int32_t monsterRow);
