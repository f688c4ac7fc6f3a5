/*
 * Holds the pixel arithmetic for premultiplied images: making, blending, resizing, cropping,
 * outlining and recolouring them. Packed colours enter through FromArgb and leave through ToArgb.
 * Blending and averaging use premultiplied values directly, so clear pixels bleed no colour into
 * their neighbours, while the colour changes divide alpha out first and multiply it back.
 * Composite, ShiftHue and Recolour edit their raster in place; the resizing, cropping and
 * outlining functions return a new one.
 */
#include "raster.h"

#include <algorithm>
#include <cmath>

Raster MakeRaster(int width, int height) {
  Raster r;
  r.width = width;
  r.height = height;
  // Every pixel starts fully transparent. The cast makes the product a size_t, so it cannot
  // overflow int.
  r.px.assign(static_cast<size_t>(width) * height, Rgba{});
  return r;
}

Rgba FromArgb(uint32_t argb) {
  float a = ((argb >> 24) & 0xFF) / 255.0f;
  return {((argb >> 16) & 0xFF) / 255.0f * a, ((argb >> 8) & 0xFF) / 255.0f * a, (argb & 0xFF) / 255.0f * a, a};
}

// Clamping comes before rounding because a value above 255 would spill into the neighbouring
// channel once ToArgb shifts it.
static uint32_t Channel(float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

uint32_t ToArgb(const Rgba& c) {
  if (c.a <= 0.0f) return 0;
  return Channel(c.a) << 24 | Channel(c.r / c.a) << 16 | Channel(c.g / c.a) << 8 | Channel(c.b / c.a);
}

Rgba Mix(const Rgba& a, const Rgba& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The source colour is added unscaled because its alpha is already multiplied in: half-clear
// white, 0.5 in all four fields, over opaque black gives 0.5 grey with alpha 1.
void BlendOver(Rgba& dst, const Rgba& src) {
  float k = 1.0f - src.a;
  dst.r = src.r + dst.r * k;
  dst.g = src.g + dst.g * k;
  dst.b = src.b + dst.b * k;
  dst.a = src.a + dst.a * k;
}

void Composite(Raster& dst, const Raster& src, int dx, int dy) {
  for (int y = 0; y < src.height; ++y) {
    int ty = y + dy;
    if (ty < 0 || ty >= dst.height) continue;
    for (int x = 0; x < src.width; ++x) {
      int tx = x + dx;
      if (tx < 0 || tx >= dst.width) continue;
      BlendOver(At(dst, tx, ty), At(src, x, y));
    }
  }
}

// One axis of the area filter: each output sample averages the input span it
// covers, with partial weights at both ends.
struct Span {
  int first;
  std::vector<float> weights;
};

// Weights for one output sample add up to 1. Going from 5 to 2 the scale is 2.5: sample 0 covers
// inputs 0 to 2 with weights 0.4, 0.4 and 0.2, and sample 1 covers 2 to 4 with 0.2, 0.4 and 0.4.
// When from is 0 the weights stay empty, so an empty picture resizes to a transparent one.
static std::vector<Span> AreaSpans(int from, int to) {
  std::vector<Span> spans(to);
  double scale = static_cast<double>(from) / to;
  for (int i = 0; i < to; ++i) {
    double lo = i * scale, hi = (i + 1) * scale;
    int first = static_cast<int>(std::floor(lo));
    int last = std::min(from - 1, static_cast<int>(std::ceil(hi)) - 1);
    spans[i].first = first;
    for (int s = first; s <= last; ++s) {
      double w = std::min(hi, s + 1.0) - std::max(lo, static_cast<double>(s));
      spans[i].weights.push_back(static_cast<float>(w / scale));
    }
  }
  return spans;
}

Raster ResizeArea(const Raster& src, int width, int height) {
  std::vector<Span> xs = AreaSpans(src.width, width);
  std::vector<Span> ys = AreaSpans(src.height, height);
  // The width is reduced first and the height second, so mid has the new width but still the old
  // height.
  Raster mid = MakeRaster(width, src.height);
  for (int y = 0; y < src.height; ++y) {
    for (int x = 0; x < width; ++x) {
      Rgba sum;
      const Span& s = xs[x];
      for (size_t k = 0; k < s.weights.size(); ++k) {
        const Rgba& p = At(src, s.first + static_cast<int>(k), y);
        float w = s.weights[k];
        sum.r += p.r * w, sum.g += p.g * w, sum.b += p.b * w, sum.a += p.a * w;
      }
      At(mid, x, y) = sum;
    }
  }
  Raster out = MakeRaster(width, height);
  for (int y = 0; y < height; ++y) {
    const Span& s = ys[y];
    for (int x = 0; x < width; ++x) {
      Rgba sum;
      for (size_t k = 0; k < s.weights.size(); ++k) {
        const Rgba& p = At(mid, x, s.first + static_cast<int>(k));
        float w = s.weights[k];
        sum.r += p.r * w, sum.g += p.g * w, sum.b += p.b * w, sum.a += p.a * w;
      }
      At(out, x, y) = sum;
    }
  }
  return out;
}

Raster Trim(const Raster& src) {
  // The bounds start inside out; if no pixel passes the alpha threshold, x1 stays -1 and the
  // result is a 0 x 0 raster.
  int x0 = src.width, y0 = src.height, x1 = -1, y1 = -1;
  for (int y = 0; y < src.height; ++y)
    for (int x = 0; x < src.width; ++x)
      if (At(src, x, y).a > 0.02f) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  if (x1 < 0) return MakeRaster(0, 0);
  Raster out = MakeRaster(x1 - x0 + 1, y1 - y0 + 1);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) At(out, x, y) = At(src, x + x0, y + y0);
  return out;
}

Raster Silhouette(const Raster& src, int radius, uint32_t argb) {
  // The margin makes source pixel (x, y) land at (x + radius, y + radius), so a caller lining the
  // two up must draw this one radius further up and left.
  Raster out = MakeRaster(src.width + 2 * radius, src.height + 2 * radius);
  Rgba colour = FromArgb(argb);
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      // The strongest alpha within a disc of the given radius becomes the coverage, which keeps
      // soft edges soft; a fully opaque hit ends the search early.
      float best = 0.0f;
      for (int dy = -radius; dy <= radius && best < 1.0f; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
          if (dx * dx + dy * dy > radius * radius) continue;
          int sx = x - radius + dx, sy = y - radius + dy;
          if (sx < 0 || sy < 0 || sx >= src.width || sy >= src.height) continue;
          best = std::max(best, At(src, sx, sy).a);
        }
      }
      At(out, x, y) = {colour.r * best, colour.g * best, colour.b * best, colour.a * best};
    }
  }
  return out;
}

void ShiftHue(Raster& r, float degrees, float saturation, float value) {
  for (Rgba& p : r.px) {
    if (p.a <= 0.0f) continue;
    float cr = p.r / p.a, cg = p.g / p.a, cb = p.b / p.a;
    float mx = std::max({cr, cg, cb}), mn = std::min({cr, cg, cb});
    float v = mx, s = mx > 0 ? (mx - mn) / mx : 0, h = 0;
    if (mx > mn) {
      if (mx == cr)
        h = 60 * std::fmod((cg - cb) / (mx - mn), 6.0f);
      else if (mx == cg)
        h = 60 * ((cb - cr) / (mx - mn) + 2);
      else
        h = 60 * ((cr - cg) / (mx - mn) + 4);
    }
    // The red branch can leave h as low as -60, and fmod keeps the sign, so 720 is added first:
    // -30 turned by 55 becomes 745, then 25.
    h = std::fmod(h + degrees + 720.0f, 360.0f);
    s = std::clamp(s * saturation, 0.0f, 1.0f);
    v = std::clamp(v * value, 0.0f, 1.0f);
    // c is the spread between the highest and lowest channel, xk the middle one and m the floor
    // added to all three. Hue 90 at full s and v gives hp 1.5 and xk 0.5, so red 0.5, green 1,
    // blue 0.
    float c = v * s, hp = h / 60, xk = c * (1 - std::fabs(std::fmod(hp, 2.0f) - 1)), m = v - c;
    float rr = 0, gg = 0, bb = 0;
    switch (static_cast<int>(hp) % 6) {
      case 0: rr = c, gg = xk; break;
      case 1: rr = xk, gg = c; break;
      case 2: gg = c, bb = xk; break;
      case 3: gg = xk, bb = c; break;
      case 4: rr = xk, bb = c; break;
      default: rr = c, bb = xk; break;
    }
    p.r = (rr + m) * p.a, p.g = (gg + m) * p.a, p.b = (bb + m) * p.a;
  }
}

void Recolour(Raster& r, uint32_t dark, uint32_t light) {
  Rgba d = FromArgb(dark), l = FromArgb(light);
  for (Rgba& p : r.px) {
    if (p.a <= 0.0f) continue;
    float lum = (0.3f * p.r + 0.59f * p.g + 0.11f * p.b) / p.a;
    Rgba c = Mix(d, l, std::clamp(lum, 0.0f, 1.0f));
    // Only the pixel's own alpha is kept; the ramp's alpha is dropped, so dark and light should be
    // opaque colours.
    p = {c.r * p.a, c.g * p.a, c.b * p.a, p.a};
  }
}
