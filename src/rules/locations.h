// Locations: the decks a board's columns draw from. The rules read them at
// every move (a column's length, the square that enters), so they live here
// and the scenarios choose among them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "rules/catalogue.h"
#include "rules/tile_numbers.h"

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

// Weights are in the catalogue's encounter order (Enc); The End never has
// one, it enters a column only at its columnLength.
inline constexpr Location kLocationTable[] = {
    //                                                   Go Do Sk Tr Da Ba Sc Gh Em En Ch Fr Th Oo SK De DD LC Me Ca MT
    //                                                   Bo HE Fl
    {"Cellar", Tiles::DungeonFloor, 20,
     PerEncounter({1, 3, 1, 0, 4, 3, 1, 0, 1, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 1, 0, 0, 0})},
    {"Ruins", Tiles::RoughGround, 60,
     PerEncounter({1, 0, 4, 1, 0, 1, 1, 3, 1, 0, 1, 1, 0, 0, 1, 0, 0, 1, 1, 0, 1, 0, 0, 1})},
    {"*Portal*", Tiles::PortalGround, 70,
     PerEncounter({4, 4, 4, 4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 3, 4, 4, 3, 3, 4, 3, 3, 3, 3, 3})},
    {"Dungeon", Tiles::DungeonFloor, 60,
     PerEncounter({10, 10, 10, 10, 10, 5, 5, 5, 2, 0, 5, 0, 5, 5, 4, 1, 1, 1, 1, 1, 1, 1, 1, 0})},
    {"Treasury", Tiles::TreasuryFloor, 20,
     PerEncounter({3, 5, 0, 0, 0, 0, 0, 0, 1, 0, 5, 0, 1, 0, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0})},
    {"Hideout", Tiles::DungeonFloor, 50,
     PerEncounter({1, 1, 0, 1, 1, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 0, 2, 2, 0, 0, 3, 0, 0, 0})},
    {"Easy", Tiles::DungeonFloor, 40,
     PerEncounter({2, 1, 2, 0, 1, 2, 2, 2, 2, 0, 1, 2, 2, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0})},
    {"$ Alley", Tiles::DungeonFloor, 50,
     PerEncounter({4, 0, 0, 4, 4, 25, 0, 0, 0, 0, 4, 4, 40, 0, 0, 0, 0, 3, 0, 0, 12, 0, 0, 0})},
    {"Crags", Tiles::RoughGround, 40,
     PerEncounter({0, 0, 6, 0, 0, 8, 0, 6, 3, 0, 0, 8, 0, 0, 9, 10, 0, 0, 0, 40, 0, 0, 0, 10})},
};
static_assert(std::size(kLocationTable) == kLocationCount, "one row per location");
