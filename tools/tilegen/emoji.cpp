/*
 * Turns code points into cropped colour rasters with FreeType and keeps each result in a cache.
 * OpenEmojiFont must succeed before EmojiGlyph is called, since the library and face are shared
 * file state. CloseEmojiFont empties the cache, which ends the life of the references EmojiGlyph
 * returned, but leaves the list of missing glyphs readable.
 */
#include "emoji.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <map>
#include <utility>

static FT_Library library = nullptr;
static FT_Face face = nullptr;
static std::map<uint32_t, Raster> cache;
static std::string missing;

bool OpenEmojiFont(const std::string& path, std::string& error) {
  if (FT_Init_FreeType(&library) != 0) {
    error = "FreeType could not start";
    return false;
  }
  if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
    error = "cannot open the emoji font " + path + " (install the Debian package fonts-noto-color-emoji)";
    return false;
  }
  // A CBDT font has fixed strikes only (109 px here); scaling is ours to do.
  if (face->num_fixed_sizes < 1 || FT_Select_Size(face, 0) != 0) {
    error = path + " has no colour bitmap strike";
    return false;
  }
  return true;
}

void CloseEmojiFont() {
  cache.clear();
  // The face belongs to the library, so it goes first.
  if (face) FT_Done_Face(face);
  if (library) FT_Done_FreeType(library);
  face = nullptr;
  library = nullptr;
}

static Raster RenderGlyph(uint32_t codepoint) {
  FT_UInt index = FT_Get_Char_Index(face, codepoint);
  if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_COLOR) != 0 ||
      FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
    return MakeRaster(0, 0);
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) return MakeRaster(0, 0);
  Raster r = MakeRaster(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
  // FreeType's BGRA bitmaps are already premultiplied.
  for (int y = 0; y < r.height; ++y) {
    // Rows are pitch bytes apart, which need not equal 4 * width.
    const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
    for (int x = 0; x < r.width; ++x) {
      const unsigned char* p = row + 4 * x;
      At(r, x, y) = {p[2] / 255.0f, p[1] / 255.0f, p[0] / 255.0f, p[3] / 255.0f};
    }
  }
  return Trim(r);
}

const Raster& EmojiGlyph(uint32_t codepoint) {
  auto found = cache.find(codepoint);
  if (found != cache.end()) return found->second;
  Raster glyph = RenderGlyph(codepoint);
  // An empty result is cached too, so a code point is listed as missing once however often it is
  // asked for.
  if (glyph.width == 0) {
    char name[16];
    std::snprintf(name, sizeof name, " U+%04X", codepoint);
    missing += name;
  }
  // Map nodes don't move, so references handed out earlier survive later insertions.
  return cache.emplace(codepoint, std::move(glyph)).first->second;
}

std::string MissingGlyphs() { return missing; }
