// The generated tile strips, read back through the game's own LoadTiles:
// every tile the game names is painted, tiles that mean different things
// look different, and the transparent key is never almost-matched.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/platform.h"
#include "play/board_view.h"
#include "play/targeting.h"
#include "rules/catalogue.h"
#include "rules/locations.h"
#include "rules/tile_numbers.h"
#include "scenarios/tables.h"
#include "test_support.h"
#include "view/screen.h"

namespace {

// Every tile number the game's tables and drawing name, Empty apart.
const std::vector<int> kNamedTiles = {
    // stats
    Tiles::Key,
    Tiles::Torch,
    Tiles::Gold,
    Tiles::Shield,
    Tiles::Lightning,
    Tiles::Sun,
    Tiles::Bomb,
    Tiles::Hand,
    Tiles::Health,
    // Gold for training / both / trading
    Tiles::GoldForTraining,
    Tiles::GoldForBoth,
    Tiles::GoldForTrading,
    // skills
    Tiles::Lockpicking,
    Tiles::ThiefProtection,
    Tiles::ShieldBoost,
    Tiles::LightningBoost,
    Tiles::SunBoost,
    Tiles::Toughness,
    // powers
    Tiles::MagicSight,
    Tiles::Stasis,
    Tiles::Deflection,
    // encounters
    Tiles::Door,
    Tiles::Skeleton,
    Tiles::Trap,
    Tiles::Darkness,
    Tiles::Backpack,
    Tiles::Scroll,
    Tiles::Ghost,
    Tiles::TheEnd,
    Tiles::Chest,
    Tiles::Fruit,
    Tiles::Thief,
    Tiles::OozingFilth,
    Tiles::SkeletonKing,
    Tiles::Demon,
    Tiles::DoubleDoor,
    Tiles::LockedChest,
    Tiles::Meat,
    Tiles::Cave,
    Tiles::MasterThief,
    Tiles::Book,
    Tiles::HypnoEye,
    Tiles::Flower,
    // location backgrounds
    Tiles::DungeonFloor,
    Tiles::RoughGround,
    Tiles::PortalGround,
    Tiles::TreasuryFloor,
    // the program's own
    Tiles::Highlight,
    Tiles::Texture,
    Tiles::Blocked,
    Tiles::IconBacking,
    Tiles::BlastMark,
    Tiles::FilthFlash,
    Tiles::ShieldFlash,
    // day counter pairs
    Tiles::DawnLeft,
    Tiles::DawnRight,
    Tiles::DayLeft,
    Tiles::DayRight,
    Tiles::DuskLeft,
    Tiles::DuskRight,
    Tiles::NightLeft,
    Tiles::NightRight,
};

// Drawn opaque (or blended whole): a key pixel would show as magenta.
const std::vector<int> kOpaqueTiles = {Tiles::DungeonFloor,  Tiles::RoughGround, Tiles::PortalGround,
                                       Tiles::TreasuryFloor, Tiles::Highlight,   Tiles::Texture,
                                       Tiles::IconBacking};

int PaintedPixels(int n) {
  int count = 0;
  for (uint32_t p : TileImage(n).pixels) count += p != kTransparent;
  return count;
}

int DifferentPixels(int a, int b) {
  const std::vector<uint32_t>& pa = TileImage(a).pixels;
  const std::vector<uint32_t>& pb = TileImage(b).pixels;
  int count = 0;
  for (size_t i = 0; i < pa.size() && i < pb.size(); ++i) count += pa[i] != pb[i];
  return count;
}

uint32_t PairPixel(int leftTile, int x, int y) {
  int n = x < kTileSize ? leftTile : leftTile + 1;
  return TileImage(n).pixels[y * kTileSize + x % kTileSize];
}

int Luminance(uint32_t argb) {
  return (299 * ((argb >> 16) & 0xFF) + 587 * ((argb >> 8) & 0xFF) + 114 * (argb & 0xFF)) / 1000;
}

using TilesTest = GameTest;

TEST_F(TilesTest, StripsHaveTheirCellCounts) {
  struct Strip {
    const char* file;
    int width;
  };
  for (const Strip& s : {Strip{"dtiles.bmp", 1568}, Strip{"dtiles2.bmp", 1568}, Strip{"dtiles3.bmp", 1600}}) {
    Image strip;
    ASSERT_TRUE(LoadBmp(JoinPath(GraphicsFolder(), s.file), strip)) << s.file;
    EXPECT_EQ(strip.width, s.width) << s.file;
    EXPECT_EQ(strip.height, 32) << s.file;
  }
  Image title;
  ASSERT_TRUE(LoadBmp(JoinPath(GraphicsFolder(), "dtitle.bmp"), title));
  EXPECT_EQ(title.width, kScreenWidth);
  EXPECT_EQ(title.height, kScreenHeight);
}

TEST_F(TilesTest, EveryNamedTileIsPainted) {
  for (int n : kNamedTiles) {
    ASSERT_EQ(TileImage(n).pixels.size(), size_t{kTileSize * kTileSize}) << "tile " << n;
    EXPECT_GT(PaintedPixels(n), 40) << "tile " << n << " is (nearly) blank";
  }
}

// What the tables show is painted: a row given a tile the painter leaves
// blank would show nothing on the board or the stats column.
TEST_F(TilesTest, EveryTileTheTablesShowIsPainted) {
  std::vector<int> shown;
  for (const StatDef& d : kStatDefs) shown.push_back(d.tile);
  for (const SkillDef& d : kSkillDefs) shown.push_back(d.tile);
  for (const PowerDef& d : kPowerDefs) shown.push_back(d.tile);
  for (const EncounterDef& d : kEncounterDefs) {
    if (d.tile != Tiles::Empty) shown.push_back(d.tile);
  }
  for (const Location& l : kLocationTable) shown.push_back(l.backgroundTile);
  for (int s = 0; s < kScenarioCount; ++s) {
    shown.push_back(kScenarioTable[s].iconTile);
    shown.push_back(GoldTileFor(s));
  }
  for (const Campaign& c : kCampaignTable) shown.push_back(c.iconTile);
  for (int n : shown) EXPECT_GT(PaintedPixels(n), 40) << "tile " << n << " is (nearly) blank";
}

TEST_F(TilesTest, OpaqueTilesHaveNoKeyAndSpritesLetTheFloorShow) {
  for (int n : kOpaqueTiles) EXPECT_EQ(PaintedPixels(n), kTileSize * kTileSize) << "tile " << n;
  // Encounters and marks are drawn colour-keyed over a background: they must
  // leave some of it visible, the blocked mark most of all.
  for (int n : {Tiles::Gold,       Tiles::Door,        Tiles::Skeleton,    Tiles::Trap,         Tiles::Darkness,
                Tiles::Backpack,   Tiles::Scroll,      Tiles::Ghost,       Tiles::TheEnd,       Tiles::Chest,
                Tiles::Fruit,      Tiles::Thief,       Tiles::OozingFilth, Tiles::SkeletonKing, Tiles::Demon,
                Tiles::DoubleDoor, Tiles::LockedChest, Tiles::Meat,        Tiles::Cave,         Tiles::MasterThief,
                Tiles::Book,       Tiles::HypnoEye,    Tiles::Flower,      Tiles::BlastMark,    Tiles::FilthFlash,
                Tiles::ShieldFlash})
    EXPECT_LT(PaintedPixels(n), kTileSize * kTileSize * 9 / 10) << "tile " << n;
  int blocked = PaintedPixels(Tiles::Blocked);
  EXPECT_GT(blocked, kTileSize * kTileSize / 5);
  EXPECT_LT(blocked, kTileSize * kTileSize * 3 / 5);
}

TEST_F(TilesTest, NamedTilesAllDifferFromEachOther) {
  // Includes the pairs that matter most: each skill and its stat, the Gold
  // variants and the plain Gold, Thief and Master Thief, Door and Double
  // Door, Chest and Locked Chest, Skeleton and Skeleton King, the day scenes.
  for (size_t i = 0; i < kNamedTiles.size(); ++i)
    for (size_t j = i + 1; j < kNamedTiles.size(); ++j)
      EXPECT_GE(DifferentPixels(kNamedTiles[i], kNamedTiles[j]), 40)
          << "tiles " << kNamedTiles[i] << " and " << kNamedTiles[j] << " look alike";
}

TEST_F(TilesTest, KindredKindsDifferInMoreThanADetail) {
  // A lesser and a greater kind must not be one picture with a mark added
  // (a padlock on the chest, a second leaf on the door): most of what
  // either paints differs.
  constexpr int kPairs[][2] = {{Tiles::Door, Tiles::DoubleDoor},
                               {Tiles::Chest, Tiles::LockedChest},
                               {Tiles::Thief, Tiles::MasterThief},
                               {Tiles::Skeleton, Tiles::SkeletonKing}};
  for (const auto& pair : kPairs) {
    const std::vector<uint32_t>& a = TileImage(pair[0]).pixels;
    const std::vector<uint32_t>& b = TileImage(pair[1]).pixels;
    int painted = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) painted += a[i] != kTransparent || b[i] != kTransparent;
    EXPECT_GE(DifferentPixels(pair[0], pair[1]) * 3, painted * 2) << "tiles " << pair[0] << " and " << pair[1];
  }
}

TEST_F(TilesTest, NoPixelIsNearlyTheKey) {
  for (int n = 1; n <= kTileCount; ++n) {
    for (uint32_t p : TileImage(n).pixels) {
      if (p == kTransparent) continue;
      int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      bool nearKey = std::abs(r - 255) <= 40 && g <= 40 && std::abs(b - 255) <= 40;
      ASSERT_FALSE(nearKey) << "tile " << n << " has colour " << std::hex << p;
      ASSERT_EQ(p >> 24, 0xFFu) << "tile " << n;
    }
  }
}

TEST_F(TilesTest, DayNumberSitsOnCalmDarkGround) {
  // The day number is written in the light default colour at x 22 to 46,
  // y 20 to 27 of the pair; the scene there must be dark and even.
  for (int left : {Tiles::DawnLeft, Tiles::DayLeft, Tiles::DuskLeft, Tiles::NightLeft}) {
    int lo = 255, hi = 0;
    for (int y = 20; y <= 27; ++y)
      for (int x = 22; x <= 46; ++x) {
        int l = Luminance(PairPixel(left, x, y));
        lo = std::min(lo, l), hi = std::max(hi, l);
      }
    EXPECT_LT(hi, 90) << "pair " << left;
    EXPECT_LT(hi - lo, 40) << "pair " << left;
  }
}

}  // namespace
