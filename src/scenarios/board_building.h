// Building a board and feeding its columns.
#pragma once

#include <cstdint>

int32_t DrawEncounter(int column);
void FillColumn(int column, int32_t location);
void AdvanceColumn(int column);
void BuildScenario(int32_t scenario);
// How many boards this run has built: a move of an older board belongs to
// another scenario (the undo history ends there).
int32_t BoardsBuilt();
// Whole percentage of kind k in location L, halves to even.
int32_t EncounterPercent(int32_t location, int32_t kind);
