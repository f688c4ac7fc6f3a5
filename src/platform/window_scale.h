// The arithmetic of showing the 408x488 canvas in a window of any size at a
// whole-number scale: which scale fits, where the picture sits, which
// canvas pixel lies under a window position, and the scaled pixels
// themselves. No SDL here, so tests can check it.
#pragma once

#include <cstdint>

struct CanvasRect;
struct Image;

constexpr int kMostScale = 4;

// The largest scale, 1 to kMostScale, whose picture fits width x height;
// 1 when not even the canvas itself fits.
int FittingScale(int width, int height);

// The canvas at `scale`, its top left corner at (left, top) in the window.
struct ScaledView {
  int scale = 1;
  int left = 0;
  int top = 0;
};

// The largest fitting scale (at most `most`), centred in the window. A
// window smaller than the canvas shows it from its top left corner.
ScaledView CentredView(int width, int height, int most = kMostScale);

// The canvas pixel under window position (x, y); false in the margins.
bool WindowToCanvas(const ScaledView& view, int x, int y, int& canvasX, int& canvasY);

// One step up or down (or back to 1 for a step of 0), kept within 1 and
// `most`; `most` below 1 counts as 1.
int SteppedScale(int scale, int step, int most);

// 32-bit pixels to scale into, such as a window's surface: `pitch` pixels
// from the start of one row to the next.
struct PixelTarget {
  uint32_t* pixels = nullptr;
  int pitch = 0;
  int width = 0;
  int height = 0;
};

// Copies canvas rectangle `from` (within the canvas) into `target` as
// `view` shows it, each canvas pixel a view.scale by view.scale block,
// cut off at the target's edges. Returns the target rectangle written
// (empty when nothing of it lies inside).
CanvasRect ScaleInto(const Image& canvas, const CanvasRect& from, const ScaledView& view, const PixelTarget& target);
