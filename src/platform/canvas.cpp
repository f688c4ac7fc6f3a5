// The framebuffer and its drawing primitives. Everything is clipped against
// one clip rectangle that is always kept inside the screen, so the inner
// loops index the pixel arrays without further checks.
#include "platform/canvas.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/font8x8.h"

namespace {

struct ClipRect {
  int x1;
  int y1;
  int x2;
  int y2;
};

ClipRect clip = {0, 0, kScreenWidth - 1, kScreenHeight - 1};

// The changed cells: one bit per 8-pixel cell, one word per cell row.
constexpr int kCellShift = 3;
constexpr int kCellColumns = (kScreenWidth + 7) >> kCellShift;  // 51
constexpr int kCellRows = (kScreenHeight + 7) >> kCellShift;    // 61
static_assert(kCellColumns <= 64, "a cell row must fit in one word");
uint64_t changedCells[kCellRows] = {};
bool anyChanged = false;

// Marks a rectangle already inside the screen, corners ordered.
inline void MarkInside(int x1, int y1, int x2, int y2) {
  int c1 = x1 >> kCellShift, c2 = x2 >> kCellShift;
  uint64_t bits = (c2 - c1 == 63 ? ~0ull : ((1ull << (c2 - c1 + 1)) - 1)) << c1;
  for (int row = y1 >> kCellShift; row <= (y2 >> kCellShift); ++row) changedCells[row] |= bits;
  anyChanged = true;
}

void Order(int& a, int& b) {
  if (a > b) std::swap(a, b);
}

// (src * alpha + dst * (255 - alpha) + 127) / 255 for each colour channel.
// Red and blue travel together in one word, green alone: every sum stays
// below 65535, where (x + 1 + (x >> 8)) >> 8 equals x / 255 exactly.
inline uint32_t Mix(uint32_t src, uint32_t dst, uint32_t alpha) {
  uint32_t rest = 255 - alpha;
  uint32_t rb = (src & 0xFF00FF) * alpha + (dst & 0xFF00FF) * rest + 0x7F007F;
  uint32_t g = (src & 0xFF00) * alpha + (dst & 0xFF00) * rest + 0x7F00;
  rb = ((rb + 0x10001 + ((rb >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
  g = ((g + 0x100 + ((g >> 8) & 0xFFFF00)) >> 8) & 0xFF00;
  return 0xFF000000u | rb | g;
}

}  // namespace

Image MakeImage(int width, int height) {
  Image image;
  image.width = std::max(width, 0);
  image.height = std::max(height, 0);
  image.pixels.assign(static_cast<size_t>(image.width) * image.height, kTransparent);
  return image;
}

void MarkChanged(int x1, int y1, int x2, int y2) {
  Order(x1, x2);
  Order(y1, y2);
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, kScreenWidth - 1);
  y2 = std::min(y2, kScreenHeight - 1);
  if (x1 <= x2 && y1 <= y2) MarkInside(x1, y1, x2, y2);
}

bool CanvasChanged() { return anyChanged; }

void TakeChangedRects(std::vector<CanvasRect>& out) {
  out.clear();
  if (!anyChanged) return;
  // Rows of cells with the same bits make one band; each run of set bits in
  // a band is one rectangle.
  for (int row = 0; row < kCellRows;) {
    uint64_t bits = changedCells[row];
    int end = row + 1;
    while (end < kCellRows && changedCells[end] == bits) ++end;
    int y = row << kCellShift;
    int h = std::min(end << kCellShift, kScreenHeight) - y;
    for (int c = 0; c < kCellColumns && bits >> c != 0;) {
      if (((bits >> c) & 1) == 0) {
        ++c;
        continue;
      }
      int first = c;
      while (c < kCellColumns && ((bits >> c) & 1) != 0) ++c;
      int x = first << kCellShift;
      out.push_back({x, y, std::min(c << kCellShift, kScreenWidth) - x, h});
    }
    row = end;
  }
  std::fill(std::begin(changedCells), std::end(changedCells), 0);
  anyChanged = false;
}

Image& Canvas() {
  static Image screen = {kScreenWidth, kScreenHeight,
                         std::vector<uint32_t>(static_cast<size_t>(kScreenWidth) * kScreenHeight, 0)};
  return screen;
}

void SetClip(int x1, int y1, int x2, int y2) {
  Order(x1, x2);
  Order(y1, y2);
  // An empty intersection leaves x1 > x2 (or y1 > y2): nothing draws.
  clip.x1 = std::max(x1, 0);
  clip.y1 = std::max(y1, 0);
  clip.x2 = std::min(x2, kScreenWidth - 1);
  clip.y2 = std::min(y2, kScreenHeight - 1);
}

void ClearClip() { clip = {0, 0, kScreenWidth - 1, kScreenHeight - 1}; }

uint32_t GetPixel(int x, int y) {
  if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return 0;
  return Canvas().pixels[static_cast<size_t>(y) * kScreenWidth + x];
}

namespace {

// A pixel of a primitive that marks its whole extent itself; false when
// the clip left it out.
inline bool PutPixelUnmarked(int x, int y, uint32_t colour) {
  if (x < clip.x1 || x > clip.x2 || y < clip.y1 || y > clip.y2) return false;
  Canvas().pixels[static_cast<size_t>(y) * kScreenWidth + x] = colour;
  return true;
}

// Orders a rectangle's corners and cuts it to the clip; false when nothing
// of it is left.
bool CutToClip(int& x1, int& y1, int& x2, int& y2) {
  Order(x1, x2);
  Order(y1, y2);
  x1 = std::max(x1, clip.x1);
  y1 = std::max(y1, clip.y1);
  x2 = std::min(x2, clip.x2);
  y2 = std::min(y2, clip.y2);
  return x1 <= x2 && y1 <= y2;
}

// Marks the part of a primitive's extent that the clip lets through.
void MarkClipped(int x1, int y1, int x2, int y2) {
  if (CutToClip(x1, y1, x2, y2)) MarkInside(x1, y1, x2, y2);
}

}  // namespace

void PutPixel(int x, int y, uint32_t colour) {
  if (PutPixelUnmarked(x, y, colour)) MarkInside(x, y, x, y);
}

void FillRect(int x1, int y1, int x2, int y2, uint32_t colour) {
  if (!CutToClip(x1, y1, x2, y2)) return;
  MarkInside(x1, y1, x2, y2);
  uint32_t* pixels = Canvas().pixels.data();
  uint32_t* first = pixels + static_cast<size_t>(y1) * kScreenWidth + x1;
  int count = x2 - x1 + 1;
  std::fill(first, first + count, colour);
  // The rows below copy the first one: memcpy is much faster than a fill of
  // 32-bit values.
  for (int y = y1 + 1; y <= y2; ++y) {
    std::memcpy(pixels + static_cast<size_t>(y) * kScreenWidth + x1, first, sizeof(uint32_t) * count);
  }
}

void FrameRect(int x1, int y1, int x2, int y2, uint32_t colour) {
  Order(x1, x2);
  Order(y1, y2);
  FillRect(x1, y1, x2, y1, colour);
  FillRect(x1, y2, x2, y2, colour);
  FillRect(x1, y1, x1, y2, colour);
  FillRect(x2, y1, x2, y2, colour);
}

void DrawLine(int x1, int y1, int x2, int y2, uint32_t colour) {
  // Bresenham, every octant, both end points drawn.
  int dx = x2 > x1 ? x2 - x1 : x1 - x2;
  int dy = y2 > y1 ? y1 - y2 : y2 - y1;
  int sx = x1 < x2 ? 1 : -1;
  int sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  MarkClipped(x1, y1, x2, y2);
  for (;;) {
    PutPixelUnmarked(x1, y1, colour);
    if (x1 == x2 && y1 == y2) return;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += sy;
    }
  }
}

void DrawCircle(int cx, int cy, int radius, uint32_t colour) {
  if (radius < 0) return;
  // Midpoint circle: walk one octant and mirror it into the other seven.
  int x = radius;
  int y = 0;
  int err = 1 - radius;
  MarkClipped(cx - radius, cy - radius, cx + radius, cy + radius);
  while (x >= y) {
    PutPixelUnmarked(cx + x, cy + y, colour);
    PutPixelUnmarked(cx - x, cy + y, colour);
    PutPixelUnmarked(cx + x, cy - y, colour);
    PutPixelUnmarked(cx - x, cy - y, colour);
    PutPixelUnmarked(cx + y, cy + x, colour);
    PutPixelUnmarked(cx - y, cy + x, colour);
    PutPixelUnmarked(cx + y, cy - x, colour);
    PutPixelUnmarked(cx - y, cy - x, colour);
    ++y;
    if (err < 0) {
      err += 2 * y + 1;
    } else {
      --x;
      err += 2 * (y - x) + 1;
    }
  }
}

void FillScreen(uint32_t colour) { FillRect(0, 0, kScreenWidth - 1, kScreenHeight - 1, colour); }

void DrawText(const std::string& text, int x, int y, uint32_t colour) {
  if (text.empty()) return;
  MarkClipped(x, y, x + 8 * static_cast<int>(text.size()) - 1, y + 7);
  for (unsigned char c : text) {
    if (const uint8_t* glyph = GlyphOf(c)) {
      for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 8; ++col) {
          if (glyph[row] & (0x80 >> col)) PutPixelUnmarked(x + col, y + row, colour);
        }
      }
    }
    x += 8;  // characters the font lacks still take their place
  }
}

namespace {

// The row loops of Blit. A whole tile row (the usual case) gets a loop of
// fixed length, which the compiler turns into vector code.
void KeyedRow(const uint32_t* __restrict src, uint32_t* __restrict dst, int count) {
  if (count == kTileSize) {
    for (int i = 0; i < kTileSize; ++i) dst[i] = src[i] != kTransparent ? src[i] : dst[i];
  } else {
    for (int i = 0; i < count; ++i) dst[i] = src[i] != kTransparent ? src[i] : dst[i];
  }
}

void BlendedRow(const uint32_t* __restrict src, uint32_t* __restrict dst, int count, uint32_t alpha) {
  // Mixing every pixel and then choosing keeps the loop free of branches.
  if (count == kTileSize) {
    for (int i = 0; i < kTileSize; ++i) {
      uint32_t mixed = Mix(src[i], dst[i], alpha);
      dst[i] = src[i] != kTransparent ? mixed : dst[i];
    }
  } else {
    for (int i = 0; i < count; ++i) {
      uint32_t mixed = Mix(src[i], dst[i], alpha);
      dst[i] = src[i] != kTransparent ? mixed : dst[i];
    }
  }
}

}  // namespace

void Blit(const Image& image, int x, int y, BlitWay way, int alpha) {
  int x1 = std::max(x, clip.x1);
  int y1 = std::max(y, clip.y1);
  int x2 = std::min(x + image.width - 1, clip.x2);
  int y2 = std::min(y + image.height - 1, clip.y2);
  if (x1 > x2 || y1 > y2) return;
  MarkInside(x1, y1, x2, y2);
  uint32_t a = static_cast<uint32_t>(std::clamp(alpha, 0, 255));
  uint32_t* screen = Canvas().pixels.data();
  int count = x2 - x1 + 1;
  for (int row = y1; row <= y2; ++row) {
    const uint32_t* src = image.pixels.data() + static_cast<size_t>(row - y) * image.width + (x1 - x);
    uint32_t* dst = screen + static_cast<size_t>(row) * kScreenWidth + x1;
    switch (way) {
      case BlitWay::Opaque: std::memcpy(dst, src, sizeof(uint32_t) * count); break;
      case BlitWay::Keyed: KeyedRow(src, dst, count); break;
      case BlitWay::Blended: BlendedRow(src, dst, count, a); break;
    }
  }
}

void CopyFromScreen(Image& image, int x, int y) { CopyRect(Canvas(), x, y, image.width, image.height, image, 0, 0); }

void CopyRect(const Image& src, int sx, int sy, int w, int h, Image& dst, int dx, int dy) {
  // Trim the rectangle so that it lies inside both images.
  if (sx < 0) {
    w += sx;
    dx -= sx;
    sx = 0;
  }
  if (sy < 0) {
    h += sy;
    dy -= sy;
    sy = 0;
  }
  if (dx < 0) {
    w += dx;
    sx -= dx;
    dx = 0;
  }
  if (dy < 0) {
    h += dy;
    sy -= dy;
    dy = 0;
  }
  w = std::min({w, src.width - sx, dst.width - dx});
  h = std::min({h, src.height - sy, dst.height - dy});
  if (w <= 0 || h <= 0) return;
  if (&dst == &Canvas()) MarkInside(dx, dy, dx + w - 1, dy + h - 1);
  for (int row = 0; row < h; ++row) {
    const uint32_t* from = src.pixels.data() + static_cast<size_t>(sy + row) * src.width + sx;
    uint32_t* to = dst.pixels.data() + static_cast<size_t>(dy + row) * dst.width + dx;
    std::memmove(to, from, sizeof(uint32_t) * w);
  }
}
