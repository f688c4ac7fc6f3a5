// The program's icon, drawn from the game's own tiles: the window's picture
// (dicon.bmp, beside the strips) and the desktop's PNG icons.
#pragma once

#include <string>

#include "tile_set.h"

// The sizes a desktop's hicolor theme looks for, in pixels.
constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// The icon at its own size: 32 x 32, colour-keyed corners.
Picture PaintIcon(const TileSet& set);
// gfxFolder/dicon.bmp at 64 x 64, and iconFolder/NxN.png for each size.
bool WriteIcons(const TileSet& set, const std::string& gfxFolder, const std::string& iconFolder);
