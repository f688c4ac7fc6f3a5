// The day counter's four scenes, one per move of the day, each a pair of
// tiles shown side by side (64 x 32): left tile n, right tile n + 1.
#pragma once

#include "tile_set.h"

constexpr int kDayPairs[4] = {83, 85, 87, 97};  // dawn, day, dusk, night

void PaintDayTiles(TileSet& set);
