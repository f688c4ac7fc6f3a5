// The game's own BMP reader, the same on every platform: the pictures are
// the build's own files, but a player may paint over them, so every size
// and offset is checked against the file before a byte is read.
#include <bit>
#include <cstdio>
#include <vector>

#include "platform/canvas.h"

namespace {

// Far beyond any strip or title picture; keeps a damaged header from
// asking for gigabytes.
constexpr long kLargestFile = 64L << 20;
constexpr int kLargestSide = 16384;

constexpr uint32_t kPlainRgb = 0;   // BI_RGB
constexpr uint32_t kBitFields = 3;  // BI_BITFIELDS

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  bool ok = std::fseek(file, 0, SEEK_END) == 0;
  const long size = ok ? std::ftell(file) : -1;
  ok = ok && size > 0 && size <= kLargestFile && std::fseek(file, 0, SEEK_SET) == 0;
  if (ok) {
    bytes.resize(static_cast<size_t>(size));
    ok = std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
  }
  std::fclose(file);
  return ok;
}

uint32_t Read16(const std::vector<uint8_t>& b, size_t at) { return b[at] | (b[at + 1] << 8); }
uint32_t Read32(const std::vector<uint8_t>& b, size_t at) { return Read16(b, at) | (Read16(b, at + 2) << 16); }

// One channel of a bit-field pixel, widened to 8 bits.
struct Channel {
  uint32_t mask = 0;
  int shift = 0;
  int bits = 0;
};

Channel ChannelOf(uint32_t mask) {
  Channel c;
  c.mask = mask;
  if (mask != 0) {
    c.shift = std::countr_zero(mask);
    c.bits = std::popcount(mask);
  }
  return c;
}

uint32_t Widen(uint32_t pixel, const Channel& c) {
  if (c.bits == 0) return 0;
  uint32_t v = (pixel & c.mask) >> c.shift;
  if (c.bits >= 8) return v >> (c.bits - 8);
  // Fewer bits: scaled so that the largest value becomes 255.
  const uint32_t largest = (1u << c.bits) - 1;
  return (v * 255 + largest / 2) / largest;
}

}  // namespace

bool LoadBmp(const std::string& path, Image& out) {
  std::vector<uint8_t> b;
  if (!ReadWholeFile(path, b)) return false;
  // The file header (14 bytes) and at least a BITMAPINFOHEADER (40).
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return false;
  const uint32_t pixelsAt = Read32(b, 10);
  const uint32_t headerSize = Read32(b, 14);
  if (headerSize < 40 || 14 + static_cast<uint64_t>(headerSize) > b.size()) return false;
  const int32_t width = static_cast<int32_t>(Read32(b, 18));
  const int32_t signedHeight = static_cast<int32_t>(Read32(b, 22));
  const uint32_t planes = Read16(b, 26);
  const uint32_t depth = Read16(b, 28);
  const uint32_t compression = Read32(b, 30);
  uint32_t paletteCount = Read32(b, 46);
  // A negative height stores the top row first.
  const bool topDown = signedHeight < 0;
  const int64_t height = topDown ? -static_cast<int64_t>(signedHeight) : signedHeight;
  if (planes != 1 || width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) return false;

  Channel red = ChannelOf(0xFF0000), green = ChannelOf(0xFF00), blue = ChannelOf(0xFF);
  const bool paletted = depth == 1 || depth == 4 || depth == 8;
  if (paletted || depth == 24) {
    if (compression != kPlainRgb) return false;
  } else if (depth == 32) {
    if (compression == kBitFields) {
      // The masks follow a plain info header, or sit inside a longer one.
      const size_t masksAt = 14 + 40;
      if (masksAt + 12 > b.size()) return false;
      red = ChannelOf(Read32(b, masksAt));
      green = ChannelOf(Read32(b, masksAt + 4));
      blue = ChannelOf(Read32(b, masksAt + 8));
    } else if (compression != kPlainRgb) {
      return false;
    }
  } else {
    return false;
  }

  std::vector<uint32_t> palette;
  if (paletted) {
    const uint32_t most = 1u << depth;
    if (paletteCount == 0 || paletteCount > most) paletteCount = most;
    const uint64_t paletteAt = 14 + static_cast<uint64_t>(headerSize);
    if (paletteAt + 4ull * paletteCount > b.size()) return false;
    for (uint32_t i = 0; i < paletteCount; ++i) {
      const size_t at = paletteAt + 4 * i;
      palette.push_back((b[at + 2] << 16) | (b[at + 1] << 8) | b[at]);
    }
  }

  const uint64_t rowBytes = (static_cast<uint64_t>(width) * depth + 31) / 32 * 4;
  if (pixelsAt > b.size() || rowBytes * height > b.size() - pixelsAt) return false;

  Image image;
  image.width = width;
  image.height = static_cast<int>(height);
  image.pixels.resize(static_cast<size_t>(width) * image.height);
  for (int y = 0; y < image.height; ++y) {
    const uint8_t* row = b.data() + pixelsAt + rowBytes * (topDown ? y : image.height - 1 - y);
    uint32_t* to = image.pixels.data() + static_cast<size_t>(y) * width;
    for (int x = 0; x < width; ++x) {
      uint32_t rgb = 0;
      if (paletted) {
        const uint32_t bitAt = static_cast<uint32_t>(x) * depth;
        const uint32_t index = (row[bitAt / 8] >> (8 - depth - bitAt % 8)) & ((1u << depth) - 1);
        // An index past a short palette is a damaged file.
        if (index >= palette.size()) return false;
        rgb = palette[index];
      } else if (depth == 24) {
        rgb = (row[3 * x + 2] << 16) | (row[3 * x + 1] << 8) | row[3 * x];
      } else {
        const uint8_t* p = row + 4 * x;
        const uint32_t pixel = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
        rgb = (Widen(pixel, red) << 16) | (Widen(pixel, green) << 8) | Widen(pixel, blue);
      }
      // The files carry no alpha: every pixel is solid, so the key colour
      // comes out as exactly 0xFFFF00FF.
      to[x] = 0xFF000000u | rgb;
    }
  }
  out = std::move(image);
  return true;
}
