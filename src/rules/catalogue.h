// The game's fixed vocabulary: stats, skills, powers, encounter kinds and the
// monster figures the fights use. Every table is indexed by its kind's value.
// Each kind's count is its enum's last value, and each table is as long as
// its rows and checked against that count: a kind added without its row, or
// a row without its kind, does not compile.
#pragma once

#include <cstdint>
#include <iterator>

#include "rules/tile_numbers.h"

namespace Stat {
enum : int32_t { Keys, Torches, Gold, Shields, Lightning, Suns, Bombs, Hands, Health, Count };
}
namespace Skill {
enum : int32_t { Lockpicking, ThiefProtection, ShieldBoost, LightningBoost, SunBoost, Toughness, Count };
}
namespace Power {
enum : int32_t { MagicSight, Stasis, Deflection, Count };
}
namespace Enc {
enum : int32_t {
  Gold,
  Door,
  Skeleton,
  Trap,
  Darkness,
  Backpack,
  Scroll,
  Ghost,
  Empty,
  TheEnd,
  Chest,
  Fruit,
  Thief,
  OozingFilth,
  SkeletonKing,
  Demon,
  DoubleDoor,
  LockedChest,
  Meat,
  Cave,
  MasterThief,
  Book,
  HypnoEye,
  Flower,
  Count
};
}

constexpr int kStatCount = Stat::Count;
constexpr int kSkillCount = Skill::Count;
constexpr int kPowerCount = Power::Count;
constexpr int kEncounterCount = Enc::Count;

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
  int32_t becomes;  // Enc kind left after defeat, -1: cleared
};

// The tables, indexed by the kind's value.
inline constexpr StatDef kStatDefs[] = {
    {"Keys", Tiles::Key, false},
    {"Torches", Tiles::Torch, false},
    {"Gold", Tiles::Gold, true},
    {"Shields", Tiles::Shield, true},
    {"Lightning bolts", Tiles::Lightning, true},
    {"Suns", Tiles::Sun, true},
    {"Bombs", Tiles::Bomb, true},
    {"Hands", Tiles::Hand, true},
    {"Health", Tiles::Health, false},
};

inline constexpr SkillDef kSkillDefs[] = {
    {"Lockpicking", Tiles::Lockpicking, Stat::Keys, 50},
    {"Thief protection", Tiles::ThiefProtection, Stat::Gold, 15},
    {"Shield boost", Tiles::ShieldBoost, Stat::Shields, 60},
    {"Lightning boost", Tiles::LightningBoost, Stat::Lightning, 30},
    {"Sun boost", Tiles::SunBoost, Stat::Suns, 45},
    {"Toughness", Tiles::Toughness, Stat::Health, 20},
};

inline constexpr PowerDef kPowerDefs[] = {
    {"Magic sight", Tiles::MagicSight},
    {"Stasis", Tiles::Stasis},
    {"Deflection", Tiles::Deflection},
};

// name, tile, monsterMayEnter, filthMayEnter, sun, shield, lightning, monsterRow
inline constexpr EncounterDef kEncounterDefs[] = {
    {"Gold", Tiles::Gold, true, true, -1, -1, -1, -1},
    {"Door", Tiles::Door, false, true, -1, 0, 2, -1},
    {"Skeleton", Tiles::Skeleton, false, true, 16, 50, 50, 0},
    {"Trap", Tiles::Trap, false, true, -1, 0, 2, 1},
    {"Darkness", Tiles::Darkness, false, false, 100, -1, 50, -1},
    {"Backpack", Tiles::Backpack, true, true, -1, -1, -1, -1},
    {"Scroll", Tiles::Scroll, true, true, -1, -1, -1, -1},
    {"Ghost", Tiles::Ghost, false, false, 33, 4, 15, 2},
    {"Empty", Tiles::Empty, true, true, -1, -1, -1, -1},
    {"The End", Tiles::TheEnd, false, false, -1, -1, -1, -1},
    {"Chest", Tiles::Chest, true, true, -1, -1, -1, -1},
    {"Fruit", Tiles::Fruit, true, true, -1, -1, -1, -1},
    {"Thief", Tiles::Thief, false, true, -1, 25, 50, -1},
    {"Oozing Filth", Tiles::OozingFilth, false, false, 8, 4, 15, 3},
    {"Skeleton King", Tiles::SkeletonKing, false, false, 4, 4, 4, 4},
    {"Demon", Tiles::Demon, false, false, 8, 2, 2, 5},
    {"Double Door", Tiles::DoubleDoor, false, false, -1, 0, 0, -1},
    {"Locked Chest", Tiles::LockedChest, true, true, -1, -1, -1, -1},
    {"Meat", Tiles::Meat, true, true, -1, -1, -1, -1},
    {"Cave", Tiles::Cave, false, false, 20, -1, -1, -1},
    {"Master Thief", Tiles::MasterThief, false, false, -1, 10, 20, -1},
    {"Book", Tiles::Book, true, true, -1, -1, -1, -1},
    {"Hypno Eye", Tiles::HypnoEye, false, false, 16, 16, 33, 6},
    {"Flower", Tiles::Flower, true, true, -1, -1, -1, -1},
};
static_assert(std::size(kStatDefs) == kStatCount, "one row per stat");
static_assert(std::size(kSkillDefs) == kSkillCount, "one row per skill");
static_assert(std::size(kPowerDefs) == kPowerCount, "one row per power");
static_assert(std::size(kEncounterDefs) == kEncounterCount, "one row per encounter kind");

// healthThreshold, die1, die2, die3, bonus, becomes; the encounters'
// monsterRow values are its rows.
inline constexpr MonsterDef kMonsterDefs[] = {
    {0, 6, 0, 0, 0, -1},         // Skeleton
    {-30000, 20, 0, 0, 0, -1},   // Trap (never consulted: a trap is no fight)
    {0, 2, 0, 0, 0, -1},         // Ghost
    {0, 3, 0, 0, 3, -1},         // Oozing Filth
    {0, 6, 6, 6, 0, Enc::Gold},  // Skeleton King
    {0, 10, 0, 0, 5, -1},        // Demon
    {0, 6, 6, 0, 2, -1},         // Hypno Eye
};
constexpr int kMonsterCount = static_cast<int>(std::size(kMonsterDefs));
static_assert(
    [] {
      for (const EncounterDef& e : kEncounterDefs)
        if (e.monsterRow < -1 || e.monsterRow >= kMonsterCount) return false;
      return true;
    }(),
    "every encounter's monster row is a row of the monster table");

// The monster row of an encounter kind, or nullptr for -1.
const MonsterDef* MonsterOf(int32_t kind);

// bonus + RandomInt(die1) + RandomInt(die2) + RandomInt(die3), drawn in that order.
int32_t RollDamage(int32_t monsterRow);
