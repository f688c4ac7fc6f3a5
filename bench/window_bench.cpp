// The frame path on the real SDL window at 1x: a full play-screen redraw
// with its present, the same drawing without the present, and one square
// redrawn and presented. Needs a display (run it under Xvfb, see
// bench/compare.sh) and the tiles in gfx/ beside the binary.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "play/board_view.h"
#include "play/effects.h"
#include "play/main_loop.h"
#include "platform/platform.h"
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
#include "play/play_state.h"
#include "play/screen.h"
void DropBatch() { play.lockDepth = 0; }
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

int main(int argc, char** argv) {
  ResetRunState();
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
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  CloseWindow();
  return 0;
}
