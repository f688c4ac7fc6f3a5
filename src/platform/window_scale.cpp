#include "platform/window_scale.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

#if defined(__SSE2__)
template <bool kStream>
void Put(uint32_t* to, __m128i pixels) {
  if constexpr (kStream) {
    _mm_stream_si128(reinterpret_cast<__m128i*>(to), pixels);
  } else {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), pixels);
  }
}
#endif

// Four canvas pixels widened to 4 x kScale target pixels from `to` on, in
// registers where the processor has them. One function per scale, so the
// compiler knows the block's width.
template <int kScale, bool kStream>
void WidenFour(const uint32_t* from, uint32_t* to) {
#if defined(__SSE2__)
  const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
  if constexpr (kScale == 2) {
    Put<kStream>(to, _mm_unpacklo_epi32(p, p));
    Put<kStream>(to + 4, _mm_unpackhi_epi32(p, p));
  } else if constexpr (kScale == 3) {
    Put<kStream>(to, _mm_shuffle_epi32(p, 0x40));      // pixels 0 0 0 1
    Put<kStream>(to + 4, _mm_shuffle_epi32(p, 0xA5));  // 1 1 2 2
    Put<kStream>(to + 8, _mm_shuffle_epi32(p, 0xFE));  // 2 3 3 3
  } else {
    Put<kStream>(to, _mm_shuffle_epi32(p, 0x00));
    Put<kStream>(to + 4, _mm_shuffle_epi32(p, 0x55));
    Put<kStream>(to + 8, _mm_shuffle_epi32(p, 0xAA));
    Put<kStream>(to + 12, _mm_shuffle_epi32(p, 0xFF));
  }
#else
  for (int i = 0; i < 4 * kScale; ++i) to[i] = from[i / kScale];
#endif
}

// `width` by `height` target pixels from `first` on, from the canvas
// rectangle whose top left canvas pixel is `source`. Each target row is
// written once, straight from its canvas row, and none is read back.
template <int kScale, bool kStream>
void WidenRows(const uint32_t* source, int canvasWidth, uint32_t* first, int pitch, int width, int height) {
  constexpr int kGroup = 4 * kScale;  // the target pixels of four canvas pixels
  const int groups = width / kGroup;
  for (int row = 0; row < height; ++row) {
    const uint32_t* from = source + static_cast<size_t>(row / kScale) * canvasWidth;
    uint32_t* to = first + static_cast<size_t>(row) * pitch;
    for (int g = 0; g < groups; ++g) WidenFour<kScale, kStream>(from + 4 * g, to + kGroup * g);
    // What is left of a rectangle cut off at the target's edge.
    for (int x = kGroup * groups; x < width; ++x) to[x] = from[x / kScale];
  }
#if defined(__SSE2__)
  if constexpr (kStream) _mm_sfence();  // in memory before the X server reads them
#endif
}

// Whether to write the pixels past the caches. A picture larger than they
// keep is pushed out of them before the X server reads it, and written the
// ordinary way each of its lines would first be read in for nothing (at 4x
// that doubled the cost of a whole-window present). Streaming takes whole
// 16-byte stores lined up on every row.
bool Streams(const uint32_t* first, int pitch, int width, int height) {
#if defined(__SSE2__)
  constexpr bool kCanStream = true;
#else
  constexpr bool kCanStream = false;
#endif
  constexpr size_t kStreamAbove = 4 << 20;
  return kCanStream && sizeof(uint32_t) * width * height > kStreamAbove &&
         reinterpret_cast<uintptr_t>(first) % 16 == 0 && pitch % 4 == 0;
}

template <int kScale>
void ScaleRows(const uint32_t* source, int canvasWidth, uint32_t* first, int pitch, int width, int height) {
  if constexpr (kScale == 1) {
    for (int row = 0; row < height; ++row, source += canvasWidth) {
      std::memcpy(first + static_cast<size_t>(row) * pitch, source, sizeof(uint32_t) * static_cast<size_t>(width));
    }
  } else if (Streams(first, pitch, width, height)) {
    WidenRows<kScale, true>(source, canvasWidth, first, pitch, width, height);
  } else {
    WidenRows<kScale, false>(source, canvasWidth, first, pitch, width, height);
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
