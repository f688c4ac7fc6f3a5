#include "pictures.h"

#include "glyphs.h"
#include "recipes.h"
#include "rules/tile_numbers.h"
#include "sprite.h"

namespace {

// A tile drawn from one glyph (recipe null) or by its recipe.
struct PictureRow {
  int tile;
  uint32_t codepoint;
  Recipe paint;
};

constexpr PictureRow kPictures[] = {
    // Stats.
    {Tiles::Key, 0, PaintKeys},
    {Tiles::Torch, 0, PaintTorch},
    {Tiles::Gold, 0, PaintGoldPile},
    {Tiles::Shield, 0, PaintShields},
    {Tiles::Lightning, 0, PaintBolt},
    {Tiles::Sun, 0, PaintSun},
    {Tiles::Bomb, 0, PaintBomb},
    {Tiles::Hand, 0, PaintHand},
    {Tiles::Health, 0, PaintHealth},
    // Powers.
    {Tiles::MagicSight, kCrystalBall, nullptr},
    {Tiles::Stasis, 0, PaintStasis},
    {Tiles::Deflection, kMirror, nullptr},
    // Encounters (Gold is the stat's tile above).
    {Tiles::Door, kDoor, nullptr},
    {Tiles::Skeleton, 0, PaintSkeleton},
    {Tiles::Trap, 0, PaintSpikeTrap},
    {Tiles::Darkness, 0, PaintDarkness},
    {Tiles::Backpack, kBackpack, nullptr},
    {Tiles::Scroll, kScroll, nullptr},
    {Tiles::Ghost, kGhost, nullptr},
    {Tiles::TheEnd, kChequeredFlag, nullptr},
    {Tiles::Chest, 0, PaintChest},
    {Tiles::Fruit, kApple, nullptr},
    {Tiles::Thief, 0, PaintThief},
    {Tiles::OozingFilth, 0, PaintOozingFilth},
    {Tiles::SkeletonKing, 0, PaintSkeletonKing},
    {Tiles::Demon, kOgre, nullptr},
    {Tiles::DoubleDoor, 0, PaintDoubleDoor},
    {Tiles::LockedChest, 0, PaintLockedChest},
    {Tiles::Meat, kMeat, nullptr},
    {Tiles::Cave, 0, PaintCave},
    {Tiles::MasterThief, 0, PaintMasterThief},
    {Tiles::Book, kOpenBook, nullptr},
    {Tiles::HypnoEye, 0, PaintHypnoEye},
    {Tiles::Flower, kTulip, nullptr},
};

// Each skill is its stat's picture, a little smaller, with the training mark.
struct SkillRow {
  int tile;
  Recipe stat;
};

constexpr SkillRow kSkills[] = {
    {Tiles::Lockpicking, PaintKeys},          // Lockpicking
    {Tiles::ThiefProtection, PaintGoldPile},  // Thief protection
    {Tiles::ShieldBoost, PaintShields},       // Shield boost
    {Tiles::LightningBoost, PaintBolt},       // Lightning boost
    {Tiles::SunBoost, PaintSun},              // Sun boost
    {Tiles::Toughness, PaintHealth},          // Toughness
};

// The Gold stat as the stats column shows it: what the gold can be spent on.
struct GoldRow {
  int tile;
  bool training;
  bool trading;
};

constexpr GoldRow kGoldVariants[] = {
    {Tiles::GoldForTraining, true, false}, {Tiles::GoldForBoth, true, true}, {Tiles::GoldForTrading, false, true}};

constexpr float kCentre = kHiTile / 2.0f;

Tile SkillTile(Recipe stat) {
  Raster c = NewCanvas();
  stat(c, 54, 54, 0.84f * kFullSize);
  PaintTrainingMark(c, 100, 100, 22);
  return ResolveSprite(c);
}

// A coin with what the gold can be spent on: a graduation cap for
// training, shopping bags for trading. One coin rather than the pile, so the
// marks keep room to read at tile size.
Tile GoldTile(bool training, bool trading) {
  Raster c = NewCanvas();
  if (training && trading) {
    PlaceGlyph(c, kCoin, 44, 62, 76);
    PlaceGlyph(c, kGraduationCap, 94, 30, 62, 3);
    PlaceGlyph(c, kShoppingBags, 92, 94, 62, 3);
  } else if (training) {
    PlaceGlyph(c, kCoin, 50, 74, 84);
    PlaceGlyph(c, kGraduationCap, 86, 34, 72, 3);
  } else {
    PlaceGlyph(c, kCoin, 48, 54, 84);
    PlaceGlyph(c, kShoppingBags, 88, 92, 68, 3);
  }
  return ResolveSprite(c);
}

}  // namespace

void PaintPictures(TileSet& set) {
  for (const PictureRow& row : kPictures) {
    Raster c = NewCanvas();
    if (row.paint)
      row.paint(c, kCentre, kCentre, kFullSize);
    else
      PlaceGlyph(c, row.codepoint, kCentre, kCentre, kFullSize);
    set.tiles[row.tile] = ResolveSprite(c);
  }
  for (const SkillRow& row : kSkills) set.tiles[row.tile] = SkillTile(row.stat);
  for (const GoldRow& row : kGoldVariants) set.tiles[row.tile] = GoldTile(row.training, row.trading);
}
