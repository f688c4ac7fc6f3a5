// Colour glyphs of the Noto Color Emoji font, through FreeType.
#pragma once

#include <cstdint>
#include <string>

#include "raster.h"

// Opens the font and selects its one bitmap strike. On failure, error says why.
bool OpenEmojiFont(const std::string& path, std::string& error);
void CloseEmojiFont();
// The glyph of a code point, cropped to its visible pixels (premultiplied).
// An empty raster when the font has no such glyph.
const Raster& EmojiGlyph(uint32_t codepoint);
// The code points asked for that the font lacks, as text ("" when none).
std::string MissingGlyphs();
