// Text in the game's own 8x8 font, scaled up, for the title and the sheet.
#pragma once

#include <cstdint>
#include <string>

#include "tile_set.h"

// Draws text with its top left at (x, y), each font pixel scale x scale.
// outline > 0 first draws the text in outlineColour that many pixels all
// round.
void DrawText8(Picture& p, const std::string& text, int x, int y, int scale, uint32_t colour, int outline = 0,
               uint32_t outlineColour = 0xFF000000);
int TextWidth8(const std::string& text, int scale);
