// The location backgrounds, drawn opaque behind the squares of a column:
// each repeats without seams, since a column stacks seven of them.
#pragma once

#include "rules/tile_numbers.h"
#include "tile_set.h"

constexpr int kLocationBackgrounds[] = {Tiles::DungeonFloor, Tiles::RoughGround, Tiles::PortalGround,
                                        Tiles::TreasuryFloor};

void PaintBackgrounds(TileSet& set);
