// Locations, scenarios and campaigns: the constant tables boards are built from.
#pragma once

#include <cstdint>

#include "rules/catalogue.h"

constexpr int kLocationCount = 9;
constexpr int kScenarioCount = 7;
constexpr int kCampaignCount = 3;

namespace Loc {
enum : int32_t { Cellar, Ruins, Portal, Dungeon, Treasury, Hideout, Easy, Alley, Crags };
}

struct Location {
  const char* name;
  int32_t backgroundTile;
  int32_t columnLength;
  int32_t weights[kEncounterCount];
};

struct Scenario {
  const char* name;
  int32_t difficulty;
  int32_t locations[7];
  int32_t trainingAllowed;
  int32_t tradingAllowed;
  int32_t iconTile;
};

struct Campaign {
  const char* name;
  int32_t difficulty;
  int32_t scenarioCount;
  int32_t entries[8];
  int32_t iconTile;
};

// (These externs become inline constexpr definitions when filled in.)
extern const Location kLocationTable[kLocationCount];
extern const Scenario kScenarioTable[kScenarioCount];
extern const Campaign kCampaignTable[kCampaignCount];
extern const int32_t kScenarioListOrder[kScenarioCount];

const char* StoryText(int campaign, int index);  // "" where none
const char* DifficultyName(int value);
