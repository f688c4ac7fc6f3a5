// Filled shapes on a Raster, sampled at pixel centres. Pictures are painted
// at four times their size, so the reduction to tile size anti-aliases them.
#pragma once

#include <cstdint>
#include <vector>

#include "raster.h"

struct Point {
  float x, y;
};

void FillBox(Raster& r, float x0, float y0, float x1, float y1, uint32_t argb);
void FillEllipse(Raster& r, float cx, float cy, float rx, float ry, uint32_t argb);
void FillRing(Raster& r, float cx, float cy, float inner, float outer, uint32_t argb);
void FillRoundBox(Raster& r, float x0, float y0, float x1, float y1, float radius, uint32_t argb);
void FillPolygon(Raster& r, const std::vector<Point>& points, uint32_t argb);
// A line of the given width with round ends.
void StrokeLine(Raster& r, float x0, float y0, float x1, float y1, float width, uint32_t argb);
// Vertical gradient fill of a box, top colour to bottom colour.
void FillGradient(Raster& r, float x0, float y0, float x1, float y1, uint32_t top, uint32_t bottom);
