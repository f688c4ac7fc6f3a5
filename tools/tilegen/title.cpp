#include "title.h"

#include <cmath>

#include "backgrounds.h"
#include "colour.h"
#include "noise.h"
#include "text.h"

namespace {

// Dusk over the dungeon's hill: deep blue above, the last light low down.
void PaintSky(Picture& p) {
  for (int y = 0; y < p.height; ++y) {
    float t = y / 290.0f;
    uint32_t c = t < 0.55f ? Lerp(0xFF0C1024, 0xFF3A2450, t / 0.55f)
                           : Lerp(0xFF3A2450, 0xFFB0603A, std::min(1.0f, (t - 0.55f) / 0.45f));
    FillPictureBox(p, 0, y, p.width - 1, y, c);
  }
  // A thin new moon low in the west.
  for (int y = -13; y <= 13; ++y)
    for (int x = -13; x <= 13; ++x)
      if (x * x + y * y <= 169 && (x - 5) * (x - 5) + (y + 3) * (y + 3) > 121)
        FillPictureBox(p, 356 + x, 22 + y, 356 + x, 22 + y, 0xFFF0EED8);
  for (int i = 0; i < 60; ++i) {
    int x = static_cast<int>(Random01(i, 0, 7) * p.width), y = static_cast<int>(Random01(i, 1, 7) * 150);
    uint32_t star = Random01(i, 2, 7) > 0.7f ? 0xFFFFF4D0 : 0xFF9CA4C8;
    FillPictureBox(p, x, y, x, y, star);
  }
  // The hill the dungeon lies under, in the play screen's green.
  for (int x = 0; x < p.width; ++x) {
    int top = 262 + static_cast<int>(10 * std::sin(x * 0.021f) + 6 * std::sin(x * 0.057f + 1.0f));
    FillPictureBox(p, x, top, x, p.height - 1, kBackgroundColour);
    FillPictureBox(p, x, top, x, top + 1, 0xFF1E2E26);
  }
}

// A corner of a board: six columns of three squares, at twice their size.
void PaintBoard(Picture& p, const TileSet& set) {
  constexpr int kLeft = 12, kTop = 124, kScale = 2, kCell = 32 * kScale;
  constexpr int kBackgroundOf[6] = {Tiles::DungeonFloor,  Tiles::RoughGround,  Tiles::PortalGround,
                                    Tiles::TreasuryFloor, Tiles::DungeonFloor, Tiles::RoughGround};
  // The top row first, the bottom row last.
  constexpr int kSquares[3][6] = {
      {Tiles::Ghost, Tiles::SkeletonKing, Tiles::HypnoEye, Tiles::LockedChest, Tiles::Demon, Tiles::Cave},
      {Tiles::TheEnd, Tiles::Skeleton, Tiles::MagicSight, Tiles::Chest, Tiles::OozingFilth, Tiles::Flower},
      {Tiles::Door, Tiles::Darkness, Tiles::Scroll, Tiles::Gold, Tiles::Thief, Tiles::Fruit},
  };
  FillPictureBox(p, kLeft - 4, kTop - 4, kLeft + 6 * kCell + 3, kTop + 3 * kCell + 3, kPanelBlack);
  FillPictureBox(p, kLeft - 5, kTop - 5, kLeft + 6 * kCell + 4, kTop - 5, kSlate);
  FillPictureBox(p, kLeft - 5, kTop + 3 * kCell + 4, kLeft + 6 * kCell + 4, kTop + 3 * kCell + 4, kSlate);
  FillPictureBox(p, kLeft - 5, kTop - 5, kLeft - 5, kTop + 3 * kCell + 4, kSlate);
  FillPictureBox(p, kLeft + 6 * kCell + 4, kTop - 5, kLeft + 6 * kCell + 4, kTop + 3 * kCell + 4, kSlate);
  for (int col = 0; col < 6; ++col)
    for (int row = 0; row < 3; ++row) {
      int x = kLeft + col * kCell, y = kTop + row * kCell;
      DrawTileOn(p, set.tiles[kBackgroundOf[col]], x, y, kScale, true);
      DrawTileOn(p, set.tiles[kSquares[row][col]], x, y, kScale, false);
    }
}

void PaintTexts(Picture& p) {
  const std::string name = "Gloamdeck";
  int scale = 5;
  int x = (p.width - TextWidth8(name, scale)) / 2;
  // Drawn twice a little apart, for a bolder face than the 8x8 font's own.
  for (int bold = 0; bold <= 2; bold += 2) DrawText8(p, name, x + 3 + bold, 40 + 4, scale, kPanelBlack);
  for (int bold = 0; bold <= 2; bold += 2) DrawText8(p, name, x - 1 + bold, 40, scale, 0xFF2A1408, 2, 0xFF2A1408);
  for (int bold = 0; bold <= 2; bold += 2) DrawText8(p, name, x - 1 + bold, 40, scale, 0xFFF4D36A);
  const std::string invite = "Click or press a key";
  DrawText8(p, invite, (p.width - TextWidth8(invite, 2)) / 2, 424, 2, kTextColour, 1, kPanelBlack);
}

}  // namespace

Picture PaintTitle(const TileSet& set) {
  Picture p = MakePicture(kTitleWidth, kTitleHeight, kBackgroundColour);
  PaintSky(p);
  PaintBoard(p, set);
  // The hero's means, on their grey backing as in the stats column.
  constexpr int kStats[9] = {Tiles::Key, Tiles::Torch, Tiles::Gold, Tiles::Shield, Tiles::Lightning,
                             Tiles::Sun, Tiles::Bomb,  Tiles::Hand, Tiles::Health};
  constexpr int kStatsLeft = (kTitleWidth - 9 * 32) / 2, kStatsTop = 348;
  FillPictureBox(p, kStatsLeft - 1, kStatsTop - 1, kStatsLeft + 9 * 32, kStatsTop + 32, kTextColour);
  for (int i = 0; i < 9; ++i) {
    int x = kStatsLeft + i * 32;
    FillPictureBox(p, x, kStatsTop, x + 31, kStatsTop + 31, kButtonFace);
    DrawTileOn(p, set.tiles[kStats[i]], x, kStatsTop, 1, false);
  }
  PaintTexts(p);
  return p;
}
