#include "platform/window_scale.h"

#include <algorithm>
#include <array>
#include <cstring>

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

namespace {

// One function per scale, so that the compiler knows the block's width:
// the inner loop becomes a few plain stores per canvas pixel.
template <int kScale>
void WidenRow(const uint32_t* from, int count, uint32_t* to) {
  for (int x = 0; x < count; ++x, to += kScale) {
    const uint32_t pixel = from[x];
    for (int k = 0; k < kScale; ++k) to[k] = pixel;
  }
}

// `width` by `height` target pixels from `first` on, from the canvas
// rectangle whose top left canvas pixel is `source`. Each canvas row is
// widened once into a buffer of its own and copied to the rows of its
// block, so every target row is written once and none is read back.
template <int kScale>
void ScaleRows(const uint32_t* source, int canvasWidth, uint32_t* first, int pitch, int width, int height) {
  const size_t rowBytes = sizeof(uint32_t) * static_cast<size_t>(width);
  if constexpr (kScale == 1) {
    for (int row = 0; row < height; ++row, source += canvasWidth) {
      std::memcpy(first + static_cast<size_t>(row) * pitch, source, rowBytes);
    }
  } else {
    std::array<uint32_t, kScreenWidth * kScale> wide;
    // A block cut off at the right edge still comes from a whole canvas pixel.
    const int count = std::min((width + kScale - 1) / kScale, kScreenWidth);
    for (int row = 0; row < height; row += kScale, source += canvasWidth) {
      WidenRow<kScale>(source, count, wide.data());
      for (int copy = 0; copy < kScale && row + copy < height; ++copy) {
        std::memcpy(first + static_cast<size_t>(row + copy) * pitch, wide.data(), rowBytes);
      }
    }
  }
}

}  // namespace

CanvasRect ScaleInto(const Image& canvas, const CanvasRect& from, const ScaledView& view, const PixelTarget& target) {
  const int scale = view.scale;
  const CanvasRect to = {view.left + from.x * scale, view.top + from.y * scale,
                         std::max(0, std::min(from.w * scale, target.width - (view.left + from.x * scale))),
                         std::max(0, std::min(from.h * scale, target.height - (view.top + from.y * scale)))};
  if (to.w == 0 || to.h == 0) return to;
  const uint32_t* source = canvas.pixels.data() + static_cast<size_t>(from.y) * canvas.width + from.x;
  uint32_t* first = target.pixels + static_cast<size_t>(to.y) * target.pitch + to.x;
  static_assert(kMostScale == 4, "one ScaleRows for every scale");
  switch (scale) {
    case 1: ScaleRows<1>(source, canvas.width, first, target.pitch, to.w, to.h); break;
    case 2: ScaleRows<2>(source, canvas.width, first, target.pitch, to.w, to.h); break;
    case 3: ScaleRows<3>(source, canvas.width, first, target.pitch, to.w, to.h); break;
    case 4: ScaleRows<4>(source, canvas.width, first, target.pitch, to.w, to.h); break;
    default: return {to.x, to.y, 0, 0};
  }
  return to;
}
