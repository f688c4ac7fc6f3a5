// Reading the modal screens back from the canvas: whether a text stands at a
// place in a colour, and how many pixels of a colour a rectangle holds.
#pragma once

#include <cstdint>
#include <string>

#include "platform/canvas.h"
#include "platform/font8x8.h"

// True when every 8x8 cell of the text at (x, y) holds exactly its glyph in
// `colour` on `background`.
inline bool ShowsText(const std::string& text, int x, int y, uint32_t colour, uint32_t background) {
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 32 || c > 126) return false;
    for (int row = 0; row < 8; ++row) {
      for (int col = 0; col < 8; ++col) {
        bool lit = (kFont8x8[c - 32][row] >> (7 - col)) & 1;
        uint32_t want = lit ? colour : background;
        if (GetPixel(x + 8 * static_cast<int>(i) + col, y + row) != want) return false;
      }
    }
  }
  return true;
}

// Pixels of `colour` in the rectangle from (x1, y1) to (x2, y2), both included.
inline int CountColour(int x1, int y1, int x2, int y2, uint32_t colour) {
  int count = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) count += GetPixel(x, y) == colour ? 1 : 0;
  }
  return count;
}
