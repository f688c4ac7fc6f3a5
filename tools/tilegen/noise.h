// Repeatable noise for the painted tiles: the same picture on every build,
// and periodic so a background repeats without seams.
#pragma once

#include <cmath>
#include <cstdint>

inline uint32_t Hash(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 0x8DA6B343u ^ static_cast<uint32_t>(y) * 0xD8163841u ^ seed * 0xCB1AB31Fu;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  return h ^ (h >> 15);
}

// 0 to 1.
inline float Random01(int x, int y, uint32_t seed) { return (Hash(x, y, seed) & 0xFFFFFF) / 16777215.0f; }

// Smooth value noise, 0 to 1, with lattice cells of `cell` pixels, repeating
// every `period` pixels (a multiple of cell).
inline float PeriodicNoise(float x, float y, int cell, int period, uint32_t seed) {
  int n = period / cell;
  float fx = x / cell, fy = y / cell;
  int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
  float tx = fx - ix, ty = fy - iy;
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  auto lattice = [&](int a, int b) { return Random01(((a % n) + n) % n, ((b % n) + n) % n, seed); };
  float top = lattice(ix, iy) + (lattice(ix + 1, iy) - lattice(ix, iy)) * tx;
  float bottom = lattice(ix, iy + 1) + (lattice(ix + 1, iy + 1) - lattice(ix, iy + 1)) * tx;
  return top + (bottom - top) * ty;
}
