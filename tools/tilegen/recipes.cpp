#include "recipes.h"

#include <iterator>

#include "emoji.h"
#include "glyphs.h"
#include "shapes.h"
#include "sprite.h"

void PaintGoldPile(Raster& c, float cx, float cy, float s) {
  PlaceGlyph(c, kCoin, cx + 0.17f * s, cy - 0.14f * s, 0.66f * s);
  PlaceGlyph(c, kCoin, cx - 0.12f * s, cy + 0.12f * s, 0.72f * s, 3);
}

void PaintTorch(Raster& c, float cx, float cy, float s) {
  StrokeLine(c, cx + 0.16f * s, cy + 0.48f * s, cx - 0.01f * s, cy - 0.02f * s, 0.17f * s, 0xFF3A2410);
  StrokeLine(c, cx + 0.16f * s, cy + 0.48f * s, cx - 0.01f * s, cy - 0.02f * s, 0.11f * s, 0xFF8B5A2B);
  StrokeLine(c, cx + 0.04f * s, cy + 0.12f * s, cx - 0.02f * s, cy - 0.05f * s, 0.2f * s, 0xFF4A2E18);
  PlaceGlyph(c, kFire, cx - 0.04f * s, cy - 0.22f * s, 0.6f * s);
}

void PaintKeys(Raster& c, float cx, float cy, float s) { PlaceGlyph(c, kOldKey, cx, cy, s); }
void PaintShields(Raster& c, float cx, float cy, float s) { PlaceGlyph(c, kShield, cx, cy, s); }
void PaintBolt(Raster& c, float cx, float cy, float s) { PlaceGlyph(c, kBolt, cx, cy, s); }
void PaintSun(Raster& c, float cx, float cy, float s) { PlaceGlyph(c, kSun, cx, cy, s); }
void PaintBomb(Raster& c, float cx, float cy, float s) { PlaceGlyph(c, kBomb, cx, cy, s); }
void PaintHand(Raster& c, float cx, float cy, float s) { PlaceGlyph(c, kRaisedHand, cx, cy, s); }
void PaintHealth(Raster& c, float cx, float cy, float s) { PlaceGlyph(c, kHeart, cx, cy, s); }

void PaintStasis(Raster& c, float cx, float cy, float s) {
  PlaceGlyph(c, kHourglass, cx - 0.08f * s, cy, 0.95f * s);
  PlaceGlyph(c, kSnowflake, cx + 0.27f * s, cy + 0.27f * s, 0.5f * s, 3);
}

void PaintDarkness(Raster& c, float cx, float cy, float s) {
  Raster back = EmojiGlyph(kCloud), front = back;
  Recolour(back, 0xFF020204, 0xFF2A2640);
  Recolour(front, 0xFF040408, 0xFF48425E);
  Place(c, back, cx + 0.1f * s, cy - 0.2f * s, 0.8f * s);
  Place(c, front, cx - 0.04f * s, cy + 0.1f * s, s, 3);
  // Something watches from the dark.
  FillEllipse(c, cx - 0.12f * s, cy + 0.16f * s, 0.05f * s, 0.035f * s, 0xFFFFD24A);
  FillEllipse(c, cx + 0.06f * s, cy + 0.16f * s, 0.05f * s, 0.035f * s, 0xFFFFD24A);
}

void PaintThief(Raster& c, float cx, float cy, float s) {
  PlaceGlyph(c, kNinja, cx - 0.06f * s, cy, 0.92f * s);
  PlaceGlyph(c, kMoneyBag, cx + 0.3f * s, cy + 0.3f * s, 0.45f * s, 3);
}

void PaintMasterThief(Raster& c, float cx, float cy, float s) {
  PlaceGlyph(c, kNinja, cx - 0.04f * s, cy + 0.1f * s, 0.8f * s);
  PlaceGlyph(c, kTopHat, cx - 0.04f * s, cy - 0.3f * s, 0.55f * s, 3);
  PlaceGlyph(c, kMoneyBag, cx + 0.3f * s, cy + 0.3f * s, 0.42f * s, 3);
}

void PaintOozingFilth(Raster& c, float cx, float cy, float s) {
  Raster ooze = EmojiGlyph(kMeltingFace);
  ShiftHue(ooze, 55.0f, 1.0f, 0.85f);
  Place(c, ooze, cx, cy, s);
}

void PaintSkeletonKing(Raster& c, float cx, float cy, float s) {
  PlaceGlyph(c, kSkull, cx, cy + 0.12f * s, 0.8f * s);
  PlaceGlyph(c, kCrown, cx, cy - 0.3f * s, 0.6f * s, 3);
}

void PaintDoubleDoor(Raster& c, float cx, float cy, float s) {
  const Raster& door = EmojiGlyph(kDoor);
  Place(c, door, cx - 0.25f * s, cy, 0.92f * s);
  Place(c, MirrorX(door), cx + 0.25f * s, cy, 0.92f * s, 2);
}

void PaintCave(Raster& c, float cx, float cy, float s) {
  PlaceGlyph(c, kMountain, cx, cy, s);
  FillEllipse(c, cx, cy + 0.24f * s, 0.24f * s, 0.26f * s, 0xFF4A3A2A);
  FillEllipse(c, cx, cy + 0.27f * s, 0.19f * s, 0.22f * s, 0xFF0A0806);
  FillBox(c, cx - 0.19f * s, cy + 0.27f * s, cx + 0.19f * s, cy + 0.45f * s, 0xFF0A0806);
}

void PaintHypnoEye(Raster& c, float cx, float cy, float s) {
  PlaceGlyph(c, kEye, cx, cy, s);
  Raster spiral = EmojiGlyph(kCyclone);
  Recolour(spiral, 0xFF1A0030, 0xFFB070FF);
  Place(c, spiral, cx - 0.03f * s, cy, 0.34f * s);
}

void PaintChest(Raster& c, float cx, float cy, float s) {
  float w = 0.96f * s, h = 0.76f * s;
  float x0 = cx - w / 2, x1 = cx + w / 2, y0 = cy - h / 2 + 0.04f * s, y1 = cy + h / 2 + 0.04f * s;
  float seam = y0 + 0.4f * h;
  FillRoundBox(c, x0, y0, x1, seam + 0.2f * h, 0.3f * h, 0xFFA8642C);
  FillBox(c, x0 + 0.04f * w, y0 + 0.08f * h, x1 - 0.04f * w, y0 + 0.16f * h, 0xFFC07A3A);
  FillBox(c, x0, seam, x1, y1, 0xFF8B4A1E);
  for (float y = seam + 0.18f * h; y < y1 - 0.05f * h; y += 0.18f * h)
    FillBox(c, x0, y, x1, y + 0.035f * h, 0xFF5E3212);
  for (float bx : {x0 + 0.12f * w, x1 - 0.21f * w}) {
    FillBox(c, bx, y0 + 0.02f * h, bx + 0.09f * w, y1, 0xFFE6B530);
    FillBox(c, bx + 0.06f * w, y0 + 0.02f * h, bx + 0.09f * w, y1, 0xFFB8861A);
  }
  FillBox(c, x0, seam - 0.04f * h, x1, seam + 0.05f * h, 0xFFE6B530);
  FillRoundBox(c, cx - 0.1f * w, seam - 0.1f * h, cx + 0.1f * w, seam + 0.2f * h, 0.04f * w, 0xFFF2C94C);
  FillEllipse(c, cx, seam + 0.03f * h, 0.025f * w, 0.035f * h, 0xFF1A1208);
  FillBox(c, cx - 0.012f * w, seam + 0.03f * h, cx + 0.012f * w, seam + 0.12f * h, 0xFF1A1208);
}

void PaintLockedChest(Raster& c, float cx, float cy, float s) {
  PaintChest(c, cx, cy, s);
  PlaceGlyph(c, kPadlock, cx, cy + 0.12f * s, 0.5f * s, 3);
}

void PaintSpikeTrap(Raster& c, float cx, float cy, float s) {
  float py = cy + 0.28f * s;
  FillEllipse(c, cx, py, 0.52f * s, 0.24f * s, 0xFF6A5A48);
  FillEllipse(c, cx, py + 0.02f * s, 0.45f * s, 0.18f * s, 0xFF0A0806);
  // A back row of shorter, darker spikes, then a taller bright front row.
  constexpr float kBack[] = {-0.24f, 0.0f, 0.24f};
  constexpr float kFront[] = {-0.33f, -0.11f, 0.11f, 0.33f};
  auto spike = [&](float x, float base, float h, float w, uint32_t dark, uint32_t light) {
    FillPolygon(c, {{x - w - 4, base + 2}, {x, base - h - 6}, {x + w + 4, base + 2}}, kOutline);
    FillPolygon(c, {{x - w, base}, {x, base - h}, {x + w, base}}, dark);
    FillPolygon(c, {{x - w, base}, {x, base - h}, {x - 0.1f * w, base}}, light);
  };
  for (float k : kBack) spike(cx + k * s, py - 0.02f * s, 0.5f * s, 0.07f * s, 0xFF5E666E, 0xFF8C949C);
  for (size_t i = 0; i < std::size(kFront); ++i)
    spike(cx + kFront[i] * s, py + 0.12f * s, (i % 3 ? 0.7f : 0.6f) * s, 0.08f * s, 0xFF9AA4AE, 0xFFE8EEF4);
}

void PaintTrainingMark(Raster& c, float cx, float cy, float radius) {
  FillEllipse(c, cx, cy, radius + 4, radius + 4, kOutline);
  FillEllipse(c, cx, cy, radius, radius, 0xFF2FA84F);
  FillPolygon(c, {{cx, cy - 0.72f * radius}, {cx + 0.62f * radius, cy}, {cx - 0.62f * radius, cy}}, 0xFFFFFFFF);
  FillBox(c, cx - 0.24f * radius, cy - 0.05f * radius, cx + 0.24f * radius, cy + 0.66f * radius, 0xFFFFFFFF);
}
