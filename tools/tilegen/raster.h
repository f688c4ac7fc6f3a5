// Float images with premultiplied alpha: glyphs and shapes are composed on
// these at four times the tile size, then reduced and resolved to tiles.
#pragma once

#include <cstdint>
#include <vector>

struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;  // premultiplied, 0 to 1
};

struct Raster {
  int width = 0;
  int height = 0;
  std::vector<Rgba> px;
};

// Pictures are composed at kHi times the final size: a tile is 128 x 128.
constexpr int kHi = 4;
constexpr int kHiTile = 32 * kHi;

Raster MakeRaster(int width, int height);
inline Rgba& At(Raster& r, int x, int y) { return r.px[y * r.width + x]; }
inline const Rgba& At(const Raster& r, int x, int y) { return r.px[y * r.width + x]; }

// An opaque-or-not 0xAARRGGBB colour as premultiplied Rgba.
Rgba FromArgb(uint32_t argb);
// Straight 0xAARRGGBB of a premultiplied pixel (alpha kept).
uint32_t ToArgb(const Rgba& c);
Rgba Mix(const Rgba& a, const Rgba& b, float t);
void BlendOver(Rgba& dst, const Rgba& src);

// Draws src over dst with its top left at (dx, dy).
void Composite(Raster& dst, const Raster& src, int dx, int dy);
// Box-filter (area) resampling to width x height.
Raster ResizeArea(const Raster& src, int width, int height);
// Crops to the smallest box holding every pixel with visible alpha.
Raster Trim(const Raster& src);
// The shape of src grown by radius pixels, filled with one colour.
Raster Silhouette(const Raster& src, int radius, uint32_t argb);
// Rotates every pixel's hue by degrees and scales its saturation and value.
void ShiftHue(Raster& r, float degrees, float saturation, float value);
// Maps each pixel's lightness onto a ramp from dark to light (same alpha).
void Recolour(Raster& r, uint32_t dark, uint32_t light);
