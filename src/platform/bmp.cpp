// The game's own BMP reader, the same on every platform: the pictures are
// the build's own files, but a player may paint over them, so every size
// and offset is checked against the file before a pixel is read. The
// pixels are then read a row at a time, straight to where they go: a
// picture's worth of fresh memory costs more to touch than to decode, and
// the title picture is on the way to the first frame.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/canvas.h"

namespace {

// Far beyond any strip or title picture; keeps a damaged header from
// asking for gigabytes.
constexpr long kLargestFile = 64L << 20;
constexpr int kLargestSide = 16384;

constexpr uint32_t kPlainRgb = 0;   // BI_RGB
constexpr uint32_t kBitFields = 3;  // BI_BITFIELDS
constexpr size_t kFileHeader = 14;
constexpr size_t kInfoHeader = 40;  // BITMAPINFOHEADER, the least an info header holds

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

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

// An open picture, its header read and checked against the file's size,
// positioned at its first stored row.
struct Picture {
  File file;
  int width = 0;
  int height = 0;
  bool topDown = false;  // the top row stored first
  uint32_t depth = 0;
  size_t rowBytes = 0;
  Channel red = ChannelOf(0xFF0000), green = ChannelOf(0xFF00), blue = ChannelOf(0xFF);
  std::vector<uint32_t> palette;
};

// Reads `count` bytes at `at` of the file into `head` (which grows to hold
// them); false when the file is shorter.
bool ReadAt(std::FILE* file, size_t at, size_t count, std::vector<uint8_t>& head) {
  if (head.size() < at + count) head.resize(at + count);
  if (std::fseek(file, static_cast<long>(at), SEEK_SET) != 0) return false;
  return std::fread(head.data() + at, 1, count, file) == count;
}

bool Open(const std::string& path, Picture& p) {
  p.file.reset(std::fopen(path.c_str(), "rb"));
  std::FILE* file = p.file.get();
  if (file == nullptr || std::fseek(file, 0, SEEK_END) != 0) return false;
  const long fileSize = std::ftell(file);
  if (fileSize <= 0 || fileSize > kLargestFile) return false;
  const size_t size = static_cast<size_t>(fileSize);

  // The file header and at least a BITMAPINFOHEADER.
  std::vector<uint8_t> b;
  if (size < kFileHeader + kInfoHeader || !ReadAt(file, 0, kFileHeader + kInfoHeader, b)) return false;
  if (b[0] != 'B' || b[1] != 'M') return false;
  const uint32_t pixelsAt = Read32(b, 10);
  const uint32_t headerSize = Read32(b, 14);
  if (headerSize < kInfoHeader || kFileHeader + static_cast<uint64_t>(headerSize) > size) return false;
  const int32_t width = static_cast<int32_t>(Read32(b, 18));
  const int32_t signedHeight = static_cast<int32_t>(Read32(b, 22));
  const uint32_t planes = Read16(b, 26);
  p.depth = Read16(b, 28);
  const uint32_t compression = Read32(b, 30);
  uint32_t paletteCount = Read32(b, 46);
  // A negative height stores the top row first.
  p.topDown = signedHeight < 0;
  const int64_t height = p.topDown ? -static_cast<int64_t>(signedHeight) : signedHeight;
  if (planes != 1 || width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) return false;
  p.width = width;
  p.height = static_cast<int>(height);

  const bool paletted = p.depth == 1 || p.depth == 4 || p.depth == 8;
  if (paletted || p.depth == 24) {
    if (compression != kPlainRgb) return false;
  } else if (p.depth == 32) {
    if (compression == kBitFields) {
      // The masks follow a plain info header, or sit inside a longer one.
      const size_t masksAt = kFileHeader + kInfoHeader;
      if (masksAt + 12 > size || !ReadAt(file, masksAt, 12, b)) return false;
      p.red = ChannelOf(Read32(b, masksAt));
      p.green = ChannelOf(Read32(b, masksAt + 4));
      p.blue = ChannelOf(Read32(b, masksAt + 8));
    } else if (compression != kPlainRgb) {
      return false;
    }
  } else {
    return false;
  }

  if (paletted) {
    const uint32_t most = 1u << p.depth;
    if (paletteCount == 0 || paletteCount > most) paletteCount = most;
    const uint64_t paletteAt = kFileHeader + static_cast<uint64_t>(headerSize);
    if (paletteAt + 4ull * paletteCount > size || !ReadAt(file, paletteAt, 4 * paletteCount, b)) return false;
    for (uint32_t i = 0; i < paletteCount; ++i) {
      const size_t at = paletteAt + 4 * i;
      p.palette.push_back((b[at + 2] << 16) | (b[at + 1] << 8) | b[at]);
    }
  }

  const uint64_t rowBytes = (static_cast<uint64_t>(width) * p.depth + 31) / 32 * 4;
  if (pixelsAt > size || rowBytes * height > size - pixelsAt) return false;
  p.rowBytes = static_cast<size_t>(rowBytes);
  return std::fseek(file, static_cast<long>(pixelsAt), SEEK_SET) == 0;
}

// One stored row as solid ARGB pixels; false for an index past the palette,
// which is a damaged file.
bool DecodeRow(const Picture& p, const uint8_t* row, uint32_t* to) {
  // The files carry no alpha: every pixel is solid, so the key colour comes
  // out as exactly 0xFFFF00FF.
  if (p.depth == 24) {
    for (int x = 0; x < p.width; ++x, row += 3) to[x] = 0xFF000000u | (row[2] << 16) | (row[1] << 8) | row[0];
  } else if (p.depth == 32) {
    for (int x = 0; x < p.width; ++x, row += 4) {
      const uint32_t pixel = row[0] | (row[1] << 8) | (row[2] << 16) | (static_cast<uint32_t>(row[3]) << 24);
      to[x] = 0xFF000000u | (Widen(pixel, p.red) << 16) | (Widen(pixel, p.green) << 8) | Widen(pixel, p.blue);
    }
  } else {
    for (int x = 0; x < p.width; ++x) {
      const uint32_t bitAt = static_cast<uint32_t>(x) * p.depth;
      const uint32_t index = (row[bitAt / 8] >> (8 - p.depth - bitAt % 8)) & ((1u << p.depth) - 1);
      if (index >= p.palette.size()) return false;
      to[x] = 0xFF000000u | p.palette[index];
    }
  }
  return true;
}

// Reads the rows in the order stored and hands each, decoded into a picture
// one row high, to `take(y, row)` with y counted from the top. False when
// one cannot be read or decoded; the rows before it have been handed on.
template <typename Take>
bool ReadRows(const Picture& p, Take&& take) {
  std::vector<uint8_t> stored(p.rowBytes);
  Image row = {p.width, 1, std::vector<uint32_t>(static_cast<size_t>(p.width))};
  for (int i = 0; i < p.height; ++i) {
    if (std::fread(stored.data(), 1, stored.size(), p.file.get()) != stored.size()) return false;
    if (!DecodeRow(p, stored.data(), row.pixels.data())) return false;
    take(p.topDown ? i : p.height - 1 - i, row);
  }
  return true;
}

}  // namespace

bool LoadBmp(const std::string& path, Image& out) {
  Picture p;
  if (!Open(path, p)) return false;
  Image image;
  image.width = p.width;
  image.height = p.height;
  image.pixels.resize(static_cast<size_t>(p.width) * p.height);
  const bool read = ReadRows(p, [&](int y, const Image& row) {
    std::copy(row.pixels.begin(), row.pixels.end(), image.pixels.begin() + static_cast<ptrdiff_t>(y) * p.width);
  });
  if (!read) return false;
  out = std::move(image);
  return true;
}

bool LoadBmpOntoScreen(const std::string& path, int x, int y) {
  Picture p;
  if (!Open(path, p)) return false;
  return ReadRows(p, [&](int row, const Image& pixels) { Blit(pixels, x, y + row, BlitWay::Opaque); });
}
