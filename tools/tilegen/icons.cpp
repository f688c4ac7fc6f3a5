#include "icons.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "backgrounds.h"
#include "bmp_writer.h"
#include "png_writer.h"

namespace {

constexpr int kIconWindowScale = 2;

// True for the pixels cut away to round a corner of a side x side square.
bool InRoundedCorner(int x, int y, int side) {
  const int cx = std::min(x, side - 1 - x), cy = std::min(y, side - 1 - y);
  return cx + cy < 2;  // the corner pixel and its two neighbours
}

// Each output pixel is the average of the source area it covers, alpha
// weighted, so small sizes keep the picture's colours and soft edges.
std::vector<uint32_t> Resampled(const Picture& from, int size) {
  std::vector<uint32_t> out(static_cast<size_t>(size) * size);
  const double step = static_cast<double>(from.width) / size;
  for (int dy = 0; dy < size; ++dy) {
    for (int dx = 0; dx < size; ++dx) {
      double sum[4] = {0, 0, 0, 0}, area = 0;
      const double x0 = dx * step, x1 = x0 + step, y0 = dy * step, y1 = y0 + step;
      for (int sy = static_cast<int>(y0); sy < std::ceil(y1); ++sy) {
        const double h = std::min<double>(sy + 1, y1) - std::max<double>(sy, y0);
        for (int sx = static_cast<int>(x0); sx < std::ceil(x1); ++sx) {
          const double w = (std::min<double>(sx + 1, x1) - std::max<double>(sx, x0)) * h;
          const uint32_t c = from.px[static_cast<size_t>(sy) * from.width + sx];
          area += w;
          if (c == kKey) continue;
          sum[0] += w;
          for (int ch = 0; ch < 3; ++ch) sum[1 + ch] += w * ((c >> (16 - 8 * ch)) & 0xFF);
        }
      }
      const double alpha = sum[0] / area;
      uint32_t c = static_cast<uint32_t>(std::lround(alpha * 255)) << 24;
      if (sum[0] > 0)
        for (int ch = 0; ch < 3; ++ch) c |= static_cast<uint32_t>(std::lround(sum[1 + ch] / sum[0])) << (16 - 8 * ch);
      out[static_cast<size_t>(dy) * size + dx] = c;
    }
  }
  return out;
}

}  // namespace

Picture PaintIcon(const TileSet& set) {
  // A board square as the game shows it: the Locked Chest on the Treasury's
  // floor, framed in the outline every picture has.
  Picture icon = MakePicture(kTileSide, kTileSide, kKey);
  DrawTileOn(icon, set.tiles[Tiles::TreasuryFloor], 0, 0, 1, true);
  DrawTileOn(icon, set.tiles[Tiles::LockedChest], 0, 0, 1, false);
  constexpr int kLast = kTileSide - 1;
  FillPictureBox(icon, 0, 0, kLast, 0, kOutline);
  FillPictureBox(icon, 0, kLast, kLast, kLast, kOutline);
  FillPictureBox(icon, 0, 0, 0, kLast, kOutline);
  FillPictureBox(icon, kLast, 0, kLast, kLast, kOutline);
  for (int y = 0; y < kTileSide; ++y)
    for (int x = 0; x < kTileSide; ++x)
      if (InRoundedCorner(x, y, kTileSide)) icon.px[static_cast<size_t>(y) * kTileSide + x] = kKey;
  return icon;
}

bool WriteIcons(const TileSet& set, const std::string& gfxFolder, const std::string& iconFolder) {
  const Picture icon = PaintIcon(set);
  // The window's icon keeps the key colour: the game turns it transparent.
  Picture window = MakePicture(kTileSide * kIconWindowScale, kTileSide * kIconWindowScale, kKey);
  for (int y = 0; y < window.height; ++y)
    for (int x = 0; x < window.width; ++x)
      window.px[static_cast<size_t>(y) * window.width + x] =
          icon.px[static_cast<size_t>(y / kIconWindowScale) * kTileSide + x / kIconWindowScale];
  if (!WriteBmp(gfxFolder + "/dicon.bmp", window)) return false;
  for (int size : kIconSizes) {
    const std::string name = std::to_string(size) + "x" + std::to_string(size) + ".png";
    if (!WritePng(iconFolder + "/" + name, size, size, Resampled(icon, size))) return false;
  }
  return true;
}
