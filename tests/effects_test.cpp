/*
 * Runs the square effects on a headless screen with painted tiles and judges them by the frames
 * presented, the virtual time spent and the pixels left behind. The fixture paints each tile a
 * known colour, fills column 3 with skeletons and turns the screen red, so a pixel that is still
 * red was never drawn. Frame and time counters run on through a test, so each check compares them
 * with a value taken just before the effect.
 */
#include "play/effects.h"

#include <functional>
#include <string>
#include <vector>

#include "pixel_probe.h"
#include "platform/headless/headless.h"
#include "rules/catalogue.h"
#include "rules/game_state.h"
#include "rules/tile_numbers.h"
#include "scenarios/tables.h"
#include "test_support.h"
#include "ui/play_state.h"
#include "view/screen.h"

namespace {

constexpr uint32_t kGround = 0xFF103010;        // Tiles::DungeonFloor
constexpr uint32_t kSkeletonMark = 0xFFC0C0B0;  // Tiles::Skeleton
constexpr uint32_t kEmptyMark = 0xFF202020;     // Tiles::Empty
constexpr uint32_t kOverlay = 0xFFFF8000;       // Tiles::Bomb

class EffectsTest : public PaintedTilesTest<> {
 protected:
  void SetUp() override {
    PaintedTilesTest::SetUp();
    PaintTile(Tiles::DungeonFloor, kGround);
    // A mark colours the middle of a tile and leaves its corner to the ground, so a corner pixel
    // and SquareMiddle tell the two layers apart.
    PaintMark(Tiles::Skeleton, kSkeletonMark);
    PaintMark(Tiles::Empty, kEmptyMark);
    PaintTile(Tiles::Bomb, kOverlay);
    game.columns[3].location = Loc::Easy;
    for (int r = 0; r < kBoardRows; ++r) game.columns[3].squares[r] = Enc::Skeleton;
    FillScreen(kRed);
  }
};

struct EffectCase {
  const char* name;
  std::function<void()> run;
  int frames;    // steps presented
  int normalMs;  // total pause at normal speed
};

TEST_F(EffectsTest, EveryEffectDrawsAllItsStepsWithItsPauses) {
  // Most effects pause after each frame, but blink and highlight do not pause after the last: 3
  // blinks make 6 frames and 5 pauses of 50 ms.
  const EffectCase cases[] = {
      {"reveal", [] { RevealSquare(3, 6, 30); }, 31, 31 * 30},
      {"vanish", [] { VanishSquare(3, 6); }, 31, 31 * 10},
      {"flash", [] { FlashSquare(3, 6, 76, 128, 200); }, 1, 200},
      {"blink", [] { BlinkSquare(3, 6, 7, 3, 50); }, 6, 5 * 50},
      {"shrink", [] { ShrinkSquare(3, 6, 93); }, 17, 17 * 40},
      {"highlight", [] { HighlightSquare(3, 6, 25); }, 9, 8 * 25},
  };
  // Speed 2 gives the pauses as passed in; speed 6 drops them all but must present as many frames.
  for (int speed : {2, 6}) {
    prefs.gameSpeed = speed;
    for (const EffectCase& c : cases) {
      int presents = PresentCount();
      uint64_t start = VirtualMs();
      c.run();
      EXPECT_EQ(PresentCount() - presents, c.frames) << c.name << " at speed " << speed;
      EXPECT_EQ(VirtualMs() - start, speed == 6 ? 0u : static_cast<uint64_t>(c.normalMs))
          << c.name << " at speed " << speed;
    }
  }
}

TEST_F(EffectsTest, ACloseRequestCutsEveryPauseShortAndTheEffectStillEndsWhole) {
  prefs.gameSpeed = 0;
  uint64_t start = VirtualMs();
  QueueKey("a");  // typed before the close: it stays for the loop that reads keys
  QueueKeyAt(start + 100, kKeyClose);
  int presents = PresentCount();
  RevealSquare(3, 6, 30);
  // The first step runs to 90 ms, the second is cut at 100, and the other 29 take no time.
  EXPECT_EQ(VirtualMs() - start, 100u) << "31 steps of 90 ms each, all but the first cut short";
  EXPECT_EQ(PresentCount() - presents, 31);
  EXPECT_EQ(SquareMiddle(3, 6), kSkeletonMark);
  // The effect notices the close request without taking it, so both keys remain for a later
  // reader.
  EXPECT_EQ(QueuedKeysLeft(), 2);
}

TEST_F(EffectsTest, OneSquareDrawnPresentsThatSquareOnly) {
  PresentCanvas();  // the red screen of the set-up
  // DrawSquare presents by itself; no PresentCanvas follows it here.
  DrawSquare(3, 6);
  ASSERT_EQ(PresentedRects().size(), 1u);
  const CanvasRect& r = PresentedRects()[0];
  EXPECT_EQ(r.x, SquareX(3));
  EXPECT_EQ(r.y, SquareY(6));
  EXPECT_EQ(r.w, kTileSize);
  EXPECT_EQ(r.h, kTileSize);
}

TEST_F(EffectsTest, RevealEndsWithTheWholeSquareDrawn) {
  RevealSquare(3, 6, 30);
  EXPECT_EQ(Pixel(SquareX(3), SquareY(6)), kGround);
  EXPECT_EQ(Pixel(SquareX(3) + 31, SquareY(6) + 31), kGround);
  EXPECT_EQ(SquareMiddle(3, 6), kSkeletonMark);
  EXPECT_EQ(Pixel(SquareX(3) - 1, SquareY(6)), kRed) << "clipped to the square";
  EXPECT_EQ(Pixel(SquareX(3), SquareY(6) + 32), kRed);
}

TEST_F(EffectsTest, VanishAndShrinkLeaveTheBackground) {
  VanishSquare(3, 5);
  // The corners are inclusive, so +31 spans 32 pixels.
  EXPECT_EQ(CountColour(SquareX(3), SquareY(5), SquareX(3) + 31, SquareY(5) + 31, kGround), 32 * 32);
  // This must come before the shrink, which draws on row 6.
  EXPECT_EQ(Pixel(SquareX(3), SquareY(6)), kRed) << "the sweep stays inside its square";
  ShrinkSquare(3, 6, 93);
  EXPECT_EQ(CountColour(SquareX(3), SquareY(6), SquareX(3) + 31, SquareY(6) + 31, kGround), 32 * 32);
}

TEST_F(EffectsTest, BlinkEndsOnTheEmptyTile) {
  BlinkSquare(3, 6, 7, 2, 50);
  EXPECT_EQ(SquareMiddle(3, 6), kEmptyMark);
  EXPECT_EQ(Pixel(SquareX(3), SquareY(6)), kGround);
}

TEST_F(EffectsTest, HighlightEndsWithTheSquareRedrawn) {
  HighlightSquare(3, 6, 25);
  EXPECT_EQ(Pixel(SquareX(3), SquareY(6)), kGround);
  EXPECT_EQ(SquareMiddle(3, 6), kSkeletonMark);
}

TEST_F(EffectsTest, HighlightBelowAVisibleEyeShowsNothingAtAll) {
  // The eye on row 2 hides row 6, so a highlight there would give away a hidden square.
  game.columns[3].squares[2] = Enc::HypnoEye;
  int presents = PresentCount();
  uint64_t start = VirtualMs();
  HighlightSquare(3, 6, 25);
  EXPECT_EQ(PresentCount(), presents);
  EXPECT_EQ(VirtualMs(), start);
  EXPECT_EQ(Pixel(SquareX(3), SquareY(6)), kRed);
}

TEST_F(EffectsTest, FlashWithoutAlphaDrawsTheTileTransparent) {
  DrawSquare(3, 6);
  FlashSquare(3, 6, 7, -1, 0);
  EXPECT_EQ(SquareMiddle(3, 6), kOverlay);
  // Restores the ground under the second flash; blending the overlay onto itself could not show a
  // mixed colour.
  DrawSquare(3, 6);
  FlashSquare(3, 6, 7, 128, 0);
  uint32_t blended = Pixel(SquareX(3), SquareY(6));
  EXPECT_NE(blended, kOverlay);
  EXPECT_NE(blended, kGround);
}

}  // namespace
