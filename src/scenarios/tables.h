// Locations, scenarios and campaigns: the constant tables boards are built from.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "rules/catalogue.h"

namespace Loc {
enum : int32_t { Cellar, Ruins, Portal, Dungeon, Treasury, Hideout, Easy, Alley, Crags, Count };
}
constexpr int kLocationCount = Loc::Count;

// One value per encounter kind, counted as the catalogue's rows are: a
// location whose list is short or long does not compile.
using EncounterWeights = std::array<int32_t, kEncounterCount>;
template <std::size_t N>
consteval EncounterWeights PerEncounter(const int32_t (&values)[N]) {
  static_assert(N == kEncounterCount, "one weight per encounter kind");
  EncounterWeights weights{};
  for (std::size_t i = 0; i < N; ++i) weights[i] = values[i];
  return weights;
}

struct Location {
  const char* name;
  int32_t backgroundTile;
  int32_t columnLength;
  EncounterWeights weights;
};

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

// Weights are in the catalogue's encounter order (Enc); The End never has one, it enters a
// column only at its columnLength.
inline constexpr Location kLocationTable[] = {
    //                          Go Do Sk Tr Da Ba Sc Gh Em En Ch Fr Th Oo SK De DD LC Me Ca MT Bo HE Fl
    {"Cellar", 55, 20,         PerEncounter({1, 3, 1, 0, 4, 3, 1, 0, 1, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 1, 0, 0, 0})},
    {"Ruins", 60, 60,          PerEncounter({1, 0, 4, 1, 0, 1, 1, 3, 1, 0, 1, 1, 0, 0, 1, 0, 0, 1, 1, 0, 1, 0, 0, 1})},
    {"*Portal*", 37, 70,       PerEncounter({4, 4, 4, 4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 3, 4, 4, 3, 3, 4, 3, 3, 3, 3, 3})},
    {"Dungeon", 55, 60,        PerEncounter({10, 10, 10, 10, 10, 5, 5, 5, 2, 0, 5, 0, 5, 5, 4, 1, 1, 1, 1, 1, 1, 1, 1, 0})},
    {"Treasury", 71, 20,       PerEncounter({3, 5, 0, 0, 0, 0, 0, 0, 1, 0, 5, 0, 1, 0, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0})},
    {"Hideout", 55, 50,        PerEncounter({1, 1, 0, 1, 1, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 0, 2, 2, 0, 0, 3, 0, 0, 0})},
    {"Easy", 55, 40,           PerEncounter({2, 1, 2, 0, 1, 2, 2, 2, 2, 0, 1, 2, 2, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0})},
    {"$ Alley", 55, 50,        PerEncounter({4, 0, 0, 4, 4, 25, 0, 0, 0, 0, 4, 4, 40, 0, 0, 0, 0, 3, 0, 0, 12, 0, 0, 0})},
    {"Crags", 60, 40,          PerEncounter({0, 0, 6, 0, 0, 8, 0, 6, 3, 0, 0, 8, 0, 0, 9, 10, 0, 0, 0, 40, 0, 0, 0, 10})},
};
static_assert(std::size(kLocationTable) == kLocationCount, "one row per location");

// A scenario's locations say which decks the board holds; BuildScenario deals
// them to the columns in a random order.
inline constexpr Scenario kScenarioTable[] = {
    {"Treasury", 1, {Loc::Treasury, Loc::Treasury, Loc::Treasury, Loc::Treasury, Loc::Treasury, Loc::Treasury, Loc::Treasury}, true, false, 3},
    {"Easy", 1, {Loc::Easy, Loc::Easy, Loc::Easy, Loc::Easy, Loc::Easy, Loc::Easy, Loc::Easy}, true, false, 93},
    {"Ruins", 3, {Loc::Ruins, Loc::Ruins, Loc::Hideout, Loc::Ruins, Loc::Portal, Loc::Ruins, Loc::Ruins}, true, false, 91},
    {"Dungeon", 4, {Loc::Cellar, Loc::Dungeon, Loc::Dungeon, Loc::Dungeon, Loc::Dungeon, Loc::Dungeon, Loc::Dungeon}, true, false, 42},
    {"Magic Portals", 4, {Loc::Portal, Loc::Portal, Loc::Portal, Loc::Portal, Loc::Portal, Loc::Portal, Loc::Portal}, true, true, 37},
    {"Thieves Den", 1, {Loc::Alley, Loc::Alley, Loc::Alley, Loc::Hideout, Loc::Alley, Loc::Alley, Loc::Alley}, true, false, 5},
    {"Bandit Camp", 3, {Loc::Crags, Loc::Crags, Loc::Crags, Loc::Crags, Loc::Hideout, Loc::Hideout, Loc::Hideout}, true, true, 28},
};
// Scenarios and campaigns are their tables' rows.
constexpr int kScenarioCount = static_cast<int>(std::size(kScenarioTable));

// Entries are kScenarioTable rows; -20 to -24 would draw a scenario of
// difficulty 1 to 5 each time the step starts. Unused slots stay 0.
inline constexpr Campaign kCampaignTable[] = {
    {"Intro", 1, 2, {1, 0, 0, 0, 0, 0, 0, 0}, 91},
    {"Back and Forth", 1, 4, {0, 2, 0, 3, 0, 0, 0, 0}, 3},
    {"Thieves", 2, 2, {5, 6, 0, 0, 0, 0, 0, 0}, 5},
};
constexpr int kCampaignCount = static_cast<int>(std::size(kCampaignTable));

// The select-game list, by difficulty: Treasury, Thieves Den, Easy, Ruins,
// Bandit Camp, Magic Portals, Dungeon.
inline constexpr int32_t kScenarioListOrder[] = {0, 5, 1, 2, 6, 4, 3};
static_assert(std::size(kScenarioListOrder) == kScenarioCount, "every scenario once in the list");

const char* StoryText(int campaign, int index);  // "" where none
const char* DifficultyName(int value);
