// The frame path on the real SDL window: a full play-screen redraw with its
// present, the same drawing without the present, and one square redrawn and
// presented. Needs a display (run it under Xvfb, see bench/compare.sh) and
// the tiles in gfx/ beside the binary.
// Usage: window_bench [--scale N] [benchmark flags]   (N from 1 to 4, default 1)
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/platform.h"
#include "play/board_view.h"
#include "play/effects.h"
#include "play/main_loop.h"
#include "rules/game_state.h"
#include "rules/random.h"
#include "scenarios/campaign.h"

// bench/compare.sh builds this file in an older tree too, from before the
// drawing moved to view/.
#if __has_include("view/screen.h")
#include "rules/prefs.h"
#include "view/screen.h"
void DropBatch() { ResetScreenLock(); }
#else
#include "play/screen.h"
#include "ui/play_state.h"
void DropBatch() { play.lockDepth = 0; }
#endif

// The scale whatever the display fits. An older tree that cannot force it
// asks for it as the player's choice, which needs a display that fits it;
// one older still has only 1x.
#if __has_include("platform/sdl/window_controls.h")
#include "platform/sdl/window_controls.h"
bool UseScale(int scale) {
  ForceWindowScale(scale);
  return true;
}
bool ScaleShownWhole() { return WindowFitsDisplay(); }
#elif __has_include("platform/window_scale.h")
bool UseScale(int scale) {
  SetWindowScale(scale);
  return true;
}
bool ScaleShownWhole() { return true; }
#else
bool UseScale(int scale) { return scale == 1; }
bool ScaleShownWhole() { return true; }
#endif

namespace {

// A square the player sees: one below a Hypno Eye would draw nothing.
int squareCol = 3, squareRow = 5;

void BM_FullRedrawAndPresent(benchmark::State& state) {
  for (auto _ : state) RedrawPlayScreen();
}
BENCHMARK(BM_FullRedrawAndPresent)->Unit(benchmark::kMicrosecond);

// The drawing alone: the batch is dropped instead of presented.
void BM_FullRedrawDrawingOnly(benchmark::State& state) {
  for (auto _ : state) {
    LockScreen();
    RedrawPlayScreen();
    DropBatch();
    benchmark::ClobberMemory();
  }
  RedrawPlayScreen();  // whatever the dropped batches left is shown again
}
BENCHMARK(BM_FullRedrawDrawingOnly)->Unit(benchmark::kMicrosecond);

void BM_OneSquareAndPresent(benchmark::State& state) {
  for (auto _ : state) DrawSquare(squareCol, squareRow);
}
BENCHMARK(BM_OneSquareAndPresent)->Unit(benchmark::kMicrosecond);

}  // namespace

// Takes "--scale N" out of the arguments; 0 when it is malformed.
int TakeScale(int& argc, char** argv) {
  int scale = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--scale") != 0) continue;
    scale = i + 1 < argc ? std::atoi(argv[i + 1]) : 0;
    const int taken = i + 1 < argc ? 2 : 1;
    for (int j = i; j + taken < argc; ++j) argv[j] = argv[j + taken];
    argc -= taken;
    break;
  }
  return scale >= 1 && scale <= 4 ? scale : 0;
}

int main(int argc, char** argv) {
  const int scale = TakeScale(argc, argv);
  if (scale == 0) {
    std::fprintf(stderr, "window_bench: --scale takes 1, 2, 3 or 4\n");
    return 2;
  }
  ResetRunState();
  if (!UseScale(scale)) {
    std::fprintf(stderr, "window_bench: this tree shows the window at 1x only\n");
    return 2;
  }
  if (!OpenWindow("Gloamdeck bench")) {
    std::fprintf(stderr, "window_bench: no window (is DISPLAY set?)\n");
    return 1;
  }
  LoadTiles();
  SeedRandom(5);
  prefs.chosenCampaign = -1;
  prefs.chosenScenario = 4;
  StartNewGame();
  game.moveCount = 120;  // a board in play: no start-up message
  while (IsHidden(squareCol, squareRow)) squareCol = (squareCol + 1) % kBoardColumns;
  RedrawPlayScreen();
  if (!ScaleShownWhole()) {
    std::fprintf(stderr,
                 "window_bench: the display is smaller than the window at %dx: part of it is never drawn, "
                 "and the figures flatter it\n",
                 scale);
  }
  benchmark::AddCustomContext("scale", std::to_string(scale) + "x");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  CloseWindow();
  return 0;
}
