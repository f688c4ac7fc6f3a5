// The title picture shown at start: the name, a scene made of the tiles and
// an invitation to go on.
#pragma once

#include "tile_set.h"

constexpr int kTitleWidth = 408;
constexpr int kTitleHeight = 488;

Picture PaintTitle(const TileSet& set);
