// Showing the 408x488 canvas in a window of any size at a whole-number scale.
#include "platform/window_scale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/canvas.h"

namespace {

TEST(WindowScaleTest, FittingScaleIsTheLargestWholeScaleThatFits) {
  struct Case {
    int width, height, scale;
  };
  const Case cases[] = {
      {2560, 1440, 2},  // 3x would be 1464 high
      {1024, 768, 1},  {1920, 1080, 2}, {1632, 1952, 4},
      {1631, 1952, 3}, {3840, 2160, 4}, {7680, 4320, 4},  // never above 4x
      {408, 488, 1},   {200, 100, 1},                     // smaller than the canvas: still 1x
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
      {10, 20, true, 0, 0},
      {12, 22, true, 0, 0},
      {13, 23, true, 1, 1},
      {10 + 3 * 408 - 1, 20 + 3 * 488 - 1, true, 407, 487},
      {9, 20, false, 0, 0},
      {10, 19, false, 0, 0},  // left and top margins
      {10 + 3 * 408, 30, false, 0, 0},
      {30, 20 + 3 * 488, false, 0, 0},  // right and bottom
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
      {1, +1, 4, 2}, {4, +1, 4, 4}, {2, +1, 2, 2}, {2, -1, 4, 1},
      {1, -1, 4, 1}, {3, 0, 4, 1},  {3, +1, 0, 1},  // nothing fits: 1x
      {4, -1, 2, 2},                                // a remembered 4x on a smaller screen
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SteppedScale(c.scale, c.step, c.most), c.result) << c.scale << " " << c.step << " " << c.most;
  }
}

// Every scale against a plain reference, pixel by pixel: inside the scaled
// rectangle each target pixel is the canvas pixel under it, and nothing
// else is touched (margins, the rest of the picture, the row padding). A
// whole window at 3x and 4x is large enough to be written past the caches;
// the other cases are written the ordinary way.
TEST(WindowScaleTest, ScaleIntoGivesEachTargetPixelTheCanvasPixelUnderIt) {
  Image canvas = MakeImage(kScreenWidth, kScreenHeight);
  for (size_t i = 0; i < canvas.pixels.size(); ++i) canvas.pixels[i] = static_cast<uint32_t>(i * 2654435761u);
  constexpr uint32_t kUntouched = 0x12345678;
  struct Case {
    int scale, left, top, width, height;  // the view and the target's size
    int padding;                          // pixels from a row's end to the next row
    CanvasRect from;
  };
  const CanvasRect whole = {0, 0, kScreenWidth, kScreenHeight};
  std::vector<Case> cases;
  for (int scale = 1; scale <= kMostScale; ++scale) {
    const int w = kScreenWidth * scale, h = kScreenHeight * scale;
    cases.push_back({scale, 0, 0, w, h, 0, whole});                           // exactly the window
    cases.push_back({scale, 5, 7, w + 11, h + 9, 13, {8, 40, 32, 24}});       // one square, in margins
    cases.push_back({scale, 5, 7, w + 11, h + 9, 13, {400, 480, 8, 8}});      // the last cell
    cases.push_back({scale, 3, 2, 3 + w - scale - 1, 2 + h - 2, 13, whole});  // cut off right and below
  }
  cases.push_back({1, 0, 0, 300, 200, 13, {200, 100, 208, 388}});  // a window smaller than the canvas
  cases.push_back({1, 0, 0, 300, 200, 13, {320, 240, 8, 8}});      // wholly outside it
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.scale << "x, from " << c.from.x << "," << c.from.y << " into " << c.width
                                      << "x" << c.height);
    const int pitch = c.width + c.padding;
    std::vector<uint32_t> pixels(static_cast<size_t>(pitch) * c.height, kUntouched);
    const PixelTarget target = {pixels.data(), pitch, c.width, c.height};
    const CanvasRect to = ScaleInto(canvas, c.from, {c.scale, c.left, c.top}, target);
    int written = 0;
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < pitch; ++x) {
        const int canvasX = x < c.width && x >= c.left ? (x - c.left) / c.scale : -1;
        const int canvasY = y >= c.top ? (y - c.top) / c.scale : -1;
        const bool inside = canvasX >= c.from.x && canvasX < c.from.x + c.from.w && canvasY >= c.from.y &&
                            canvasY < c.from.y + c.from.h;
        const size_t under = static_cast<size_t>(canvasY) * kScreenWidth + canvasX;
        const uint32_t want = inside ? canvas.pixels[under] : kUntouched;
        const uint32_t got = pixels[static_cast<size_t>(y) * pitch + x];
        if (got != want) {
          ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << got << ", not " << want;
          return;
        }
        written += inside ? 1 : 0;
      }
    }
    // The rectangle reported is the one written.
    EXPECT_EQ(to.w * to.h, written);
    if (written > 0) {
      EXPECT_EQ(to.x, c.left + c.from.x * c.scale);
      EXPECT_EQ(to.y, c.top + c.from.y * c.scale);
      EXPECT_EQ(to.w, std::min(c.from.w * c.scale, c.width - to.x));
    }
  }
}

}  // namespace
