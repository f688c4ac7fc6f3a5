// Building a board: the scenario's locations dealt to the columns.
#pragma once

#include <cstdint>

void BuildScenario(int32_t scenario);
// How many boards this run has built: a move of an older board belongs to
// another scenario (the undo history ends there).
int32_t BoardsBuilt();
