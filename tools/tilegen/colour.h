// Small colour arithmetic on 0xAARRGGBB values.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

inline uint32_t Rgb(int r, int g, int b) {
  auto c = [](int v) { return static_cast<uint32_t>(std::clamp(v, 0, 255)); };
  return 0xFF000000u | c(r) << 16 | c(g) << 8 | c(b);
}

// t = 0 gives a, t = 1 gives b.
inline uint32_t Lerp(uint32_t a, uint32_t b, float t) {
  auto ch = [&](int shift) {
    float x = static_cast<float>((a >> shift) & 0xFF), y = static_cast<float>((b >> shift) & 0xFF);
    return static_cast<int>(std::lround(x + (y - x) * t));
  };
  return Rgb(ch(16), ch(8), ch(0));
}

// Multiplies the colour's channels by k (lighter above 1).
inline uint32_t Shade(uint32_t c, float k) {
  return Rgb(static_cast<int>(std::lround(((c >> 16) & 0xFF) * k)),
             static_cast<int>(std::lround(((c >> 8) & 0xFF) * k)), static_cast<int>(std::lround((c & 0xFF) * k)));
}
