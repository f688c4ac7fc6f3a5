// The glyph pictures: stats, skills, powers, encounters and the Gold stat's
// training and trading variants.
#pragma once

#include "tile_set.h"

void PaintPictures(TileSet& set);
