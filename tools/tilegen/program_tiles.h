// The program's own tiles: highlight, texture, blocked mark, icon backing,
// blast mark and the two flashes.
#pragma once

#include "rules/tile_numbers.h"
#include "tile_set.h"

void PaintProgramTiles(TileSet& set);
