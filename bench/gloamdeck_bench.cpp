// What a player or a designer waits for: whole scenarios played by the
// autoplayer, one autoplayer turn, one full play-screen redraw. Headless, at
// the fastest game speed, with switches 0 to 4 on. Run from the build folder
// (the tiles are read from gfx/ there).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "autoplayer/autoplayer.h"
#include "platform/headless/headless.h"
#include "play/board_view.h"
#include "play/main_loop.h"
#include "play/presentation.h"
#include "rules/feedback.h"
#include "rules/game_state.h"
#include "rules/prefs.h"
#include "rules/random.h"
#include "scenarios/campaign.h"
#include "scenarios/tables.h"
#include "view/screen.h"

namespace {

constexpr uint32_t kSwitches = 31;
constexpr int32_t kMoveCap = 5000;
constexpr uint64_t kSeedCount = 16;  // the fixed seeds 1 to 16, in turn

void SetUpProgram() {
  HeadlessReset();
  ResetRunState();
  LoadTiles();
}

void StartScenario(int position, uint64_t seed) {
  SeedRandom(seed);
  prefs.chosenCampaign = -1;
  prefs.chosenScenario = position;
  prefs.autoplayFlags = kSwitches | kSwitchSkipText;
  prefs.gameSpeed = 6;
  StartNewGame();
}

// Plays up to `moves` autoplayer turns. Returns false when a turn made no
// move.
bool PlayMoves(int32_t moves) {
  for (int32_t i = 0; i < moves && !ruleState.scenarioOver; ++i) {
    if (!AutoplayerTurn().acted) return false;
  }
  return true;
}

int PositionOf(int scenarioRow) {
  for (int pos = 0; pos < kScenarioCount; ++pos)
    if (kScenarioListOrder[pos] == scenarioRow) return pos;
  return 0;
}

void BM_WholeScenario(benchmark::State& state) {
  int position = PositionOf(static_cast<int>(state.range(0)));
  uint64_t seed = 0;
  int64_t moves = 0, won = 0;
  // As gloamdeck-sim plays: nothing is drawn.
  UsePresentation(kNullPresentation);
  for (auto _ : state) {
    StartScenario(position, 1 + seed++ % kSeedCount);
    PlayMoves(kMoveCap);
    moves += game.moveCount;
    won += ruleState.scenarioOver ? 1 : 0;
  }
  state.SetLabel(kScenarioTable[state.range(0)].name);
  state.counters["scenarios/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["moves/s"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
  state.counters["won"] = benchmark::Counter(static_cast<double>(won) / state.iterations());
  UsePlayScreen();
}
BENCHMARK(BM_WholeScenario)->Arg(0)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

// A Magic Portals board 120 moves in: every kind of square can be on it.
void MidGameBoard() {
  StartScenario(PositionOf(4), 5);
  PlayMoves(120);
}

void BM_AutoplayerTurn(benchmark::State& state) {
  MidGameBoard();
  for (auto _ : state) {
    RateSquares();
    benchmark::DoNotOptimize(ChooseColumn());
    benchmark::ClobberMemory();
  }
  state.SetLabel("move " + std::to_string(game.moveCount));
}
BENCHMARK(BM_AutoplayerTurn);

void BM_RedrawPlayScreen(benchmark::State& state) {
  MidGameBoard();
  for (auto _ : state) {
    RedrawPlayScreen();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RedrawPlayScreen)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  SetUpProgram();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
