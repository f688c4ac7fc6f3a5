// Composing a picture on a 128 x 128 canvas and turning it into a tile that
// the game can draw colour-keyed: no half-transparent pixels, a dark outline
// where the glyphs' soft edges were, nothing near the key colour.
#pragma once

#include <cstdint>

#include "raster.h"
#include "tile_set.h"

Raster NewCanvas();

// Draws image scaled (area filter) so that its longer side is size canvas
// pixels, centred at (cx, cy). halo > 0 first lays a dark silhouette grown by
// that many canvas pixels, to set an overlay apart from what lies beneath.
void Place(Raster& canvas, const Raster& image, float cx, float cy, float size, int halo = 0);
void PlaceGlyph(Raster& canvas, uint32_t codepoint, float cx, float cy, float size, int halo = 0);

// Reduces the canvas to a tile: pixels at least half covered become opaque
// (their soft part resolved against the outline colour), their neighbours
// become the outline, everything else the key. Specks smaller than
// minSpeck pixels are dropped first, so glyph sparkles don't turn into dirt.
Tile ResolveSprite(const Raster& canvas, int minSpeck = 5);
// The same without an outline: for marks and flashes with hard edges.
Tile ResolveHard(const Raster& canvas);
// Every pixel opaque (backgrounds, plates).
Tile ResolveOpaque(const Raster& canvas);

// Moves a colour that is close to the key away from it, so the key stays
// the only colour the game skips.
uint32_t KeySafe(uint32_t argb);
