// The 408x488 ARGB framebuffer and every drawing primitive the game uses.
// Drawing is exact and deterministic so tests can read pixels back.
// Rectangles include both corner pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int kScreenWidth = 408;
constexpr int kScreenHeight = 488;
constexpr int kTileSize = 32;
constexpr uint32_t kTransparent = 0xFFFF00FF;

// An image in 0xAARRGGBB pixels, row by row.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

// A fresh image filled with the transparent colour.
Image MakeImage(int width, int height);

// The framebuffer itself.
Image& Canvas();

// What changed since the last present, so a present shows only that. The
// drawing primitives below record what they touch; code that writes the
// pixels itself marks them with MarkChanged. Changes are kept on a grid of
// 8 by 8 cells: a rectangle handed out covers whole cells (cut at the
// screen's edges). Changed cells side by side in a row join, and rows of
// the same cells one under another join into one band.
struct CanvasRect {
  int x, y, w, h;
};
void MarkChanged(int x1, int y1, int x2, int y2);  // both corners included
bool CanvasChanged();
// Replaces `out` with the changed rectangles and forgets them.
void TakeChangedRects(std::vector<CanvasRect>& out);

// Clip rectangle (both corners included). Every primitive below respects it;
// ClearClip restores the whole screen.
void SetClip(int x1, int y1, int x2, int y2);
void ClearClip();

uint32_t GetPixel(int x, int y);  // 0 outside the screen
void PutPixel(int x, int y, uint32_t colour);
void FillRect(int x1, int y1, int x2, int y2, uint32_t colour);
void FrameRect(int x1, int y1, int x2, int y2, uint32_t colour);
void DrawLine(int x1, int y1, int x2, int y2, uint32_t colour);
void DrawCircle(int cx, int cy, int radius, uint32_t colour);  // outline
void FillScreen(uint32_t colour);

// 8x8 text in Latin-1 bytes, top left at (x, y); 8 pixels a character, no
// wrapping.
void DrawText(const std::string& text, int x, int y, uint32_t colour);

enum class BlitWay { Opaque, Keyed, Blended };
// Opaque copies every pixel; Keyed skips 0xFFFF00FF; Blended skips
// 0xFFFF00FF and mixes the rest as (src * alpha + dst * (255 - alpha)) / 255,
// rounded to nearest, per channel.
void Blit(const Image& image, int x, int y, BlitWay way, int alpha = 255);

// Copies the image-sized rectangle of the screen at (x, y) into image.
void CopyFromScreen(Image& image, int x, int y);

// Loads a BMP file as ARGB, every pixel solid (platform/bmp.cpp): 1, 4 and
// 8-bit palettes, 24 and 32-bit colours, uncompressed, either row order.
// False when missing, unreadable, damaged or of another kind.
bool LoadBmp(const std::string& path, Image& out);
// The BMP file drawn straight onto the screen, its top left at (x, y), as
// Blit would draw it opaque once loaded, but read a row at a time instead
// of held whole. False when it cannot be read; one damaged past its header
// (a row missing, an index past the palette) leaves the rows before drawn.
bool LoadBmpOntoScreen(const std::string& path, int x, int y);
// Copies the w x h rectangle at (sx, sy) of src into dst at (dx, dy); parts
// outside either image are skipped.
void CopyRect(const Image& src, int sx, int sy, int w, int h, Image& dst, int dx, int dy);
