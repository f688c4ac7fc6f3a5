// The game's rounding rule for every division stored as a whole number.
#pragma once

#include <cstdint>

// Round half to even of num / den (den > 0).
int32_t RoundHalfEven(int64_t num, int64_t den);
