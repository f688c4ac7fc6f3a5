/*
 * Draws a single line of text from an 8 x 8 bitmap font, each set bit a square of scale pixels,
 * and measures it by the same fixed advance.
 */
#include "text.h"

#include "platform/font8x8.h"

static void Glyphs(Picture& p, const std::string& text, int x, int y, int scale, uint32_t colour) {
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char ch = static_cast<unsigned char>(text[i]);
    // Keeps the table index within 0 to 94; a two-byte UTF-8 character shows as two question
    // marks.
    if (ch < 32 || ch > 126) ch = '?';
    const uint8_t* rows = kFont8x8[ch - 32];
    int left = x + static_cast<int>(i) * 8 * scale;
    for (int row = 0; row < 8; ++row)
      for (int col = 0; col < 8; ++col)
        if (rows[row] & (0x80 >> col))
          FillPictureBox(p, left + col * scale, y + row * scale, left + (col + 1) * scale - 1,
                         y + (row + 1) * scale - 1, colour);
  }
}

void DrawText8(Picture& p, const std::string& text, int x, int y, int scale, uint32_t colour, int outline,
               uint32_t outlineColour) {
  // An outline of 1 stamps 8 shifted copies, 2 stamps 24, before the text covers their middle.
  // TextWidth8 leaves this margin out.
  for (int dy = -outline; dy <= outline; ++dy)
    for (int dx = -outline; dx <= outline; ++dx)
      if (dx != 0 || dy != 0) Glyphs(p, text, x + dx, y + dy, scale, outlineColour);
  Glyphs(p, text, x, y, scale, colour);
}

int TextWidth8(const std::string& text, int scale) { return static_cast<int>(text.size()) * 8 * scale; }
