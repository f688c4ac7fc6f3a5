/*
 * Paints filled shapes onto a raster by testing pixel centres, with no edge smoothing of its own.
 * The shape functions turn their colour into Rgba once, then blend it over each pixel that passes
 * their test, so the order of calls decides what lies on top. All but the polygon fill walk their
 * bounding box through ForBox; the polygon fill works row by row from edge crossings. Both ways
 * clip to the raster, so shapes may hang over its border.
 */
#include "shapes.h"

#include <algorithm>
#include <cmath>

// Calls paint(x, y) for every pixel of r whose centre lies in the box.
template <typename Paint>
static void ForBox(Raster& r, float x0, float y0, float x1, float y1, Paint paint) {
  // Bounds round outward, so pixels whose centres lie just outside the box are visited too; each
  // painter must still make its own exact test.
  int ix0 = std::max(0, static_cast<int>(std::floor(x0))), iy0 = std::max(0, static_cast<int>(std::floor(y0)));
  int ix1 = std::min(r.width - 1, static_cast<int>(std::ceil(x1))),
      iy1 = std::min(r.height - 1, static_cast<int>(std::ceil(y1)));
  for (int y = iy0; y <= iy1; ++y)
    for (int x = ix0; x <= ix1; ++x) paint(x, y, x + 0.5f, y + 0.5f);
}

void FillBox(Raster& r, float x0, float y0, float x1, float y1, uint32_t argb) {
  Rgba c = FromArgb(argb);
  ForBox(r, x0, y0, x1, y1, [&](int x, int y, float px, float py) {
    // Half-open, so boxes sharing an edge never blend the same pixel twice.
    if (px >= x0 && px < x1 && py >= y0 && py < y1) BlendOver(At(r, x, y), c);
  });
}

void FillEllipse(Raster& r, float cx, float cy, float rx, float ry, uint32_t argb) {
  Rgba c = FromArgb(argb);
  ForBox(r, cx - rx, cy - ry, cx + rx, cy + ry, [&](int x, int y, float px, float py) {
    float dx = (px - cx) / rx, dy = (py - cy) / ry;
    if (dx * dx + dy * dy <= 1.0f) BlendOver(At(r, x, y), c);
  });
}

void FillRing(Raster& r, float cx, float cy, float inner, float outer, uint32_t argb) {
  Rgba c = FromArgb(argb);
  ForBox(r, cx - outer, cy - outer, cx + outer, cy + outer, [&](int x, int y, float px, float py) {
    float d = std::hypot(px - cx, py - cy);
    if (d <= outer && d >= inner) BlendOver(At(r, x, y), c);
  });
}

void FillRoundBox(Raster& r, float x0, float y0, float x1, float y1, float radius, uint32_t argb) {
  Rgba c = FromArgb(argb);
  ForBox(r, x0, y0, x1, y1, [&](int x, int y, float px, float py) {
    if (px < x0 || px >= x1 || py < y0 || py >= y1) return;
    // Distance beyond the inner box, zero between the corners. With x0 = 0 and radius 4, px = 0.5
    // gives 3.5; the same in y gives 24.5 > 16, so the corner pixel stays unpainted.
    float qx = std::max({x0 + radius - px, px - (x1 - radius), 0.0f});
    float qy = std::max({y0 + radius - py, py - (y1 - radius), 0.0f});
    if (qx * qx + qy * qy <= radius * radius) BlendOver(At(r, x, y), c);
  });
}

void FillPolygon(Raster& r, const std::vector<Point>& points, uint32_t argb) {
  if (points.size() < 3) return;
  Rgba c = FromArgb(argb);
  float y0 = points[0].y, y1 = points[0].y;
  for (const Point& p : points) y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  int iy0 = std::max(0, static_cast<int>(std::floor(y0))),
      iy1 = std::min(r.height - 1, static_cast<int>(std::ceil(y1)));
  std::vector<float> crossings;
  for (int y = iy0; y <= iy1; ++y) {
    float py = y + 0.5f;
    crossings.clear();
    for (size_t i = 0; i < points.size(); ++i) {
      const Point& a = points[i];
      const Point& b = points[(i + 1) % points.size()];
      // Counting an end on the row as above it makes a shared vertex count once and skips level
      // edges, which would divide by zero.
      if ((a.y <= py) != (b.y <= py)) crossings.push_back(a.x + (py - a.y) / (b.y - a.y) * (b.x - a.x));
    }
    std::sort(crossings.begin(), crossings.end());
    // Even-odd filling: the sorted crossings pair up as entry and exit.
    for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // First centre at or right of the crossing: 2.3 gives pixel 2, centre 2.5.
      int xa = std::max(0, static_cast<int>(std::ceil(crossings[i] - 0.5f)));
      int xb = std::min(r.width - 1, static_cast<int>(std::floor(crossings[i + 1] - 0.5f)));
      for (int x = xa; x <= xb; ++x) BlendOver(At(r, x, y), c);
    }
  }
}

void StrokeLine(Raster& r, float x0, float y0, float x1, float y1, float width, uint32_t argb) {
  Rgba c = FromArgb(argb);
  float h = width / 2, dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
  ForBox(r, std::min(x0, x1) - h, std::min(y0, y1) - h, std::max(x0, x1) + h, std::max(y0, y1) + h,
         [&](int x, int y, float px, float py) {
           // Clamping to the nearest point of the segment makes the round ends; a zero-length line
           // becomes a dot.
           float t = len2 > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / len2, 0.0f, 1.0f) : 0.0f;
           float ex = px - (x0 + t * dx), ey = py - (y0 + t * dy);
           if (ex * ex + ey * ey <= h * h) BlendOver(At(r, x, y), c);
         });
}

void FillGradient(Raster& r, float x0, float y0, float x1, float y1, uint32_t top, uint32_t bottom) {
  Rgba a = FromArgb(top), b = FromArgb(bottom);
  ForBox(r, x0, y0, x1, y1, [&](int x, int y, float px, float py) {
    if (px < x0 || px >= x1 || py < y0 || py >= y1) return;
    // The floor of 1 keeps very flat boxes from dividing by a tiny height.
    BlendOver(At(r, x, y), Mix(a, b, (py - y0) / std::max(1.0f, y1 - y0)));
  });
}
