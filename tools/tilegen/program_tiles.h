// The program's own tiles: highlight, texture, blocked mark, icon backing,
// blast mark and the two flashes.
#pragma once

#include "tile_set.h"

constexpr int kHighlight = 47;
constexpr int kTexture = 53;
constexpr int kBlocked = 58;
constexpr int kIconBacking = 70;
constexpr int kBlastMark = 33;
constexpr int kFilthFlash = 76;
constexpr int kShieldFlash = 77;

void PaintProgramTiles(TileSet& set);
