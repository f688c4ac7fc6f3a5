// The framebuffer and its drawing primitives. Everything is clipped against
// one clip rectangle that is always kept inside the screen, so the inner
// loops index the pixel arrays without further checks.
#include "platform/canvas.h"

#include <SDL.h>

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

void Order(int& a, int& b) {
  if (a > b) std::swap(a, b);
}

uint32_t Mix(uint32_t src, uint32_t dst, uint32_t alpha) {
  uint32_t out = 0xFF000000u;
  for (int shift = 0; shift <= 16; shift += 8) {
    uint32_t s = (src >> shift) & 0xFF;
    uint32_t d = (dst >> shift) & 0xFF;
    out |= ((s * alpha + d * (255 - alpha) + 127) / 255) << shift;
  }
  return out;
}

}  // namespace

Image MakeImage(int width, int height) {
  Image image;
  image.width = std::max(width, 0);
  image.height = std::max(height, 0);
  image.pixels.assign(static_cast<size_t>(image.width) * image.height, kTransparent);
  return image;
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

void PutPixel(int x, int y, uint32_t colour) {
  if (x < clip.x1 || x > clip.x2 || y < clip.y1 || y > clip.y2) return;
  Canvas().pixels[static_cast<size_t>(y) * kScreenWidth + x] = colour;
}

void FillRect(int x1, int y1, int x2, int y2, uint32_t colour) {
  Order(x1, x2);
  Order(y1, y2);
  x1 = std::max(x1, clip.x1);
  y1 = std::max(y1, clip.y1);
  x2 = std::min(x2, clip.x2);
  y2 = std::min(y2, clip.y2);
  if (x1 > x2 || y1 > y2) return;
  uint32_t* pixels = Canvas().pixels.data();
  for (int y = y1; y <= y2; ++y) {
    uint32_t* row = pixels + static_cast<size_t>(y) * kScreenWidth;
    std::fill(row + x1, row + x2 + 1, colour);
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
  for (;;) {
    PutPixel(x1, y1, colour);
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
  while (x >= y) {
    PutPixel(cx + x, cy + y, colour);
    PutPixel(cx - x, cy + y, colour);
    PutPixel(cx + x, cy - y, colour);
    PutPixel(cx - x, cy - y, colour);
    PutPixel(cx + y, cy + x, colour);
    PutPixel(cx - y, cy + x, colour);
    PutPixel(cx + y, cy - x, colour);
    PutPixel(cx - y, cy - x, colour);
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
  for (unsigned char c : text) {
    if (c >= 32 && c <= 126) {
      const uint8_t* glyph = kFont8x8[c - 32];
      for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 8; ++col) {
          if (glyph[row] & (0x80 >> col)) PutPixel(x + col, y + row, colour);
        }
      }
    }
    x += 8;  // characters the font lacks still take their place
  }
}

void Blit(const Image& image, int x, int y, BlitWay way, int alpha) {
  int x1 = std::max(x, clip.x1);
  int y1 = std::max(y, clip.y1);
  int x2 = std::min(x + image.width - 1, clip.x2);
  int y2 = std::min(y + image.height - 1, clip.y2);
  if (x1 > x2 || y1 > y2) return;
  uint32_t a = static_cast<uint32_t>(std::clamp(alpha, 0, 255));
  uint32_t* screen = Canvas().pixels.data();
  int count = x2 - x1 + 1;
  for (int row = y1; row <= y2; ++row) {
    const uint32_t* src = image.pixels.data() + static_cast<size_t>(row - y) * image.width + (x1 - x);
    uint32_t* dst = screen + static_cast<size_t>(row) * kScreenWidth + x1;
    switch (way) {
      case BlitWay::Opaque:
        std::memcpy(dst, src, sizeof(uint32_t) * count);
        break;
      case BlitWay::Keyed:
        for (int i = 0; i < count; ++i) {
          if (src[i] != kTransparent) dst[i] = src[i];
        }
        break;
      case BlitWay::Blended:
        for (int i = 0; i < count; ++i) {
          if (src[i] != kTransparent) dst[i] = Mix(src[i], dst[i], a);
        }
        break;
    }
  }
}

void CopyFromScreen(Image& image, int x, int y) {
  CopyRect(Canvas(), x, y, image.width, image.height, image, 0, 0);
}

void CopyRect(const Image& src, int sx, int sy, int w, int h, Image& dst, int dx, int dy) {
  // Trim the rectangle so that it lies inside both images.
  if (sx < 0) { w += sx; dx -= sx; sx = 0; }
  if (sy < 0) { h += sy; dy -= sy; sy = 0; }
  if (dx < 0) { w += dx; sx -= dx; dx = 0; }
  if (dy < 0) { h += dy; sy -= dy; dy = 0; }
  w = std::min({w, src.width - sx, dst.width - dx});
  h = std::min({h, src.height - sy, dst.height - dy});
  if (w <= 0 || h <= 0) return;
  for (int row = 0; row < h; ++row) {
    const uint32_t* from = src.pixels.data() + static_cast<size_t>(sy + row) * src.width + sx;
    uint32_t* to = dst.pixels.data() + static_cast<size_t>(dy + row) * dst.width + dx;
    std::memmove(to, from, sizeof(uint32_t) * w);
  }
}

bool LoadBmp(const std::string& path, Image& out) {
  SDL_Surface* loaded = SDL_LoadBMP(path.c_str());
  if (loaded == nullptr) return false;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (argb == nullptr) return false;
  bool locked = !SDL_MUSTLOCK(argb) || SDL_LockSurface(argb) == 0;
  if (locked) {
    out.width = argb->w;
    out.height = argb->h;
    out.pixels.resize(static_cast<size_t>(argb->w) * argb->h);
    for (int row = 0; row < argb->h; ++row) {
      const auto* from = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                           static_cast<size_t>(row) * argb->pitch);
      uint32_t* to = out.pixels.data() + static_cast<size_t>(row) * argb->w;
      // The files carry no alpha: every pixel is solid, so the key colour
      // comes out as exactly 0xFFFF00FF.
      for (int i = 0; i < argb->w; ++i) to[i] = from[i] | 0xFF000000u;
    }
    if (SDL_MUSTLOCK(argb)) SDL_UnlockSurface(argb);
  }
  SDL_FreeSurface(argb);
  return locked;
}
