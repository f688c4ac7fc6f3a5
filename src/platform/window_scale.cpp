#include "platform/window_scale.h"

#include <algorithm>

#include "platform/canvas.h"

int FittingScale(int width, int height) {
  for (int scale = kMostScale; scale > 1; --scale) {
    if (kScreenWidth * scale <= width && kScreenHeight * scale <= height) return scale;
  }
  return 1;
}

ScaledView CentredView(int width, int height, int most) {
  ScaledView view;
  view.scale = std::clamp(FittingScale(width, height), 1, std::max(1, most));
  view.left = std::max(0, (width - kScreenWidth * view.scale) / 2);
  view.top = std::max(0, (height - kScreenHeight * view.scale) / 2);
  return view;
}

bool WindowToCanvas(const ScaledView& view, int x, int y, int& canvasX, int& canvasY) {
  const int dx = x - view.left;
  const int dy = y - view.top;
  // Checked before dividing: -1 / 2 would round to the canvas's column 0.
  if (dx < 0 || dy < 0 || dx >= kScreenWidth * view.scale || dy >= kScreenHeight * view.scale) return false;
  canvasX = dx / view.scale;
  canvasY = dy / view.scale;
  return true;
}

int SteppedScale(int scale, int step, int most) {
  most = std::clamp(most, 1, kMostScale);
  if (step == 0) return 1;
  return std::clamp(scale + step, 1, most);
}
