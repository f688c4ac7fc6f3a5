// The 148 finished tiles: 32 x 32 pixels of 0xAARRGGBB, where 0xFFFF00FF
// is the transparent key. Tile 0 does not exist and stays transparent.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr int kTileSide = 32;
constexpr int kTileCount = 148;
constexpr uint32_t kKey = 0xFFFF00FF;

// The play screen's colours, which every painted tile is matched to.
constexpr uint32_t kBackgroundColour = 0xFF2E473B;
constexpr uint32_t kSlate = 0xFF708090;
constexpr uint32_t kPanelBlack = 0xFF000000;
constexpr uint32_t kTextColour = 0xFFFAF0E6;
constexpr uint32_t kButtonFace = 0xFF696969;
// Glyph soft edges are resolved against this, one pixel all round.
constexpr uint32_t kOutline = 0xFF0C0C0C;

struct Tile {
  std::array<uint32_t, kTileSide * kTileSide> px;
};

struct TileSet {
  std::array<Tile, kTileCount + 1> tiles;
};

Tile BlankTile();
inline uint32_t& TilePx(Tile& t, int x, int y) { return t.px[y * kTileSide + x]; }
inline uint32_t TilePx(const Tile& t, int x, int y) { return t.px[y * kTileSide + x]; }
bool IsPainted(const Tile& t);

// A colour-keyed ARGB picture of any size: the title and the contact sheet.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> px;
};

Picture MakePicture(int width, int height, uint32_t fill);
void FillPictureBox(Picture& p, int x0, int y0, int x1, int y1, uint32_t argb);
// Draws tile t at (x, y) scaled by a whole factor; key pixels are skipped
// unless opaque is set.
void DrawTileOn(Picture& p, const Tile& t, int x, int y, int scale, bool opaque);
// Blends tile t over the picture with a constant alpha, skipping key pixels.
void BlendTileOn(Picture& p, const Tile& t, int x, int y, int alpha);

// Writes the three strips: tiles 1-49, 50-98 and 99-148.
bool WriteStrips(const TileSet& set, const std::string& folder);
