// Scenarios and campaigns: the constant tables boards are built from, over
// the locations their columns draw from.
#pragma once

#include <cstdint>
#include <iterator>

#include "rules/locations.h"
#include "rules/tile_numbers.h"

struct Scenario {
  const char* name;
  int32_t difficulty;
  int32_t locations[7];
  // What the training and trading screen offers while the scenario is played.
  bool trainingAllowed;
  bool tradingAllowed;
  int32_t iconTile;
};

struct Campaign {
  const char* name;
  int32_t difficulty;
  int32_t scenarioCount;
  int32_t entries[8];
  int32_t iconTile;
};

// A scenario's locations say which decks the board holds; BuildScenario deals
// them to the columns in a random order.
inline constexpr Scenario kScenarioTable[] = {
    {"Treasury",
     1,
     {Loc::Treasury, Loc::Treasury, Loc::Treasury, Loc::Treasury, Loc::Treasury, Loc::Treasury, Loc::Treasury},
     true,
     false,
     Tiles::Gold},
    {"Easy",
     1,
     {Loc::Easy, Loc::Easy, Loc::Easy, Loc::Easy, Loc::Easy, Loc::Easy, Loc::Easy},
     true,
     false,
     Tiles::Skeleton},
    {"Ruins",
     3,
     {Loc::Ruins, Loc::Ruins, Loc::Hideout, Loc::Ruins, Loc::Portal, Loc::Ruins, Loc::Ruins},
     true,
     false,
     Tiles::Ghost},
    {"Dungeon",
     4,
     {Loc::Cellar, Loc::Dungeon, Loc::Dungeon, Loc::Dungeon, Loc::Dungeon, Loc::Dungeon, Loc::Dungeon},
     true,
     false,
     Tiles::OozingFilth},
    {"Magic Portals",
     4,
     {Loc::Portal, Loc::Portal, Loc::Portal, Loc::Portal, Loc::Portal, Loc::Portal, Loc::Portal},
     true,
     true,
     Tiles::PortalGround},
    {"Thieves Den",
     1,
     {Loc::Alley, Loc::Alley, Loc::Alley, Loc::Hideout, Loc::Alley, Loc::Alley, Loc::Alley},
     true,
     false,
     Tiles::Thief},
    {"Bandit Camp",
     3,
     {Loc::Crags, Loc::Crags, Loc::Crags, Loc::Crags, Loc::Hideout, Loc::Hideout, Loc::Hideout},
     true,
     true,
     Tiles::MasterThief},
};
// Scenarios and campaigns are their tables' rows.
constexpr int kScenarioCount = static_cast<int>(std::size(kScenarioTable));

// Entries are kScenarioTable rows; -20 to -24 would draw a scenario of
// difficulty 1 to 5 each time the step starts. Unused slots stay 0.
inline constexpr Campaign kCampaignTable[] = {
    {"Intro", 1, 2, {1, 0, 0, 0, 0, 0, 0, 0}, Tiles::Ghost},
    {"Back and Forth", 1, 4, {0, 2, 0, 3, 0, 0, 0, 0}, Tiles::Gold},
    {"Thieves", 2, 2, {5, 6, 0, 0, 0, 0, 0, 0}, Tiles::Thief},
};
constexpr int kCampaignCount = static_cast<int>(std::size(kCampaignTable));

// The select-game list, by difficulty: Treasury, Thieves Den, Easy, Ruins,
// Bandit Camp, Magic Portals, Dungeon.
inline constexpr int32_t kScenarioListOrder[] = {0, 5, 1, 2, 6, 4, 3};
static_assert(std::size(kScenarioListOrder) == kScenarioCount, "every scenario once in the list");

const char* StoryText(int campaign, int index);  // "" where none
const char* DifficultyName(int value);
