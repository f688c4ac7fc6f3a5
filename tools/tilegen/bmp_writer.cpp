/*
 * Builds the complete file in memory, header first and then the pixel rows, and writes it in one
 * call. Numbers go out low byte first and pixels as blue, green, red; the alpha byte is dropped.
 */
#include "bmp_writer.h"

#include <cstdint>
#include <cstdio>
#include <vector>

static void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(v & 0xFF);
  out.push_back((v >> 8) & 0xFF);
}

static void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

bool WriteBmp(const std::string& path, const Picture& picture) {
  // BMP rows fill whole groups of 4 bytes: 33 pixels take 99 bytes, rounded up to 100, with one
  // zero added below.
  uint32_t rowBytes = (picture.width * 3 + 3) & ~3u;
  uint32_t imageBytes = rowBytes * picture.height;
  std::vector<uint8_t> out;
  out.reserve(54 + imageBytes);
  // File header, then BITMAPINFOHEADER: 24 bits, BI_RGB, 2835 px/m (72 dpi).
  out.push_back('B');
  out.push_back('M');
  Put32(out, 54 + imageBytes);
  Put32(out, 0);
  Put32(out, 54);
  Put32(out, 40);
  Put32(out, picture.width);
  Put32(out, picture.height);  // positive: rows stored bottom-up
  Put16(out, 1);
  Put16(out, 24);
  Put32(out, 0);
  Put32(out, imageBytes);
  Put32(out, 2835);
  Put32(out, 2835);
  Put32(out, 0);
  Put32(out, 0);
  for (int y = picture.height - 1; y >= 0; --y) {
    for (int x = 0; x < picture.width; ++x) {
      uint32_t c = picture.px[y * picture.width + x];
      out.push_back(c & 0xFF);
      out.push_back((c >> 8) & 0xFF);
      out.push_back((c >> 16) & 0xFF);
    }
    for (uint32_t pad = picture.width * 3; pad < rowBytes; ++pad) out.push_back(0);
  }
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  // fclose stands first so that the file is closed even after a short write.
  return std::fclose(f) == 0 && ok;
}
