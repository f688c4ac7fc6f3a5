// The game's rounding rule for every division stored as a whole number.
#pragma once

#include <cstdint>

// Round half to even of num / den (den > 0). Inline: the autoplayer's
// ratings round every square's damage each turn.
inline int32_t RoundHalfEven(int64_t num, int64_t den) {
  int64_t q = num / den;
  int64_t r = num % den;
  if (r < 0) {  // floor division
    q -= 1;
    r += den;
  }
  if (2 * r > den || (2 * r == den && (q & 1) != 0)) q += 1;
  return static_cast<int32_t>(q);
}
