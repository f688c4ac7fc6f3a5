// Pixel probes for the play screen's tests: where DrawText itself would set
// pixels, so tests never hard-code the font.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas.h"
#include "platform/font8x8.h"
#include "rules/catalogue.h"
#include "test_support.h"
#include "view/screen.h"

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

// True when every 8x8 cell of the text at (x, y) holds exactly its glyph in
// `colour` on `background`: stricter than TextShownAt, it also sees stray
// pixels around the letters.
inline bool ShowsText(const std::string& text, int x, int y, uint32_t colour, uint32_t background) {
  for (size_t i = 0; i < text.size(); ++i) {
    const uint8_t* glyph = GlyphOf(static_cast<unsigned char>(text[i]));
    if (glyph == nullptr) return false;
    for (int row = 0; row < 8; ++row) {
      for (int col = 0; col < 8; ++col) {
        bool lit = (glyph[row] >> (7 - col)) & 1;
        uint32_t want = lit ? colour : background;
        if (GetPixel(x + 8 * static_cast<int>(i) + col, y + row) != want) return false;
      }
    }
  }
  return true;
}

// The text of `cells` 8x8 cells from (x, y), each read as the glyph it holds
// exactly in `colour` on `background`: kUnreadable for a cell that holds
// none, and trailing spaces dropped. Reads back text a test did not write.
constexpr char kUnreadable = '\x7f';
inline std::string ReadText(int x, int y, int cells, uint32_t colour, uint32_t background) {
  std::string text;
  for (int i = 0; i < cells; ++i) {
    char found = kUnreadable;
    for (int c = 32; c <= 255 && found == kUnreadable; ++c) {
      if (GlyphOf(static_cast<unsigned char>(c)) == nullptr || c == 0xA0) continue;  // a blank reads as the space
      if (ShowsText(std::string(1, static_cast<char>(c)), x + 8 * i, y, colour, background)) {
        found = static_cast<char>(c);
      }
    }
    text += found;
    if (found == kUnreadable) return text;  // no text here: no need to read on
  }
  return text.substr(0, text.find_last_not_of(' ') + 1);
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

// Pixels of `colour` in the rectangle from (x1, y1) to (x2, y2), both included.
inline int CountColour(int x1, int y1, int x2, int y2, uint32_t colour) {
  int n = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) n += GetPixel(x, y) == colour ? 1 : 0;
  }
  return n;
}

// The colour of a stat's count box, and of a skill's box, off their text.
inline uint32_t CountBox(int stat) { return GetPixel(279, 41 + 32 * stat); }
inline uint32_t SkillBox(int skill) { return GetPixel(395, 41 + 32 * kSkillDefs[skill].statRow); }

// A pixel in the middle 16 x 16 of board square (col, row), where PaintMark
// puts a tile's mark, off any eye's beam.
inline uint32_t SquareMiddle(int col, int row) { return GetPixel(8 + 32 * col + 12, 40 + 32 * row + 12); }

// Tests paint the tiles they look at, so they do not depend on the art.
inline std::vector<Image> SavedTiles() {
  std::vector<Image> saved;
  for (int n = 1; n <= kTileCount; ++n) saved.push_back(TileImage(n));
  saved.push_back(ScratchTile());
  return saved;
}

inline void RestoreTiles(const std::vector<Image>& saved) {
  for (int n = 1; n <= kTileCount; ++n) TileImage(n) = saved[n - 1];
  ScratchTile() = saved[kTileCount];
}

// A fixture that may paint any tile: the tiles are put back after each test,
// even one that stops at a failed ASSERT. Base is GameTest or a fixture made
// from it.
template <class Base = GameTest>
class PaintedTilesTest : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    savedTiles_ = SavedTiles();
  }
  void TearDown() override {
    RestoreTiles(savedTiles_);
    Base::TearDown();
  }

 private:
  std::vector<Image> savedTiles_;
};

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
