#include "recipes.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "emoji.h"
#include "glyphs.h"
#include "shapes.h"
#include "sprite.h"

void PaintGoldPile(Raster& c, float cx, float cy, float s) {
  PlaceGlyph(c, kCoin, cx + 0.17f * s, cy - 0.14f * s, 0.66f * s);
  PlaceGlyph(c, kCoin, cx - 0.12f * s, cy + 0.12f * s, 0.72f * s, 3);
}

void PaintTorch(Raster& c, float cx, float cy, float s) {
  // The handle ends inside the picture's frame, as every stat's does: in the
  // stats column the tile below starts at the next pixel row.
  StrokeLine(c, cx + 0.15f * s, cy + 0.4f * s, cx - 0.01f * s, cy - 0.02f * s, 0.17f * s, 0xFF3A2410);
  StrokeLine(c, cx + 0.15f * s, cy + 0.4f * s, cx - 0.01f * s, cy - 0.02f * s, 0.11f * s, 0xFF8B5A2B);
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
  // Unlit floor, not a creature or a hole: a bank of black smoke over most
  // of the square, billowing at its edges, so that a light to push it back
  // comes to mind. It keeps the outline of every picture: thinned out into
  // the floor, its ragged edge read as spikes, teeth or a bat.
  constexpr float kBillows[][3] = {{0.0f, 0.02f, 0.36f},    {-0.3f, -0.16f, 0.2f},  {0.26f, -0.18f, 0.21f},
                                   {-0.04f, -0.27f, 0.22f}, {-0.36f, 0.12f, 0.16f}, {0.38f, 0.08f, 0.15f},
                                   {-0.22f, 0.3f, 0.18f},   {0.33f, 0.3f, 0.14f},   {0.1f, 0.32f, 0.19f}};
  Rgba murk = FromArgb(0xFF08080A), rim = FromArgb(0xFFC8C6D2);
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      float px = (x + 0.5f - cx) / s, py = (y + 0.5f - cy) / s;
      // Later billows lie over earlier ones; each shows a bright rim on its
      // upper side, which gives the smoke its roundness: a flat black shape
      // reads as a splat or a hole.
      float inside = -1.0f;
      Rgba col = murk;
      for (const auto& b : kBillows) {
        float dx = px - b[0], dy = py - b[1], d = b[2] - std::hypot(dx, dy);
        inside = std::max(inside, d);
        if (d < 0.0f) continue;
        float lit = std::clamp(1.6f - d / 0.1f, 0.0f, 1.0f) * std::clamp(0.3f - dy / b[2] * 1.4f, 0.0f, 1.0f);
        col = Mix(murk, rim, lit);
      }
      float alpha = std::clamp(inside / 0.06f + 0.5f, 0.0f, 1.0f);
      if (alpha <= 0.0f) continue;
      BlendOver(At(c, x, y), {col.r * alpha, col.g * alpha, col.b * alpha, alpha});
    }
}

namespace {

// The yellow of the emoji people's faces, and dark wool.
constexpr uint32_t kSkin = 0xFFFFC83D;
constexpr uint32_t kWool = 0xFF2C2C34;

// The upper half of an ellipse, as a polygon from its left end to its right.
std::vector<Point> Dome(float cx, float cy, float rx, float ry) {
  std::vector<Point> points;
  for (int i = 0; i <= 24; ++i) {
    float a = 3.14159265f * (1.0f + i / 24.0f);
    points.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  return points;
}

// A burglar from the chest up, as every robber is drawn: a mask over the
// face and a jersey striped in black and the given colour. The plain kind
// wears a knitted cap and a black mask across the eyes, his face in the
// emoji people's yellow so he stands with them; the hooded kind hides all
// but his eyes in a black balaclava.
void PaintBurglar(Raster& c, float cx, float cy, float s, bool hooded, uint32_t stripe) {
  auto X = [&](float u) { return cx + u * s; };
  auto Y = [&](float v) { return cy + v * s; };
  // Jersey: the shoulders, striped across.
  FillRoundBox(c, X(-0.42f), Y(0.16f), X(0.42f), Y(0.62f), 0.16f * s, kOutline);
  FillRoundBox(c, X(-0.39f), Y(0.19f), X(0.39f), Y(0.62f), 0.14f * s, stripe);
  for (float v = 0.25f; v < 0.6f; v += 0.13f) FillBox(c, X(-0.4f), Y(v), X(0.4f), Y(v + 0.065f), 0xFF202028);
  float eyeX = 0.12f, eyeW = 0.085f;
  if (hooded) {
    FillEllipse(c, X(0.0f), Y(-0.1f), 0.29f * s, 0.31f * s, kOutline);
    FillEllipse(c, X(0.0f), Y(-0.1f), 0.26f * s, 0.28f * s, kWool);
    FillRoundBox(c, X(-0.2f), Y(-0.1f), X(0.2f), Y(0.02f), 0.05f * s, kSkin);  // the eye hole
    eyeX = 0.1f, eyeW = 0.075f;
  } else {
    FillEllipse(c, X(0.0f), Y(-0.08f), 0.28f * s, 0.29f * s, kOutline);
    FillEllipse(c, X(0.0f), Y(-0.08f), 0.25f * s, 0.26f * s, kSkin);
    FillEllipse(c, X(0.0f), Y(0.1f), 0.13f * s, 0.06f * s, 0xFFE8A82A);  // chin's shade
    // The cap's dome and rolled brim sit high enough to leave a band of
    // forehead between it and the mask.
    FillPolygon(c, Dome(X(0.0f), Y(-0.22f), 0.26f * s, 0.22f * s), kWool);
    FillRoundBox(c, X(-0.27f), Y(-0.27f), X(0.27f), Y(-0.18f), 0.04f * s, 0xFF484854);
    FillRoundBox(c, X(-0.32f), Y(-0.11f), X(0.32f), Y(0.03f), 0.05f * s, kOutline);  // the mask
    StrokeLine(c, X(-0.07f), Y(0.09f), X(0.08f), Y(0.08f), 0.035f * s, 0xFF6A3A12);  // a sly mouth
  }
  for (float side : {-1.0f, 1.0f}) {
    FillEllipse(c, X(side * eyeX), Y(-0.04f), eyeW * s, 0.05f * s, 0xFFFFFFFF);
    FillEllipse(c, X(side * eyeX + 0.02f), Y(-0.035f), 0.035f * s, 0.04f * s, kOutline);
  }
}

// The loot a thief carries off: a money bag clutched against the body, so
// it reads as his.
void PaintLoot(Raster& c, float bx, float by, float size) { PlaceGlyph(c, kMoneyBag, bx, by, size, 3); }

}  // namespace

void PaintThief(Raster& c, float cx, float cy, float s) {
  PaintBurglar(c, cx - 0.08f * s, cy - 0.04f * s, 0.92f * s, false, 0xFFF0F0F4);
  PaintLoot(c, cx + 0.28f * s, cy + 0.26f * s, 0.44f * s);
}

void PaintMasterThief(Raster& c, float cx, float cy, float s) {
  // The Thief's own kind with the same loot, held on the same side (on the
  // other, readers lost it to the next square), but menacing: his face
  // hidden but for the eyes, his stripes red. No blade or crown: at tile
  // size those make a knight or a king of him.
  PaintBurglar(c, cx - 0.1f * s, cy - 0.06f * s, 0.9f * s, true, 0xFFD8202E);
  PaintLoot(c, cx + 0.26f * s, cy + 0.22f * s, 0.52f * s);  // bigger: on his dark figure a small bag goes unseen
}

void PaintOozingFilth(Raster& c, float cx, float cy, float s) {
  Raster ooze = EmojiGlyph(kMeltingFace);
  ShiftHue(ooze, 55.0f, 1.0f, 0.85f);
  Place(c, ooze, cx, cy, s);
}

namespace {

constexpr uint32_t kBone = 0xFFDDE3E8;

// A bone from (x0, y0) to (x1, y1), w thick, all in units of the picture's
// size s from its centre.
auto BonePainter(Raster& c, float cx, float cy, float s) {
  return [&c, cx, cy, s](float x0, float y0, float x1, float y1, float w) {
    StrokeLine(c, cx + x0 * s, cy + y0 * s, cx + x1 * s, cy + y1 * s, w * s, kBone);
  };
}

// A plain gold crown of five points: the emoji's velvet cap turns into a
// dark blot at tile size. Set apart by a dark halo so it stands out on any
// ground.
void PaintCrown(Raster& c, float cx, float top, float w) {
  float h = 0.62f * w, band = 0.3f * h;
  Raster crown = MakeRaster(static_cast<int>(std::ceil(w)), static_cast<int>(std::ceil(h)));
  std::vector<Point> outline = {{0, h}};
  constexpr float kTipDrop[5] = {0.2f, 0.1f, 0.0f, 0.1f, 0.2f};  // the middle point stands tallest
  for (int i = 0; i < 5; ++i) {
    if (i > 0) outline.push_back({(i - 0.5f) * w / 4, h - band});
    outline.push_back({i * w / 4, kTipDrop[i] * h});
  }
  outline.push_back({w, h});
  FillPolygon(crown, outline, 0xFFFFC81E);
  FillBox(crown, 0, h - band, w, h, 0xFFE0A010);
  FillBox(crown, 0, h - band, w, h - band + 0.08f * h, 0xFFFFE680);
  FillEllipse(crown, w / 2, h - band / 2, 0.07f * w, 0.07f * w, 0xFFD0202A);
  for (float side : {-1.0f, 1.0f})
    FillEllipse(crown, w / 2 + side * 0.3f * w, h - band / 2, 0.05f * w, 0.05f * w, 0xFF2A70D8);
  Place(c, crown, cx, top + h / 2, w, 4);
}

}  // namespace

void PaintSkeleton(Raster& c, float cx, float cy, float s) {
  // A whole walking skeleton with a raised sword: a creature that fights,
  // under the same skull as its crowned king.
  auto bone = BonePainter(c, cx, cy, s);
  PlaceGlyph(c, kDagger, cx + 0.3f * s, cy - 0.2f * s, 0.5f * s);
  bone(-0.06f, -0.12f, -0.06f, 0.16f, 0.065f);  // spine
  for (float y : {-0.05f, 0.03f, 0.11f}) {
    bone(-0.2f, y + 0.02f, -0.06f, y - 0.02f, 0.05f);
    bone(0.08f, y + 0.02f, -0.06f, y - 0.02f, 0.05f);
  }
  FillEllipse(c, cx - 0.06f * s, cy + 0.19f * s, 0.12f * s, 0.055f * s, kBone);  // hips
  bone(-0.12f, 0.2f, -0.17f, 0.34f, 0.06f);
  bone(-0.17f, 0.34f, -0.2f, 0.47f, 0.06f);
  bone(-0.2f, 0.47f, -0.29f, 0.48f, 0.05f);
  bone(0.0f, 0.2f, 0.05f, 0.34f, 0.06f);
  bone(0.05f, 0.34f, 0.08f, 0.47f, 0.06f);
  bone(0.08f, 0.47f, 0.17f, 0.48f, 0.05f);
  bone(-0.2f, -0.08f, -0.3f, 0.06f, 0.055f);  // the left arm hangs
  bone(-0.3f, 0.06f, -0.33f, 0.2f, 0.055f);
  bone(0.08f, -0.08f, 0.2f, 0.0f, 0.055f);  // the right arm raises the sword
  bone(0.2f, 0.0f, 0.22f, -0.04f, 0.055f);
  PlaceGlyph(c, kSkull, cx - 0.06f * s, cy - 0.3f * s, 0.4f * s);
}

void PaintSkeletonKing(Raster& c, float cx, float cy, float s) {
  // The Skeleton's own skull and bones, but big, and crowned in bright gold.
  auto bone = BonePainter(c, cx, cy, s);
  // Shoulders and a ribcage under the skull: the whole creature, not a
  // skull lying about as a warning.
  for (float side : {-1.0f, 1.0f}) {
    bone(side * 0.06f, 0.33f, side * 0.33f, 0.37f, 0.07f);                              // collarbone
    FillEllipse(c, cx + side * 0.35f * s, cy + 0.4f * s, 0.07f * s, 0.06f * s, kBone);  // shoulder
    bone(side * 0.37f, 0.42f, side * 0.4f, 0.52f, 0.08f);                               // upper arm
  }
  FillRoundBox(c, cx - 0.22f * s, cy + 0.34f * s, cx + 0.22f * s, cy + 0.56f * s, 0.08f * s, kBone);
  for (float y : {0.41f, 0.48f})
    FillBox(c, cx - 0.18f * s, cy + y * s, cx + 0.18f * s, cy + (y + 0.025f) * s, 0xFF5A6068);
  FillBox(c, cx - 0.02f * s, cy + 0.36f * s, cx + 0.02f * s, cy + 0.56f * s, 0xFFB8C0C8);  // breastbone
  PlaceGlyph(c, kSkull, cx, cy + 0.08f * s, 0.62f * s);
  PaintCrown(c, cx, cy - 0.5f * s, 0.66f * s);
}

void PaintDoubleDoor(Raster& c, float cx, float cy, float s) {
  // A wide gate of two iron-bound leaves under a stone arch: nothing like
  // the plain single door beside it on a board.
  float top = cy - 0.47f * s, bottom = cy + 0.47f * s;
  float outer = 0.49f * s, inner = 0.38f * s, spring = top + outer;
  FillEllipse(c, cx, spring, outer, outer, 0xFF8C8F94);
  FillBox(c, cx - outer, spring, cx + outer, bottom, 0xFF8C8F94);
  for (float a : {-2.4f, -1.57f, -0.74f})  // joints between the arch stones
    StrokeLine(c, cx + inner * std::cos(a), spring + inner * std::sin(a), cx + outer * std::cos(a),
               spring + outer * std::sin(a), 0.035f * s, 0xFF4E5156);
  for (float y : {spring + 0.14f * s, spring + 0.3f * s}) {
    FillBox(c, cx - outer, y, cx - inner, y + 0.035f * s, 0xFF4E5156);
    FillBox(c, cx + inner, y, cx + outer, y + 0.035f * s, 0xFF4E5156);
  }
  FillEllipse(c, cx, spring, inner, inner, 0xFF6E4020);
  FillBox(c, cx - inner, spring, cx + inner, bottom, 0xFF6E4020);
  for (float x : {-0.28f, -0.14f, 0.14f, 0.28f})  // planks
    FillBox(c, cx + x * s - 0.012f * s, top + 0.12f * s, cx + x * s + 0.012f * s, bottom, 0xFF4A2A12);
  FillBox(c, cx - 0.025f * s, top + 0.1f * s, cx + 0.025f * s, bottom, 0xFF140C06);
  for (float y : {-0.16f, 0.28f}) {
    float half = y < 0 ? 0.36f * s : inner;
    FillBox(c, cx - half, cy + y * s, cx + half, cy + (y + 0.07f) * s, 0xFF2C2C32);
  }
  for (float side : {-1.0f, 1.0f})  // a pull bar on each leaf
    StrokeLine(c, cx + side * 0.09f * s, cy + 0.0f * s, cx + side * 0.09f * s, cy + 0.18f * s, 0.045f * s, 0xFFC8962A);
}

void PaintCave(Raster& c, float cx, float cy, float s) {
  // A round hill of rock with a wide black mouth at its foot. Not the
  // mountain glyph: its pointed peak over the dark hole reads as a hooded
  // face at tile size.
  float base = cy + 0.44f * s;
  FillPolygon(c, Dome(cx, base, 0.5f * s, 0.8f * s), 0xFF847460);
  FillPolygon(c, Dome(cx - 0.06f * s, base - 0.04f * s, 0.36f * s, 0.7f * s), 0xFF9C8C76);  // the lit flank
  constexpr float kStones[][3] = {{-0.3f, 0.0f, 0.07f},   {0.32f, -0.04f, 0.08f}, {-0.12f, -0.26f, 0.06f},
                                  {0.18f, -0.22f, 0.07f}, {0.38f, 0.26f, 0.06f},  {-0.4f, 0.3f, 0.06f}};
  for (const auto& k : kStones) FillEllipse(c, cx + k[0] * s, cy + k[1] * s, k[2] * s, 0.7f * k[2] * s, 0xFF5E5244);
  FillPolygon(c, Dome(cx, base, 0.28f * s, 0.58f * s), 0xFF3A3028);
  FillPolygon(c, Dome(cx, base, 0.23f * s, 0.52f * s), 0xFF0A0806);
  for (float x : {-0.44f, -0.34f, 0.36f, 0.45f})
    FillEllipse(c, cx + x * s, base - 0.02f * s, 0.06f * s, 0.04f * s, 0xFF4E8A2E);
}

void PaintHypnoEye(Raster& c, float cx, float cy, float s) {
  PlaceGlyph(c, kEye, cx, cy, s);
  Raster spiral = EmojiGlyph(kCyclone);
  Recolour(spiral, 0xFF1A0030, 0xFFB070FF);
  Place(c, spiral, cx - 0.03f * s, cy, 0.34f * s);
}

namespace {

// The front of a chest below its lid line, wood with bands and corner straps.
void PaintChestBody(Raster& c, float x0, float x1, float seam, float y1, uint32_t band, uint32_t bandShade) {
  float w = x1 - x0, h = y1 - seam;
  FillBox(c, x0, seam, x1, y1, 0xFF8B4A1E);
  for (float y = seam + 0.3f * h; y < y1 - 0.1f * h; y += 0.3f * h) FillBox(c, x0, y, x1, y + 0.06f * h, 0xFF5E3212);
  for (float bx : {x0 + 0.12f * w, x1 - 0.21f * w}) {
    FillBox(c, bx, seam, bx + 0.09f * w, y1, band);
    FillBox(c, bx + 0.06f * w, seam, bx + 0.09f * w, y1, bandShade);
  }
  FillBox(c, x0, seam - 0.03f * h, x1, seam + 0.08f * h, band);
}

}  // namespace

void PaintChest(Raster& c, float cx, float cy, float s) {
  // Standing open with the gold showing: free for the taking, where the
  // locked one is shut and chained.
  float w = 0.96f * s, x0 = cx - w / 2, x1 = cx + w / 2;
  float seam = cy + 0.02f * s, y1 = cy + 0.4f * s;
  // The lid, thrown back: its inside shows above the chest.
  FillPolygon(c,
              {{x0 + 0.02f * w, seam},
               {x0 + 0.1f * w, cy - 0.42f * s},
               {x1 - 0.1f * w, cy - 0.42f * s},
               {x1 - 0.02f * w, seam}},
              0xFFA8642C);
  FillPolygon(c,
              {{x0 + 0.1f * w, seam},
               {x0 + 0.16f * w, cy - 0.34f * s},
               {x1 - 0.16f * w, cy - 0.34f * s},
               {x1 - 0.1f * w, seam}},
              0xFF4A2610);
  // Gold heaped above the rim.
  constexpr float kCoins[][2] = {{-0.28f, -0.02f}, {-0.12f, -0.1f}, {0.05f, -0.14f},  {0.22f, -0.06f},
                                 {-0.2f, -0.16f},  {0.14f, -0.2f},  {-0.03f, -0.24f}, {0.3f, -0.01f}};
  for (const auto& k : kCoins) {
    FillEllipse(c, cx + k[0] * s, cy + k[1] * s + 0.02f * s, 0.1f * s, 0.07f * s, 0xFFB8861A);
    FillEllipse(c, cx + k[0] * s, cy + k[1] * s, 0.1f * s, 0.07f * s, 0xFFF2C94C);
  }
  FillEllipse(c, cx - 0.03f * s, cy - 0.25f * s, 0.04f * s, 0.025f * s, 0xFFFFF4C0);
  PaintChestBody(c, x0, x1, seam, y1, 0xFFE6B530, 0xFFB8861A);
}

void PaintLockedChest(Raster& c, float cx, float cy, float s) {
  // Shut under an iron-bound lid, chained crosswise, a big padlock in front.
  float w = 0.96f * s, h = 0.76f * s;
  float x0 = cx - w / 2, x1 = cx + w / 2, y0 = cy - h / 2, y1 = cy + h / 2;
  float seam = y0 + 0.4f * h;
  FillRoundBox(c, x0, y0, x1, seam + 0.2f * h, 0.3f * h, 0xFF7A4A26);
  FillBox(c, x0 + 0.04f * w, y0 + 0.08f * h, x1 - 0.04f * w, y0 + 0.16f * h, 0xFF946036);
  PaintChestBody(c, x0, x1, seam, y1, 0xFF6E747C, 0xFF464B52);
  // Chains along both diagonals: links alternately seen flat and edge on.
  for (int d = 0; d < 2; ++d) {
    float ax = d ? x1 - 0.04f * w : x0 + 0.04f * w, bx = d ? x0 + 0.04f * w : x1 - 0.04f * w;
    float ay = y0 + 0.12f * h, by = y1 - 0.1f * h;
    StrokeLine(c, ax, ay, bx, by, 0.1f * s, kOutline);
    for (int i = 0; i <= 6; ++i) {
      float t = i / 6.0f, x = ax + (bx - ax) * t, y = ay + (by - ay) * t;
      if (i % 2)
        FillEllipse(c, x, y, 0.045f * s, 0.03f * s, 0xFF9AA2AA);
      else
        FillRing(c, x, y, 0.022f * s, 0.06f * s, 0xFFD8DEE4);
    }
  }
  PlaceGlyph(c, kPadlock, cx, cy + 0.08f * s, 0.56f * s, 3);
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
