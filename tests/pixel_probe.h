// Pixel probes for the play screen's tests: where DrawText itself would set
// pixels, so tests never hard-code the font.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas.h"
#include "play/screen.h"

// The pixels DrawText sets for text at (x, y), found by drawing it on a
// blank canvas; the canvas is put back as it was.
inline std::vector<std::pair<int, int>> GlyphPixels(const std::string& text, int x, int y) {
  std::vector<uint32_t> saved = Canvas().pixels;
  ClearClip();
  FillScreen(0xFF000001);
  DrawText(text, x, y, 0xFF000002);
  std::vector<std::pair<int, int>> set;
  for (int py = y; py < y + 8; ++py) {
    for (int px = x; px < x + 8 * static_cast<int>(text.size()); ++px) {
      if (GetPixel(px, py) == 0xFF000002) set.emplace_back(px, py);
    }
  }
  Canvas().pixels = saved;
  return set;
}

// True when every pixel of text's glyphs at (x, y) shows colour, and the text
// has at least one pixel.
inline bool TextShownAt(const std::string& text, int x, int y, uint32_t colour) {
  auto set = GlyphPixels(text, x, y);
  if (set.empty()) return false;
  for (auto [px, py] : set) {
    if (GetPixel(px, py) != colour) return false;
  }
  return true;
}

// A copy of the w x h rectangle at (x, y).
inline std::vector<uint32_t> Region(int x, int y, int w, int h) {
  std::vector<uint32_t> out;
  out.reserve(static_cast<size_t>(w) * h);
  for (int py = y; py < y + h; ++py) {
    for (int px = x; px < x + w; ++px) out.push_back(GetPixel(px, py));
  }
  return out;
}

inline int CountColour(int x1, int y1, int x2, int y2, uint32_t colour) {
  int n = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) n += GetPixel(x, y) == colour ? 1 : 0;
  }
  return n;
}

// Tests paint the tiles they look at, so they do not depend on the art.
inline std::vector<Image> SavedTiles() {
  std::vector<Image> saved;
  for (int n = 1; n <= 148; ++n) saved.push_back(TileImage(n));
  saved.push_back(ScratchTile());
  return saved;
}

inline void RestoreTiles(const std::vector<Image>& saved) {
  for (int n = 1; n <= 148; ++n) TileImage(n) = saved[n - 1];
  ScratchTile() = saved[148];
}

// Every pixel of tile n in colour.
inline void PaintTile(int n, uint32_t colour) {
  TileImage(n) = MakeImage(32, 32);
  for (uint32_t& p : TileImage(n).pixels) p = colour;
}

// Only the middle 16 x 16 of tile n in colour; the rest transparent.
inline void PaintMark(int n, uint32_t colour) {
  TileImage(n) = MakeImage(32, 32);
  for (int y = 8; y < 24; ++y) {
    for (int x = 8; x < 24; ++x) TileImage(n).pixels[y * 32 + x] = colour;
  }
}
