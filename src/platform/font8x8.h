// The game's own 8x8 font: printable ASCII (32 to 126) and the printable
// Latin-1 characters (160 to 255), the bytes the game keeps its texts in.
#pragma once

#include <cstdint>

// kFont8x8[c - 32][row] for ASCII: bit 7 is the leftmost pixel of the row.
extern const uint8_t kFont8x8[95][8];

// The eight rows of character c, ASCII or Latin-1, in kFont8x8's form; null
// for the control characters (0 to 31, 127 to 159), which have no glyph.
const uint8_t* GlyphOf(unsigned char c);
