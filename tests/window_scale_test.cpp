// Showing the 408x488 canvas in a window of any size at a whole-number scale.
#include <gtest/gtest.h>

#include "platform/window_scale.h"

namespace {

TEST(WindowScaleTest, FittingScaleIsTheLargestWholeScaleThatFits) {
  struct Case {
    int width, height, scale;
  };
  const Case cases[] = {
      {2560, 1440, 2},  // 3x would be 1464 high
      {1024, 768, 1},   {1920, 1080, 2}, {1632, 1952, 4}, {1631, 1952, 3}, {3840, 2160, 4},
      {7680, 4320, 4},  // never above 4x
      {408, 488, 1},    {200, 100, 1},   // smaller than the canvas: still 1x
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FittingScale(c.width, c.height), c.scale) << c.width << "x" << c.height;
  }
}

TEST(WindowScaleTest, CentredViewSitsInTheMiddleAtTheLargestScale) {
  const ScaledView exact = CentredView(816, 976);
  EXPECT_EQ(exact.scale, 2);
  EXPECT_EQ(exact.left, 0);
  EXPECT_EQ(exact.top, 0);
  const ScaledView wide = CentredView(1000, 1100);
  EXPECT_EQ(wide.scale, 2);
  EXPECT_EQ(wide.left, (1000 - 816) / 2);
  EXPECT_EQ(wide.top, (1100 - 976) / 2);
  const ScaledView kept = CentredView(2560, 1440, 1);  // at most 1x
  EXPECT_EQ(kept.scale, 1);
  EXPECT_EQ(kept.left, (2560 - 408) / 2);
  const ScaledView small = CentredView(300, 300);  // cut off, not moved off the window
  EXPECT_EQ(small.left, 0);
  EXPECT_EQ(small.top, 0);
}

TEST(WindowScaleTest, WindowPositionsMapBackToCanvasPixelsAndMarginsHitNothing) {
  const ScaledView view = {3, 10, 20};
  struct Case {
    int x, y;
    bool inside;
    int canvasX, canvasY;
  };
  const Case cases[] = {
      {10, 20, true, 0, 0},          {12, 22, true, 0, 0},  {13, 23, true, 1, 1},
      {10 + 3 * 408 - 1, 20 + 3 * 488 - 1, true, 407, 487},
      {9, 20, false, 0, 0},          {10, 19, false, 0, 0},  // left and top margins
      {10 + 3 * 408, 30, false, 0, 0}, {30, 20 + 3 * 488, false, 0, 0},  // right and bottom
      {-1, -1, false, 0, 0},
  };
  for (const Case& c : cases) {
    int x = -7, y = -7;
    EXPECT_EQ(WindowToCanvas(view, c.x, c.y, x, y), c.inside) << c.x << "," << c.y;
    if (c.inside) {
      EXPECT_EQ(x, c.canvasX);
      EXPECT_EQ(y, c.canvasY);
    }
  }
}

TEST(WindowScaleTest, SteppedScaleStaysWithinOneAndWhatFits) {
  struct Case {
    int scale, step, most, result;
  };
  const Case cases[] = {
      {1, +1, 4, 2}, {4, +1, 4, 4}, {2, +1, 2, 2}, {2, -1, 4, 1}, {1, -1, 4, 1},
      {3, 0, 4, 1},  {3, +1, 0, 1},  // nothing fits: 1x
      {4, -1, 2, 2},                 // a remembered 4x on a smaller screen
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SteppedScale(c.scale, c.step, c.most), c.result) << c.scale << " " << c.step << " " << c.most;
  }
}

}  // namespace
