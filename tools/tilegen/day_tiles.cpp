/*
 * Paints four small landscapes at kHi times their final size, so that shrinking them smooths the
 * edges, and cuts each into a left and a right tile. PaintDayTiles takes every scene through
 * PaintScene, FrameScene and ResizeArea in that order; the frame has to come before the shrinking
 * to be smoothed with the rest. Scene positions of the sun are in final pixels, but most other
 * distances are plain numbers in enlarged pixels and do not follow a change of kHi.
 */
#include "day_tiles.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "noise.h"
#include "raster.h"
#include "shapes.h"
#include "sprite.h"

namespace {

constexpr int kW = 64 * kHi, kH = 32 * kHi;

struct Scene {
  uint32_t skyTop, skyBottom;
  float sunX, sunY;  // in final pixels
  uint32_t sun, glow;
  bool moon, stars;
  uint32_t farHills, ground;
};

// The sun climbs from the left and sinks at the right; at night the moon.
// The ground is kept dark and plain under the middle, where the day number
// is written (x 22 to 46, y 20 to 27 of the pair).
constexpr Scene kScenes[4] = {
    {0xFF2B3A6E, 0xFFF2A46A, 11, 14, 0xFFFFC850, 0x90FFB070, false, false, 0xFF3C3B52, 0xFF1C2622},
    {0xFF3D7FD0, 0xFFA8D4F0, 44, 7, 0xFFFFEE80, 0x70FFFFC0, false, false, 0xFF3F6A4A, 0xFF223A2C},
    {0xFF4A2A6A, 0xFFE86A3A, 54, 16, 0xFFFF8A3A, 0x90FF6030, false, false, 0xFF3A2440, 0xFF1A1620},
    {0xFF070B1E, 0xFF1C2548, 48, 8, 0xFFF0EED8, 0x40C0C8FF, true, true, 0xFF161C2C, 0xFF0C1210},
};

// y grows downward, so hills rise by subtraction. The two factors multiply to between 0 and 1,
// which keeps the line from base - height to base: 56 to 78 for the far hills.
float HillLine(float x, float base, float height, float phase) {
  return base -
         height * (0.5f + 0.5f * std::sin(x * 0.045f + phase)) * (0.6f + 0.4f * std::sin(x * 0.017f + phase * 2));
}

Raster PaintScene(const Scene& s) {
  Raster c = MakeRaster(kW, kH);
  FillGradient(c, 0, 0, kW, 80, s.skyTop, s.skyBottom);
  if (s.stars)
    for (int i = 0; i < 18; ++i)
      FillEllipse(c, 8 + Random01(i, 0, 97) * (kW - 16), 6 + Random01(i, 1, 97) * 56, 2.2f, 2.2f, 0xFFE8E8FF);
  float sx = s.sunX * kHi, sy = s.sunY * kHi;
  FillEllipse(c, sx, sy, 30, 30, s.glow);
  FillEllipse(c, sx, sy, 17, 17, s.sun);
  // A disc in the sky's top colour covers part of the moon and leaves a crescent. It comes after
  // the glow and the disc it cuts into.
  if (s.moon) FillEllipse(c, sx + 8, sy - 5, 15, 15, s.skyTop);
  // Both outlines start and end at the bottom corners, so the polygons close below the hills.
  std::vector<Point> far = {{0, kH}}, near = {{0, kH}};
  for (int x = 0; x <= kW; x += 4) {
    far.push_back({static_cast<float>(x), HillLine(x, 78, 22, 1.3f)});
    near.push_back({static_cast<float>(x), std::max(HillLine(x, 92, 16, 4.0f), x > 80 && x < 190 ? 78.0f : 0.0f)});
  }
  far.push_back({kW, kH});
  near.push_back({kW, kH});
  FillPolygon(c, far, s.farHills);
  FillPolygon(c, near, s.ground);
  FillBox(c, 0, 76, kW, kH, s.ground);
  return c;
}

// Rounded corners and a dark rim, so the scene reads as a small window.
void FrameScene(Raster& c) {
  Raster framed = MakeRaster(kW, kH);
  FillRoundBox(framed, 0, 0, kW, kH, 14, kOutline);
  Raster inside = MakeRaster(kW, kH);
  FillRoundBox(inside, 4, 4, kW - 4, kH - 4, 10, 0xFFFFFFFF);
  for (size_t i = 0; i < c.px.size(); ++i) {
    // k is 1 inside the smaller box, where the scene shows, and 0 in the rim, where the outline
    // stays. Alpha is kept from the outer box, so that box alone decides the rounded corners.
    float k = inside.px[i].a;
    Rgba& f = framed.px[i];
    const Rgba& p = c.px[i];
    f = {f.r * (1 - k) + p.r * k, f.g * (1 - k) + p.g * k, f.b * (1 - k) + p.b * k, f.a};
  }
  c = framed;
}

}  // namespace

void PaintDayTiles(TileSet& set) {
  for (int i = 0; i < 4; ++i) {
    Raster scene = PaintScene(kScenes[i]);
    FrameScene(scene);
    Raster small = ResizeArea(scene, 64, 32);
    Tile& left = set.tiles[kDayPairs[i]];
    Tile& right = set.tiles[kDayPairs[i] + 1];
    left = BlankTile();
    right = BlankTile();
    for (int y = 0; y < kTileSide; ++y)
      for (int x = 0; x < 64; ++x) {
        const Rgba& p = At(small, x, y);
        // Pixels less than half covered stay blank, which cuts the corners cleanly; the rest
        // become fully opaque.
        if (p.a < 0.5f) continue;
        // Dividing by alpha undoes the premultiplying: 0.3 at alpha 0.6 becomes 0.5. Without it,
        // the corner edges would turn too dark. Column 40 of the scene then lands in column 8 of
        // the right tile.
        uint32_t c = KeySafe(ToArgb({p.r / p.a, p.g / p.a, p.b / p.a, 1.0f}));
        (x < kTileSide ? left : right).px[y * kTileSide + x % kTileSide] = c;
      }
  }
}
