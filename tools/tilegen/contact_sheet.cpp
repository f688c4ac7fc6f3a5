/*
 * Builds one large picture: a fixed mock-up in the top band, then a grid with one entry for each
 * painted tile. PaintContactSheet gathers the painted numbers first, because their count sets the
 * picture's height, then calls PaintMock and PaintEntry on it. The tile set is only read, so it
 * has to be painted beforehand. Drawing goes from back to front throughout: a background covers
 * its square, and what is drawn afterwards lies over it.
 */
#include "contact_sheet.h"

#include <string>
#include <vector>

#include "backgrounds.h"
#include "day_tiles.h"
#include "program_tiles.h"
#include "text.h"

namespace {

constexpr int kCell = 66;                    // a 64-pixel tile and a gap
// 28 + 6 * 66 = 424 pixels. PaintEntry moves along by the same 28 and kCell, so a change to its
// cells has to be made here too.
constexpr int kEntryWidth = 28 + 6 * kCell;  // number, four backgrounds, black, alone
constexpr int kEntriesPerRow = 3;
// Must stay below the mock's lowest pixel: the ninth stats tile starts at y = 264 and ends at 295.
constexpr int kMockHeight = 300;

// Seven columns as the play screen draws them, with hover, glow and
// blocked squares, the day counter's scenes with numbers and chance icons.
void PaintMock(Picture& p, const TileSet& set) {
  constexpr int kColumnBackground[7] = {Tiles::DungeonFloor, Tiles::RoughGround,   Tiles::PortalGround,
                                        Tiles::DungeonFloor, Tiles::TreasuryFloor, Tiles::RoughGround,
                                        Tiles::DungeonFloor};
  // The first index is the column, so each inner list reads from the top square of a column to its
  // bottom one.
  constexpr int kSquares[7][7] = {
      {Tiles::Scroll, Tiles::Door, Tiles::Skeleton, Tiles::Trap, Tiles::Darkness, Tiles::Backpack, Tiles::Gold},
      {Tiles::Ghost, Tiles::Empty, Tiles::TheEnd, Tiles::Empty, Tiles::Empty, Tiles::Empty, Tiles::Empty},
      {Tiles::Chest, Tiles::Fruit, Tiles::Thief, Tiles::OozingFilth, Tiles::SkeletonKing, Tiles::Demon,
       Tiles::DoubleDoor},
      {Tiles::LockedChest, Tiles::Meat, Tiles::Cave, Tiles::MasterThief, Tiles::Book, Tiles::HypnoEye, Tiles::Flower},
      {Tiles::Gold, Tiles::Chest, Tiles::LockedChest, Tiles::Door, Tiles::DoubleDoor, Tiles::Thief, Tiles::MasterThief},
      {Tiles::Cave, Tiles::Flower, Tiles::SkeletonKing, Tiles::Demon, Tiles::Ghost, Tiles::Skeleton, Tiles::Fruit},
      {Tiles::TheEnd, Tiles::Scroll, Tiles::Darkness, Tiles::Trap, Tiles::Backpack, Tiles::Meat, Tiles::Book},
  };
  const int left = 8, top = 40;
  for (int col = 0; col < 7; ++col)
    for (int row = 0; row < 7; ++row) {
      int x = left + 32 * col, y = top + 32 * row;
      DrawTileOn(p, set.tiles[kColumnBackground[col]], x, y, 1, true);
      DrawTileOn(p, set.tiles[kSquares[col][row]], x, y, 1, false);
      // Marks the four squares below The End in the second column.
      if (col == 1 && row > 2) DrawTileOn(p, set.tiles[Tiles::Blocked], x, y, 1, false);
    }
  // Three strengths of the same highlight, all on the bottom row: 64 on the first column, 128 on
  // the third and 88 on the fourth, where Lightning is then drawn over it.
  BlendTileOn(p, set.tiles[Tiles::Highlight], left, top + 6 * 32, 64);
  BlendTileOn(p, set.tiles[Tiles::Highlight], left + 64, top + 6 * 32, 128);
  BlendTileOn(p, set.tiles[Tiles::Highlight], left + 96, top + 6 * 32, 88);
  DrawTileOn(p, set.tiles[Tiles::Lightning], left + 96, top + 6 * 32, 1, false);
  DrawTileOn(p, set.tiles[Tiles::BlastMark], left + 192, top, 1, false);
  // The stats column: tiles on their grey backing, skills beside them.
  constexpr int kStats[9] = {Tiles::Key, Tiles::Torch, Tiles::GoldForBoth, Tiles::Shield, Tiles::Lightning,
                             Tiles::Sun, Tiles::Bomb,  Tiles::Hand,        Tiles::Health};
  // Runs parallel to kStats. 0 stands for no skill and cannot be mistaken for a tile, since the
  // sheet numbers tiles from 1.
  constexpr int kSkillOfStat[9] = {
      Tiles::Lockpicking, 0, Tiles::ThiefProtection, Tiles::ShieldBoost, Tiles::LightningBoost, Tiles::SunBoost, 0, 0,
      Tiles::Toughness};
  for (int i = 0; i < 9; ++i) {
    // Starts one square above the columns, at y = 8, so nine tiles end level with the row below
    // the seventh square.
    int y = top + 32 * i - 32;
    // Box corners are inclusive: 244 to 275 is 32 pixels, the width of a tile.
    FillPictureBox(p, 244, y, 275, y + 31, 0xFF696969);
    DrawTileOn(p, set.tiles[kStats[i]], 244, y, 1, false);
    if (kSkillOfStat[i]) DrawTileOn(p, set.tiles[kSkillOfStat[i]], 328, y, 1, false);
  }
  for (int i = 0; i < 4; ++i) {
    // A pair is 64 wide, so steps of 72 leave a gap of 8.
    int x = 420 + 72 * i, y = 8;
    DrawTileOn(p, set.tiles[kDayPairs[i]], x, y, 1, false);
    DrawTileOn(p, set.tiles[kDayPairs[i] + 1], x + 32, y, 1, false);
    // Gives 7, 27, 47 and 100, so numbers of one, two and three digits are all shown. The start
    // moves left as digits are added, 29, 25, then 22, to keep the text near the pair's middle at
    // x + 32.
    std::string day = std::to_string(i == 3 ? 100 : 7 + 20 * i);
    DrawText8(p, day, x + (day.size() == 1 ? 29 : day.size() == 2 ? 25 : 22), y + 20, 1, kTextColour);
  }
  // Chance icons: plate, spell, and the blocked mark where a spell can't act.
  constexpr int kIcons[] = {Tiles::Shield,         Tiles::Sun,         Tiles::Lightning,  Tiles::Bomb,
                            Tiles::MagicSight,     Tiles::Stasis,      Tiles::Deflection, Tiles::GoldForTraining,
                            Tiles::GoldForTrading, Tiles::PortalGround};
  // The count is written out and must match the entries of kIcons. Each icon is drawn twice, 40
  // pixels apart, and only the lower one gets the blocked mark.
  for (int i = 0; i < 10; ++i) {
    int x = 420 + 34 * i, y = 60;
    DrawTileOn(p, set.tiles[Tiles::IconBacking], x, y, 1, true);
    DrawTileOn(p, set.tiles[kIcons[i]], x, y, 1, false);
    DrawTileOn(p, set.tiles[Tiles::IconBacking], x, y + 40, 1, true);
    DrawTileOn(p, set.tiles[kIcons[i]], x, y + 40, 1, false);
    DrawTileOn(p, set.tiles[Tiles::Blocked], x, y + 40, 1, false);
  }
  // The secondary screens' texture, four by three.
  for (int ty = 0; ty < 3; ++ty)
    for (int tx = 0; tx < 8; ++tx) {
      int x = 420 + 32 * tx, y = 150 + 32 * ty;
      DrawTileOn(p, set.tiles[Tiles::Blocked], x, y, 1, false);
      BlendTileOn(p, set.tiles[Tiles::Texture], x, y, 192);
    }
  // Smaller than the textured area on every side, so the texture shows as a border round the box.
  FillPictureBox(p, 460, 170, 640, 220, kBackgroundColour);
  DrawText8(p, "Texture and box", 470, 190, 1, kTextColour);
  // The flashes over squares.
  constexpr int kFlashes[] = {Tiles::FilthFlash, Tiles::ShieldFlash, Tiles::Shield, Tiles::Highlight};
  for (int i = 0; i < 4; ++i) {
    DrawTileOn(p, set.tiles[Tiles::DungeonFloor], 720 + 34 * i, 150, 1, true);
    DrawTileOn(p, set.tiles[Tiles::OozingFilth], 720 + 34 * i, 150, 1, false);
    // The last entry, Highlight, is blended with a strength; the other three are drawn as ordinary
    // tiles.
    if (i == 3)
      BlendTileOn(p, set.tiles[kFlashes[i]], 720 + 34 * i, 150, 200);
    else
      DrawTileOn(p, set.tiles[kFlashes[i]], 720 + 34 * i, 150, 1, false);
  }
}

// x and y are the entry's top left corner. After the four backgrounds cx stands at x + 292 for the
// black cell, and the tile alone ends at x + 421, inside kEntryWidth.
void PaintEntry(Picture& p, const TileSet& set, int n, int x, int y) {
  DrawText8(p, std::to_string(n), x, y + 28, 1, kTextColour);
  int cx = x + 28;
  for (int bg : kLocationBackgrounds) {
    DrawTileOn(p, set.tiles[bg], cx, y, 2, true);
    DrawTileOn(p, set.tiles[n], cx, y, 2, false);
    cx += kCell;
  }
  FillPictureBox(p, cx, y, cx + 63, y + 63, kPanelBlack);
  DrawTileOn(p, set.tiles[n], cx, y, 2, false);
  DrawTileOn(p, set.tiles[n], cx + kCell, y, 2, true);
}

}  // namespace

Picture PaintContactSheet(const TileSet& set) {
  std::vector<int> painted;
  for (int n = 1; n <= kTileCount; ++n)
    if (IsPainted(set.tiles[n])) painted.push_back(n);
  // Rounds up, so 7 tiles take (7 + 2) / 3 = 3 rows. With no painted tile there are 0 rows and
  // only the mock remains.
  int rows = (static_cast<int>(painted.size()) + kEntriesPerRow - 1) / kEntriesPerRow;
  Picture p = MakePicture(kEntriesPerRow * (kEntryWidth + 12), kMockHeight + rows * 70 + 8, kBackgroundColour);
  PaintMock(p, set);
  for (size_t i = 0; i < painted.size(); ++i) {
    // Entries fill a row from left to right, at x = 8, 444 and 880; the last ends at 1301 in a
    // picture 1308 wide.
    int x = 8 + static_cast<int>(i % kEntriesPerRow) * (kEntryWidth + 12);
    int y = kMockHeight + static_cast<int>(i / kEntriesPerRow) * 70;
    PaintEntry(p, set, painted[i], x, y);
  }
  return p;
}
