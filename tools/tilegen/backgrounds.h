// The location backgrounds, drawn opaque behind the squares of a column:
// each repeats without seams, since a column stacks seven of them.
#pragma once

#include "tile_set.h"

constexpr int kDungeonFloor = 55;  // Cellar, Dungeon, Hideout, Easy, $ Alley
constexpr int kRoughGround = 60;   // Ruins, Crags
constexpr int kPortal = 37;        // *Portal*
constexpr int kTreasury = 71;      // Treasury
constexpr int kLocationBackgrounds[] = {kDungeonFloor, kRoughGround, kPortal, kTreasury};

void PaintBackgrounds(TileSet& set);
