/*
 * Paints seven tiles and stores each in its own slot of the set. Four are computed pixel by pixel
 * at tile size; the burn and the two flashes are built from shapes on the sprite canvas, then go
 * through ResolveSprite or ResolveHard. The painters share no state and vary only by fixed noise
 * seeds, so their order is free and a rerun paints the same.
 */
#include "program_tiles.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "colour.h"
#include "noise.h"
#include "raster.h"
#include "shapes.h"
#include "sprite.h"

namespace {

// Blended over a square (alpha 64 to 200), it lifts it towards warm light.
Tile Highlight() {
  Tile t = BlankTile();
  for (int y = 0; y < kTileSide; ++y)
    for (int x = 0; x < kTileSide; ++x) {
      float d = std::hypot(x - 15.5f, y - 15.5f) / 22.0f;
      TilePx(t, x, y) = Lerp(0xFFFFFBEA, 0xFFF3E3B8, std::min(1.0f, d));
    }
  return t;
}

// Dark green masonry in the play screen's background colour.
Tile Texture() {
  Tile t = BlankTile();
  for (int y = 0; y < kTileSide; ++y)
    for (int x = 0; x < kTileSide; ++x) {
      // Odd courses slide by half a brick, and the wrap carries a brick cut by one edge on at the
      // other, so the tile repeats without a seam. At x = 28, y = 10 the course is 1, sx is 4 and
      // brick is 0.
      int course = y / 8, sx = (x + (course % 2) * 8) % kTileSide, brick = sx / 16;
      uint32_t c = Shade(kBackgroundColour, 0.9f + 0.25f * Random01(brick, course, 53));
      c = Shade(c, 1.0f + 0.1f * (PeriodicNoise(x, y, 4, 32, 54) - 0.5f));
      if (y % 8 == 0 || sx % 16 == 0)
        c = 0xFF1C2C24;
      else if (y % 8 == 1)
        c = Shade(c, 1.1f);
      TilePx(t, x, y) = c;
    }
  return t;
}

// A diagonal cross-hatch: whatever lies beneath still shows, shaded out.
Tile Blocked() {
  Tile t = BlankTile();
  // In each 4 x 4 block the two sets of diagonals darken six pixels; the other ten stay blank.
  for (int y = 0; y < kTileSide; ++y)
    for (int x = 0; x < kTileSide; ++x)
      if ((x + y) % 4 == 0 || (x - y + kTileSide) % 4 == 0) TilePx(t, x, y) = 0xFF141414;
  return t;
}

// A dark plate with a bevelled slate frame, behind icons.
Tile IconBacking() {
  Tile t = BlankTile();
  for (int y = 0; y < kTileSide; ++y)
    for (int x = 0; x < kTileSide; ++x) {
      float d = std::hypot(x - 15.5f, y - 15.5f) / 22.0f;
      uint32_t c = Lerp(0xFF2C3A34, 0xFF18201D, std::min(1.0f, d));
      // Distance to the nearest border. Ring 1 is light along the top and left and dark along the
      // bottom and right; the two corners where these meet go dark.
      int edge = std::min({x, y, kTileSide - 1 - x, kTileSide - 1 - y});
      if (edge == 0)
        c = kSlate;
      else if (edge == 1)
        c = (x == 1 || y == 1) && x < kTileSide - 2 && y < kTileSide - 2 ? 0xFFA3B1BE : 0xFF3A444E;
      TilePx(t, x, y) = c;
    }
  return t;
}

// A ragged burn: soot around a darker heart, with a few embers.
Tile BlastMark() {
  Raster c = NewCanvas();
  constexpr int kPoints = 22;
  std::vector<Point> outer, inner;
  // Even points are tips, 56 to 70 from the centre, and odd ones notches, 38 to 52. The ranges
  // never meet, so the noise cannot flatten the teeth.
  for (int i = 0; i < kPoints; ++i) {
    float a = i * 6.2831853f / kPoints;
    float r = (i % 2 ? 38.0f : 56.0f) + 14.0f * Random01(i, 0, 33);
    float q = (i % 2 ? 22.0f : 32.0f) + 8.0f * Random01(i, 1, 33);
    outer.push_back({64 + r * std::cos(a), 64 + r * std::sin(a)});
    inner.push_back({64 + q * std::cos(a + 0.1f), 64 + q * std::sin(a + 0.1f)});
  }
  FillPolygon(c, outer, 0xFF2B241E);
  FillPolygon(c, inner, 0xFF0E0B09);
  constexpr float kEmbers[][2] = {{50, 58}, {76, 70}, {62, 80}, {72, 50}};
  for (const auto& e : kEmbers) FillEllipse(c, e[0], e[1], 4, 4, 0xFFB4481C);
  return ResolveHard(c);
}

// A splash of green slime with flying drops.
Tile FilthFlash() {
  Raster c = NewCanvas();
  constexpr float kBlobs[][3] = {{64, 66, 34}, {44, 52, 18}, {84, 50, 16}, {50, 88, 16}, {86, 86, 15}};
  // All the dark discs go down before any bright one; in a single loop a later rim would cut
  // across an earlier blob.
  for (const auto& b : kBlobs) FillEllipse(c, b[0], b[1], b[2] + 5, b[2] + 5, 0xFF3F6A14);
  for (const auto& b : kBlobs) FillEllipse(c, b[0], b[1], b[2], b[2], 0xFF86C232);
  FillEllipse(c, 56, 58, 12, 9, 0xFFC4EA6A);
  constexpr float kDrops[][3] = {{18, 24, 7}, {108, 22, 6}, {112, 104, 7}, {16, 100, 6}, {64, 12, 6}, {64, 118, 5}};
  for (const auto& d : kDrops) FillEllipse(c, d[0], d[1], d[2], d[2], 0xFF86C232);
  return ResolveSprite(c, 2);
}

// A burst of cold white light: the shield spell striking.
Tile ShieldFlash() {
  Raster c = NewCanvas();
  constexpr int kRays = 12;
  for (int i = 0; i < kRays; ++i) {
    float a = i * 6.2831853f / kRays, r = i % 2 ? 46.0f : 62.0f;
    // Each ray's base spans 0.48 radians either side of its axis, with rays only 0.52 apart, so
    // the bases overlap into a solid core that the white disc then covers.
    float w = 0.16f;
    FillPolygon(c,
                {{64 + 10 * std::cos(a - w * 3), 64 + 10 * std::sin(a - w * 3)},
                 {64 + r * std::cos(a), 64 + r * std::sin(a)},
                 {64 + 10 * std::cos(a + w * 3), 64 + 10 * std::sin(a + w * 3)}},
                0xFF9ED8FF);
  }
  FillRing(c, 64, 64, 30, 38, 0xFFCFEFFF);
  FillEllipse(c, 64, 64, 22, 22, 0xFFFFFFFF);
  return ResolveHard(c);
}

}  // namespace

void PaintProgramTiles(TileSet& set) {
  set.tiles[Tiles::Highlight] = Highlight();
  set.tiles[Tiles::Texture] = Texture();
  set.tiles[Tiles::Blocked] = Blocked();
  set.tiles[Tiles::IconBacking] = IconBacking();
  set.tiles[Tiles::BlastMark] = BlastMark();
  set.tiles[Tiles::FilthFlash] = FilthFlash();
  set.tiles[Tiles::ShieldFlash] = ShieldFlash();
}
