/*
 * Computes four floor textures pixel by pixel and stores each under its tile number. Every painter
 * starts from a blank tile, mixes a base tone between fixed colours and then lays its own details
 * on top, so later steps overwrite earlier ones. The painters share no state and can run in any
 * order. Patterns have to fit a whole number of times into the tile side, or wrap round it, to
 * meet at the edges.
 */
#include "backgrounds.h"

#include <cmath>

#include "colour.h"
#include "noise.h"

namespace {

// Flagstones in two courses of 16 pixels, the second shifted by half a stone.
Tile DungeonFloor() {
  Tile t = BlankTile();
  for (int y = 0; y < kTileSide; ++y) {
    for (int x = 0; x < kTileSide; ++x) {
      // In the second course x = 24 gives sx = 0, a joint, and x = 8 gives sx = 16, the start of
      // stone 1. Stone 0 there covers x 24 to 31 and goes on at 0 to 7, across the tile's edge.
      int course = y / 16, sx = (x + course * 8) % kTileSide, stone = sx / 16;
      int lx = sx % 16, ly = y % 16;
      // The random value depends on the stone and course, not on the pixel, so a whole stone gets
      // one tone.
      uint32_t base = Lerp(0xFF4B5853, 0xFF5C6964, Random01(stone, course, 55));
      float grain = PeriodicNoise(x, y, 4, 32, 56) - 0.5f;
      uint32_t c = Shade(base, 1.0f + 0.12f * grain + 0.05f * (Random01(x, y, 57) - 0.5f));
      // The first match wins: joints, then the lit top and left, then the shaded bottom and right.
      // A corner that is both lit and shaded comes out lit.
      if (lx == 0 || ly == 0)
        c = 0xFF222C28;
      else if (lx == 1 || ly == 1)
        c = Shade(c, 1.12f);
      else if (lx == 15 || ly == 15)
        c = Shade(c, 0.8f);
      TilePx(t, x, y) = c;
    }
  }
  return t;
}

// Earth with scattered pebbles and a darker crack or two.
Tile RoughGround() {
  Tile t = BlankTile();
  for (int y = 0; y < kTileSide; ++y)
    for (int x = 0; x < kTileSide; ++x) {
      // The two weights add up to 1, so n keeps the range of a single noise value.
      float n = PeriodicNoise(x, y, 8, 32, 60) * 0.6f + PeriodicNoise(x, y, 4, 32, 61) * 0.4f;
      uint32_t c = Lerp(0xFF4A3C2E, 0xFF66543F, n);
      TilePx(t, x, y) = Shade(c, 1.0f + 0.08f * (Random01(x, y, 62) - 0.5f));
    }
  struct Pebble {
    int x, y, rx, ry;
  };
  constexpr Pebble kPebbles[] = {{5, 6, 3, 2},  {22, 4, 2, 2},  {13, 16, 4, 3}, {27, 19, 3, 2},
                                 {4, 25, 2, 2}, {19, 28, 3, 2}, {30, 10, 2, 1}, {9, 12, 1, 1}};
  for (const Pebble& p : kPebbles) {
    // The box reaches one pixel past the radii to leave room for the shadow.
    for (int dy = -p.ry - 1; dy <= p.ry + 1; ++dy)
      for (int dx = -p.rx - 1; dx <= p.rx + 1; ++dx) {
        // The added 1 keeps the tips: with rx = 3, dx = 3 gives 9/10 and is stone, while dx = 4
        // gives 16/10 and can only be shadow.
        float e = (dx * dx) / float(p.rx * p.rx + 1) + (dy * dy) / float(p.ry * p.ry + 1);
        // The pebble at x = 30 reaches 32, which wraps to column 0.
        int x = (p.x + dx + kTileSide) % kTileSide, y = (p.y + dy + kTileSide) % kTileSide;
        uint32_t& px = TilePx(t, x, y);
        if (e <= 1.0f)
          px = Lerp(0xFF7D6E5C, 0xFF978872, dy < 0 ? 0.7f : 0.2f);
        else if (e <= 1.6f && dy > 0)
          px = Shade(px, 0.7f);
      }
  }
  constexpr int kCrack[][2] = {{14, 2}, {15, 3}, {15, 4}, {16, 5}, {17, 6},
                               {17, 7}, {1, 20}, {2, 21}, {3, 21}, {4, 22}};
  for (const auto& p : kCrack) TilePx(t, p[0], p[1]) = 0xFF2C2219;
  return t;
}

// A slow swirl of violet light on deep indigo, darkest at the edges so the
// portals of a column sit side by side like tiles.
Tile Portal() {
  Tile t = BlankTile();
  for (int y = 0; y < kTileSide; ++y)
    for (int x = 0; x < kTileSide; ++x) {
      float sum = 0;
      for (int s = 0; s < 4; ++s) {
        float px = x + 0.25f + 0.5f * (s % 2) - 16, py = y + 0.25f + 0.5f * (s / 2) - 16;
        float r = std::hypot(px, py), a = std::atan2(py, px);
        // The factor on the angle must be a whole number, or a seam would show where atan2 jumps
        // from pi to -pi.
        float swirl = 0.5f + 0.5f * std::sin(3 * a + r * 0.45f);
        // Corners lie about 22 from the centre; without the floor at 0, squaring the negative
        // value below would light them again.
        float fall = std::max(0.0f, 1.0f - r / 17.0f);
        sum += swirl * fall * 0.75f + fall * fall * 0.35f;
      }
      float v = std::min(1.0f, sum / 4);
      uint32_t c = v < 0.5f ? Lerp(0xFF140C2E, 0xFF3E2378, v * 2) : Lerp(0xFF3E2378, 0xFF8A5CD0, (v - 0.5f) * 2);
      TilePx(t, x, y) = c;
    }
  constexpr int kStars[][2] = {{6, 5}, {25, 7}, {9, 26}, {27, 24}, {16, 3}, {3, 16}};
  for (const auto& p : kStars) TilePx(t, p[0], p[1]) = 0xFFD8C8FF;
  return t;
}

// Crimson velvet under a gold lattice with studs where the lines cross.
Tile Treasury() {
  Tile t = BlankTile();
  for (int y = 0; y < kTileSide; ++y)
    for (int x = 0; x < kTileSide; ++x) {
      float n = PeriodicNoise(x, y, 4, 32, 71);
      uint32_t c = Lerp(0xFF4E0E1C, 0xFF6A1626, n);
      // Adding 32 keeps x - y from going negative before the remainder, and as a multiple of 16 it
      // does not shift the lines.
      int d1 = (x + y) % 16, d2 = (x - y + 32) % 16;
      if (d1 == 0 || d2 == 0)
        c = 0xFFB08A2E;
      else if (d1 == 1 || d2 == 1)
        c = Shade(c, 0.7f);
      // Both diagonals meet only where x and y are both 0 or both 8 modulo 16.
      if ((x % 16 == 0 && y % 16 == 0) || (x % 16 == 8 && y % 16 == 8)) c = 0xFFF4D36A;
      TilePx(t, x, y) = c;
    }
  return t;
}

}  // namespace

void PaintBackgrounds(TileSet& set) {
  set.tiles[Tiles::DungeonFloor] = DungeonFloor();
  set.tiles[Tiles::RoughGround] = RoughGround();
  set.tiles[Tiles::PortalGround] = Portal();
  set.tiles[Tiles::TreasuryFloor] = Treasury();
}
