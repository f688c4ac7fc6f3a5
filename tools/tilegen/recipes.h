// How each picture is put together on the canvas. A recipe paints its
// picture centred at (cx, cy) with a nominal size (the longer side, in
// canvas pixels), so a skill can reuse its stat's picture smaller.
#pragma once

#include "raster.h"

using Recipe = void (*)(Raster& canvas, float cx, float cy, float size);

// Full size of a picture on a tile: 28 of the 32 pixels, leaving room for
// the outline.
constexpr float kFullSize = 28.0f * kHi;

void PaintGoldPile(Raster& c, float cx, float cy, float s);
void PaintTorch(Raster& c, float cx, float cy, float s);
void PaintKeys(Raster& c, float cx, float cy, float s);
void PaintShields(Raster& c, float cx, float cy, float s);
void PaintBolt(Raster& c, float cx, float cy, float s);
void PaintSun(Raster& c, float cx, float cy, float s);
void PaintBomb(Raster& c, float cx, float cy, float s);
void PaintHand(Raster& c, float cx, float cy, float s);
void PaintHealth(Raster& c, float cx, float cy, float s);
void PaintStasis(Raster& c, float cx, float cy, float s);
void PaintOozingFilth(Raster& c, float cx, float cy, float s);
void PaintSkeletonKing(Raster& c, float cx, float cy, float s);
void PaintHypnoEye(Raster& c, float cx, float cy, float s);

// Painted by hand where no glyph fits: there is no treasure chest, gate,
// whole skeleton, burglar, cave mouth or plain darkness among the emoji.
void PaintThief(Raster& c, float cx, float cy, float s);
void PaintMasterThief(Raster& c, float cx, float cy, float s);
void PaintCave(Raster& c, float cx, float cy, float s);
void PaintChest(Raster& c, float cx, float cy, float s);
void PaintLockedChest(Raster& c, float cx, float cy, float s);
void PaintDoubleDoor(Raster& c, float cx, float cy, float s);
void PaintSkeleton(Raster& c, float cx, float cy, float s);
void PaintDarkness(Raster& c, float cx, float cy, float s);
// Steel spikes in a pit: the mouse trap glyph reads as a box at tile size.
void PaintSpikeTrap(Raster& c, float cx, float cy, float s);

// A round badge with an upward arrow: the mark of a trained skill.
void PaintTrainingMark(Raster& c, float cx, float cy, float radius);
