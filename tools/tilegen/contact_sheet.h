// A review sheet, not read by the game: a mock corner of the play screen,
// then every painted tile at twice its size over each location background,
// over black and alone (key shown as magenta), with its number.
#pragma once

#include "tile_set.h"

Picture PaintContactSheet(const TileSet& set);
