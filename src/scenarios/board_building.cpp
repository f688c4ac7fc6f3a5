#include "scenarios/board_building.h"

#include "rules/columns.h"
#include "rules/game_state.h"
#include "rules/random.h"
#include "scenarios/tables.h"

namespace {
thread_local int32_t boardsBuilt = 0;  // per thread, as the game record is
}  // namespace

int32_t BoardsBuilt() { return boardsBuilt; }

void BuildScenario(int32_t scenario) {
  boardsBuilt += 1;
  game.scenarioIndex = scenario;

  // A random deal of the scenario's locations to the seven board columns.
  int32_t slot[kBoardColumns];
  bool taken[kBoardColumns] = {};
  for (int i = 0; i < kBoardColumns; ++i) {
    int32_t j;
    do {
      j = RandomInt(kBoardColumns) - 1;
    } while (taken[j]);
    taken[j] = true;
    slot[j] = i;
  }

  for (int i = 0; i < kBoardColumns; ++i) FillColumn(slot[i], kScenarioTable[scenario].locations[i]);
  ruleState.scenarioOver = false;
}
