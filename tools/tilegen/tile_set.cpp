/*
 * Builds pictures in memory from tiles and saves the finished set as bitmap strips. Pixels are
 * stored row by row, and the drawing routines test each one against the picture's bounds, so
 * positions may lie partly or wholly outside. kKey doubles as the mark of an unpainted pixel.
 */
#include "tile_set.h"

#include "bmp_writer.h"

Tile BlankTile() {
  Tile t;
  t.px.fill(kKey);
  return t;
}

bool IsPainted(const Tile& t) {
  for (uint32_t p : t.px)
    if (p != kKey) return true;
  return false;
}

Picture MakePicture(int width, int height, uint32_t fill) {
  Picture p;
  p.width = width;
  p.height = height;
  p.px.assign(static_cast<size_t>(width) * height, fill);
  return p;
}

// Both corners are inclusive; reversed corners draw nothing.
void FillPictureBox(Picture& p, int x0, int y0, int x1, int y1, uint32_t argb) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (x >= 0 && y >= 0 && x < p.width && y < p.height) p.px[y * p.width + x] = argb;
}

void DrawTileOn(Picture& p, const Tile& t, int x, int y, int scale, bool opaque) {
  for (int ty = 0; ty < kTileSide * scale; ++ty) {
    for (int tx = 0; tx < kTileSide * scale; ++tx) {
      // Division repeats source pixels: at scale 2, tx 0 and 1 both read column 0.
      uint32_t c = TilePx(t, tx / scale, ty / scale);
      int px = x + tx, py = y + ty;
      if ((c == kKey && !opaque) || px < 0 || py < 0 || px >= p.width || py >= p.height) continue;
      p.px[py * p.width + px] = c;
    }
  }
}

void BlendTileOn(Picture& p, const Tile& t, int x, int y, int alpha) {
  for (int ty = 0; ty < kTileSide; ++ty) {
    for (int tx = 0; tx < kTileSide; ++tx) {
      uint32_t c = TilePx(t, tx, ty);
      int px = x + tx, py = y + ty;
      if (c == kKey || px < 0 || py < 0 || px >= p.width || py >= p.height) continue;
      uint32_t& d = p.px[py * p.width + px];
      uint32_t out = 0xFF000000;
      for (int shift = 0; shift <= 16; shift += 8) {
        int s = (c >> shift) & 0xFF, b = (d >> shift) & 0xFF;
        // Adding 127 rounds to nearest: s 101, b 0, alpha 128 gives 51, not 50. Alpha must stay
        // within 0-255, or channels spill into each other.
        out |= static_cast<uint32_t>((s * alpha + b * (255 - alpha) + 127) / 255) << shift;
      }
      d = out;
    }
  }
}

// Tile n starts at x = (n - first) * 32.
static bool WriteStrip(const TileSet& set, int first, int cells, const std::string& path) {
  Picture strip = MakePicture(cells * kTileSide, kTileSide, kKey);
  for (int k = 0; k < cells; ++k) DrawTileOn(strip, set.tiles[first + k], k * kTileSide, 0, 1, true);
  return WriteBmp(path, strip);
}

bool WriteStrips(const TileSet& set, const std::string& folder) {
  // A false result skips the remaining strips.
  return WriteStrip(set, 1, 49, folder + "/dtiles.bmp") && WriteStrip(set, 50, 49, folder + "/dtiles2.bmp") &&
         WriteStrip(set, 99, 50, folder + "/dtiles3.bmp");
}
