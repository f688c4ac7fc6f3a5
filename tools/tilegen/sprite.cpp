/*
 * Scales pictures onto a large canvas, then shrinks the canvas to a tile in one of three ways.
 * Each way starts with an area resize and sends the colours it writes through KeySafe, so painted
 * pixels keep clear of the key. Only ResolveSprite looks at neighbouring pixels, to drop specks
 * and grow a rim one pixel wide.
 */
#include "sprite.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "emoji.h"

Raster NewCanvas() { return MakeRaster(kHiTile, kHiTile); }

void Place(Raster& canvas, const Raster& image, float cx, float cy, float size, int halo) {
  // A 0 x 0 image would otherwise divide by zero below.
  if (image.width == 0) return;
  float scale = size / std::max(image.width, image.height);
  // Keeps a thin side from vanishing: 300 x 1 at size 100 would round to a height of 0.
  int w = std::max(1, static_cast<int>(std::lround(image.width * scale)));
  int h = std::max(1, static_cast<int>(std::lround(image.height * scale)));
  Raster scaled = ResizeArea(image, w, h);
  int x = static_cast<int>(std::lround(cx - w / 2.0f)), y = static_cast<int>(std::lround(cy - h / 2.0f));
  // The shift by halo lines the grown silhouette up with the picture drawn over it.
  if (halo > 0) Composite(canvas, Silhouette(scaled, halo, kOutline), x - halo, y - halo);
  Composite(canvas, scaled, x, y);
}

void PlaceGlyph(Raster& canvas, uint32_t codepoint, float cx, float cy, float size, int halo) {
  Place(canvas, EmojiGlyph(codepoint), cx, cy, size, halo);
}

uint32_t KeySafe(uint32_t argb) {
  int r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
  // Raising green alone is enough: 0xFFFF00FF becomes 0xFFFF3DFF.
  if (r >= 200 && b >= 200 && g <= 60) g = 61;
  return 0xFF000000u | static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b);
}

// Colours are premultiplied, so the pixel is added whole and the outline fills the rest: a quarter
// of it at alpha 0.75.
static uint32_t OverOutline(const Rgba& p) {
  Rgba c = FromArgb(kOutline);
  float k = 1.0f - std::clamp(p.a, 0.0f, 1.0f);
  Rgba out = {p.r + c.r * k, p.g + c.g * k, p.b + c.b * k, 1.0f};
  return KeySafe(ToArgb(out));
}

// Clears the core pixels of every 8-connected group smaller than minSize.
static void DropSpecks(std::vector<char>& core, int minSize) {
  std::vector<char> seen(core.size(), 0);
  std::vector<int> group, stack;
  for (int start = 0; start < kTileSide * kTileSide; ++start) {
    if (!core[start] || seen[start]) continue;
    group.clear();
    stack.assign(1, start);
    seen[start] = 1;
    while (!stack.empty()) {
      int i = stack.back();
      stack.pop_back();
      group.push_back(i);
      int x = i % kTileSide, y = i / kTileSide;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          int nx = x + dx, ny = y + dy;
          // Without the column check, the flat index would join column 0 to the end of the row
          // above.
          if (nx < 0 || ny < 0 || nx >= kTileSide || ny >= kTileSide) continue;
          int n = ny * kTileSide + nx;
          // Marked when pushed, not when popped, so no pixel enters the group twice.
          if (core[n] && !seen[n]) seen[n] = 1, stack.push_back(n);
        }
    }
    if (static_cast<int>(group.size()) < minSize)
      for (int i : group) core[i] = 0;
  }
}

static bool NearCore(const std::vector<char>& core, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      int nx = x + dx, ny = y + dy;
      if (nx >= 0 && ny >= 0 && nx < kTileSide && ny < kTileSide && core[ny * kTileSide + nx]) return true;
    }
  return false;
}

Tile ResolveSprite(const Raster& canvas, int minSpeck) {
  Raster small = ResizeArea(canvas, kTileSide, kTileSide);
  std::vector<char> core(kTileSide * kTileSide);
  for (int i = 0; i < kTileSide * kTileSide; ++i) core[i] = small.px[i].a >= 0.5f;
  // Comes before the rim is grown, or specks would get one too. A dropped speck stays blank
  // throughout, since a core pixel touching it would have belonged to its group.
  DropSpecks(core, minSpeck);
  Tile t = BlankTile();
  for (int y = 0; y < kTileSide; ++y)
    for (int x = 0; x < kTileSide; ++x) {
      int i = y * kTileSide + x;
      if (core[i] || NearCore(core, x, y)) t.px[i] = OverOutline(small.px[i]);
    }
  return t;
}

Tile ResolveHard(const Raster& canvas) {
  Raster small = ResizeArea(canvas, kTileSide, kTileSide);
  Tile t = BlankTile();
  for (int i = 0; i < kTileSide * kTileSide; ++i) {
    const Rgba& p = small.px[i];
    // Dividing by alpha undoes the premultiplying, or soft edges would darken: red 0.4 at alpha
    // 0.5 is really 0.8. The threshold also rules out a zero divisor.
    if (p.a >= 0.5f) t.px[i] = KeySafe(ToArgb({p.r / p.a, p.g / p.a, p.b / p.a, 1.0f}));
  }
  return t;
}

Tile ResolveOpaque(const Raster& canvas) {
  Raster small = ResizeArea(canvas, kTileSide, kTileSide);
  Tile t = BlankTile();
  // Bare canvas comes out in the outline colour here, not as the key.
  for (int i = 0; i < kTileSide * kTileSide; ++i) t.px[i] = OverOutline(small.px[i]);
  return t;
}
