#include "pictures.h"

#include "glyphs.h"
#include "recipes.h"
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
    {48, 0, PaintKeys},
    {45, 0, PaintTorch},
    {3, 0, PaintGoldPile},
    {24, 0, PaintShields},
    {13, 0, PaintBolt},
    {23, 0, PaintSun},
    {7, 0, PaintBomb},
    {39, 0, PaintHand},
    {16, 0, PaintHealth},
    // Powers.
    {29, kCrystalBall, nullptr},
    {30, 0, PaintStasis},
    {27, kMirror, nullptr},
    // Encounters (Gold is the stat's tile above).
    {69, kDoor, nullptr},
    {93, 0, PaintSkeleton},
    {65, 0, PaintSpikeTrap},
    {50, 0, PaintDarkness},
    {49, kBackpack, nullptr},
    {1, kScroll, nullptr},
    {91, kGhost, nullptr},
    {46, kChequeredFlag, nullptr},
    {17, 0, PaintChest},
    {22, kApple, nullptr},
    {5, 0, PaintThief},
    {42, 0, PaintOozingFilth},
    {82, 0, PaintSkeletonKing},
    {35, kOgre, nullptr},
    {18, 0, PaintDoubleDoor},
    {41, 0, PaintLockedChest},
    {21, kMeat, nullptr},
    {14, 0, PaintCave},
    {28, 0, PaintMasterThief},
    {19, kOpenBook, nullptr},
    {34, 0, PaintHypnoEye},
    {6, kTulip, nullptr},
};

// Each skill is its stat's picture, a little smaller, with the training mark.
struct SkillRow {
  int tile;
  Recipe stat;
};

constexpr SkillRow kSkills[] = {
    {105, PaintKeys},     // Lockpicking
    {106, PaintGoldPile}, // Thief protection
    {103, PaintShields},  // Shield boost
    {101, PaintBolt},     // Lightning boost
    {102, PaintSun},      // Sun boost
    {104, PaintHealth},   // Toughness
};

// The Gold stat as the stats column shows it: what the gold can be spent on.
struct GoldRow {
  int tile;
  bool training;
  bool trading;
};

constexpr GoldRow kGoldVariants[] = {{74, true, false}, {75, true, true}, {68, false, true}};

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
    if (row.paint) row.paint(c, kCentre, kCentre, kFullSize);
    else PlaceGlyph(c, row.codepoint, kCentre, kCentre, kFullSize);
    set.tiles[row.tile] = ResolveSprite(c);
  }
  for (const SkillRow& row : kSkills) set.tiles[row.tile] = SkillTile(row.stat);
  for (const GoldRow& row : kGoldVariants) set.tiles[row.tile] = GoldTile(row.training, row.trading);
}
