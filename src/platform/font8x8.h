// The game's own 8x8 font for printable ASCII (32 to 126).
#pragma once

#include <cstdint>

// kFont8x8[c - 32][row]: bit 7 is the leftmost pixel of the row.
extern const uint8_t kFont8x8[95][8];
