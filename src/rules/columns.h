// Feeding a column: the squares drawn from its location as it moves down.
// Meeting a square advances its column, so the draws belong to the rules.
#pragma once

#include <cstdint>

int32_t DrawEncounter(int column);
void FillColumn(int column, int32_t location);
void AdvanceColumn(int column);
// Whole percentage of kind k in location L, halves to even.
int32_t EncounterPercent(int32_t location, int32_t kind);
