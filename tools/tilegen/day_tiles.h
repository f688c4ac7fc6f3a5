// The day counter's four scenes, one per move of the day, each a pair of
// tiles shown side by side (64 x 32): left tile n, right tile n + 1.
#pragma once

#include "rules/tile_numbers.h"
#include "tile_set.h"

constexpr int kDayPairs[4] = {Tiles::DawnLeft, Tiles::DayLeft, Tiles::DuskLeft, Tiles::NightLeft};

void PaintDayTiles(TileSet& set);
