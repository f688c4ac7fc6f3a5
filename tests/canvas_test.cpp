// Drawing primitives, read back pixel by pixel.
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/font8x8.h"
#include "platform/headless/headless.h"
#include "test_support.h"

namespace {

// Draws on the headless screen and reads the result back with GetPixel, so the expected positions
// and colours are plain numbers worked out by hand. The fixture resets the screen before a test
// and drops the clip after it, because screen, clip and the record of changed cells are state that
// the drawing calls share. InkedPixels turns the screen into a list of coordinates, which lets a
// test count the pixels drawn as well as look at single ones. The font tests look at glyph rows
// directly, without drawing. The BMP tests build a file byte by byte with BmpFile, write it to the
// temporary directory and compare what the loader makes of it.
constexpr uint32_t kInk = 0xFF123456;

class CanvasTest : public ::testing::Test {
 protected:
  void SetUp() override { HeadlessReset(); }
  // Some tests end with a clip still set, which would cut the drawing of whichever test runs next.
  void TearDown() override { ClearClip(); }
};

// Every inked pixel of the screen, as (x, y) pairs.
std::vector<std::pair<int, int>> InkedPixels(uint32_t colour = kInk) {
  // Only an exact colour match counts, so passing 0 lists the pixels that are still untouched
  // after a reset.
  std::vector<std::pair<int, int>> found;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (GetPixel(x, y) == colour) found.push_back({x, y});
    }
  }
  return found;
}

TEST_F(CanvasTest, FillRectIncludesBothCornersInAnyOrder) {
  FillRect(30, 25, 10, 15, kInk);  // corners given right-to-left, bottom-to-top
  EXPECT_EQ(GetPixel(10, 15), kInk);
  EXPECT_EQ(GetPixel(30, 25), kInk);
  EXPECT_EQ(GetPixel(9, 15), 0u);
  EXPECT_EQ(GetPixel(31, 25), 0u);
  EXPECT_EQ(GetPixel(10, 14), 0u);
  EXPECT_EQ(GetPixel(30, 26), 0u);
  // Both edges count: 30 - 10 + 1 = 21 columns and 25 - 15 + 1 = 11 rows.
  EXPECT_EQ(InkedPixels().size(), 21u * 11u);
}

TEST_F(CanvasTest, FrameRectDrawsOnlyTheBorder) {
  FrameRect(10, 10, 14, 13, kInk);
  for (int x = 10; x <= 14; ++x) {
    EXPECT_EQ(GetPixel(x, 10), kInk);
    EXPECT_EQ(GetPixel(x, 13), kInk);
  }
  for (int y = 10; y <= 13; ++y) {
    EXPECT_EQ(GetPixel(10, y), kInk);
    EXPECT_EQ(GetPixel(14, y), kInk);
  }
  EXPECT_EQ(GetPixel(11, 11), 0u);
  EXPECT_EQ(GetPixel(13, 12), 0u);
  // The frame is 5 wide and 4 high: two rows of 5 and two columns of 4, less the 4 corners counted
  // twice, make 14.
  EXPECT_EQ(InkedPixels().size(), 14u);
}

TEST_F(CanvasTest, EveryPrimitiveStaysInsideTheClip) {
  Image tile = MakeImage(32, 32);
  std::fill(tile.pixels.begin(), tile.pixels.end(), kInk);
  // Each draw reaches both inside and outside the clip, so it has something to show and something
  // to lose. The tile is solid ink, which is not the key colour, and alpha 255 keeps the source
  // colour exactly; the keyed and blended blits therefore leave the same ink that InkedPixels
  // looks for.
  const std::vector<std::function<void()>> draws = {
      [] { FillScreen(kInk); },
      [] { FillRect(0, 0, 100, 100, kInk); },
      [] { FrameRect(25, 5, 45, 30, kInk); },
      [] { DrawLine(0, 0, 60, 50, kInk); },
      [] { DrawCircle(30, 30, 14, kInk); },
      [] { DrawText("WWWWWW", 0, 16, kInk); },
      [] {
        for (int x = 0; x < 60; ++x) PutPixel(x, 25, kInk);
      },
      [&] { Blit(tile, 5, 5, BlitWay::Opaque); },
      [&] { Blit(tile, 5, 5, BlitWay::Keyed); },
      [&] { Blit(tile, 5, 5, BlitWay::Blended, 255); },
  };
  for (size_t i = 0; i < draws.size(); ++i) {
    // Without a fresh screen, ink from the previous draw would hide one that draws nothing.
    HeadlessReset();
    SetClip(40, 35, 20, 18);  // reversed corners are put in order
    draws[i]();
    std::vector<std::pair<int, int>> inked = InkedPixels();
    // An empty list would pass the bounds check below without testing anything.
    EXPECT_FALSE(inked.empty()) << "draw " << i << " drew nothing inside the clip";
    for (auto [x, y] : inked) {
      EXPECT_TRUE(x >= 20 && x <= 40 && y >= 18 && y <= 35) << "draw " << i << " at " << x << "," << y;
    }
  }
  HeadlessReset();
  SetClip(20, 18, 40, 35);
  FillScreen(kInk);
  EXPECT_EQ(GetPixel(20, 18), kInk);  // the clip's corners belong to it
  EXPECT_EQ(GetPixel(40, 35), kInk);
}

TEST_F(CanvasTest, ClipBeyondTheScreenIsCutToIt) {
  SetClip(-50, -50, 5000, 5000);
  FillRect(-10, -10, 9999, 9999, kInk);
  EXPECT_EQ(InkedPixels().size(), static_cast<size_t>(kScreenWidth) * kScreenHeight);
  SetClip(500, 10, 600, 20);  // wholly off screen: nothing draws
  // The screen is full of ink by now, so a fill that got through would show as zeros. The pixel
  // read next is in the last column and within the clip's rows, where a clip wrongly pulled back
  // to the screen's edge would let the fill in.
  FillScreen(0);
  EXPECT_EQ(GetPixel(407, 15), kInk);
}

TEST_F(CanvasTest, KeyedBlitSkipsOnlyExactMagenta) {
  FillScreen(0xFF000000);
  Image image = MakeImage(5, 1);
  // After the key itself come three near misses, one step away from it in alpha, blue and red in
  // turn, and then a plain green.
  image.pixels = {kTransparent, 0xFEFF00FF, 0xFFFF00FE, 0xFFFE00FF, 0xFF00FF00};
  Blit(image, 10, 10, BlitWay::Keyed);
  EXPECT_EQ(GetPixel(10, 10), 0xFF000000u);
  EXPECT_EQ(GetPixel(11, 10), 0xFEFF00FFu);
  EXPECT_EQ(GetPixel(12, 10), 0xFFFF00FEu);
  EXPECT_EQ(GetPixel(13, 10), 0xFFFE00FFu);
  EXPECT_EQ(GetPixel(14, 10), 0xFF00FF00u);
  Blit(image, 10, 11, BlitWay::Opaque);  // opaque copies the key colour too
  EXPECT_EQ(GetPixel(10, 11), kTransparent);
}

TEST_F(CanvasTest, BlendedBlitMixesEachChannelRoundedToNearest) {
  struct Case {
    uint32_t src, dst;
    int alpha;
    uint32_t expected;
  };
  // A channel is (src * alpha + dst * (255 - alpha)) / 255, rounded. Green in the first case is
  // 0x20*192 + 0xE0*63 = 20256, /255 = 79.4 -> 0x4F. The last case shows that a blended blit skips
  // the key colour too: at alpha 128 the destination stays as it was.
  const Case cases[] = {
      // 0x10*192 + 0xF0*63 = 18192, /255 = 71.3 -> 0x47; blue 87.5 -> 0x58.
      {0xFF102030, 0xFFF0E0D0, 192, 0xFF474F58},
      {0xFF010000, 0xFF000001, 128, 0xFF010000},  // red 0.502 -> 1, blue 0.498 -> 0
      {0xFF102030, 0xFFF0E0D0, 0, 0xFFF0E0D0},
      {0xFF102030, 0xFFF0E0D0, 255, 0xFF102030},
      {0xFF102030, 0x00F0E0D0, 0, 0xFFF0E0D0},  // the result is always solid
      {kTransparent, 0xFF010203, 128, 0xFF010203},
  };
  for (const Case& c : cases) {
    PutPixel(3, 3, c.dst);
    Image image = MakeImage(1, 1);
    image.pixels[0] = c.src;
    Blit(image, 3, 3, BlitWay::Blended, c.alpha);
    EXPECT_EQ(GetPixel(3, 3), c.expected) << std::hex << c.src << " over " << c.dst << " at " << std::dec << c.alpha;
  }
}

TEST_F(CanvasTest, BlitPartlyOffScreenDrawsTheVisiblePart) {
  Image image = MakeImage(4, 4);
  // A pixel's value carries its index, row * 4 + column, so a wrong source offset shows up as a
  // wrong number.
  for (int i = 0; i < 16; ++i) image.pixels[i] = 0xFF000000u + i;
  Blit(image, -2, kScreenHeight - 2, BlitWay::Opaque);
  EXPECT_EQ(GetPixel(0, kScreenHeight - 2), 0xFF000002u);  // image (2, 0)
  EXPECT_EQ(GetPixel(1, kScreenHeight - 1), 0xFF000007u);  // image (3, 1)
  // Counts the pixels still at 0. Only image columns 2 and 3 of rows 0 and 1 fall on the screen,
  // which makes 4 pixels; even image pixel 0 would be noticed, since its alpha byte is not 0.
  EXPECT_EQ(InkedPixels(0).size(), static_cast<size_t>(kScreenWidth) * kScreenHeight - 4);
}

TEST_F(CanvasTest, LinesJoinTheirEndPointsInEveryDirection) {
  // The ends cover shallow and steep slopes, leftward and upward runs, level and upright lines, an
  // exact diagonal and a single point.
  const int ends[][4] = {{50, 50, 80, 60}, {50, 50, 60, 80}, {50, 50, 20, 61}, {50, 50, 41, 10},
                         {50, 50, 90, 50}, {50, 50, 50, 12}, {50, 50, 70, 70}, {50, 50, 50, 50}};
  for (const auto& e : ends) {
    HeadlessReset();
    DrawLine(e[0], e[1], e[2], e[3], kInk);
    std::vector<std::pair<int, int>> inked = InkedPixels();
    // A line has one pixel for each step along its longer axis, both ends included: (50,50) to
    // (80,60) takes 30 steps and so 31 pixels. A gap or a doubled corner changes the count.
    int steps = std::max(std::abs(e[2] - e[0]), std::abs(e[3] - e[1]));
    EXPECT_EQ(inked.size(), static_cast<size_t>(steps + 1)) << e[2] << "," << e[3];
    EXPECT_EQ(GetPixel(e[0], e[1]), kInk);
    EXPECT_EQ(GetPixel(e[2], e[3]), kInk) << e[2] << "," << e[3];
    // Each pixel of the line lies within half a pixel of the true line.
    double dx = e[2] - e[0];
    double dy = e[3] - e[1];
    // The lower bound of 1 is for the line whose ends coincide; its length of 0 would otherwise be
    // a divisor.
    double length = std::max(1.0, std::sqrt(dx * dx + dy * dy));
    for (auto [x, y] : inked) {
      // The cross product of the line's direction and the pixel's offset, divided by the length,
      // is the pixel's distance at right angles to the line.
      double off = std::abs((x - e[0]) * dy - (y - e[1]) * dx) / length;
      EXPECT_LE(off, 0.75) << x << "," << y;
    }
  }
}

TEST_F(CanvasTest, CircleIsSymmetricAndRound) {
  const int cx = 100, cy = 120, r = 13;
  DrawCircle(cx, cy, r, kInk);
  std::vector<std::pair<int, int>> inked = InkedPixels();
  ASSERT_FALSE(inked.empty());
  for (auto [x, y] : inked) {
    int dx = x - cx, dy = y - cy;
    // Mirroring left to right, top to bottom and across the diagonal together relates all eight
    // octants, so an error in one of them leaves some pixel without its partner.
    EXPECT_EQ(GetPixel(cx - dx, cy + dy), kInk);
    EXPECT_EQ(GetPixel(cx + dx, cy - dy), kInk);
    EXPECT_EQ(GetPixel(cx + dy, cy + dx), kInk);
    double distance = std::sqrt(dx * dx + dy * dy);
    EXPECT_NEAR(distance, r, 0.75) << x << "," << y;
  }
  EXPECT_EQ(GetPixel(cx + r, cy), kInk);
  EXPECT_EQ(GetPixel(cx, cy - r), kInk);
  EXPECT_EQ(GetPixel(cx, cy), 0u);
  HeadlessReset();
  DrawCircle(10, 10, 0, kInk);
  // Radius 0 still draws the centre pixel.
  EXPECT_EQ(InkedPixels().size(), 1u);
}

TEST_F(CanvasTest, TextPlacesEachGlyphEightPixelsOn) {
  // The escape \x01 ends before the g, because g is not a hex digit. The string is five characters
  // long and covers x 20 to 59.
  DrawText("A\x01g\x85\xeb", 20, 30, kInk);  // characters the font lacks keep their place
  auto glyphAt = [](char c, int left, int top) {
    for (int row = 0; row < 8; ++row) {
      for (int col = 0; col < 8; ++col) {
        // The highest bit of a row byte is the leftmost column: column 0 tests 0x80 and column 3
        // tests 0x10.
        bool on = GlyphOf(static_cast<unsigned char>(c))[row] & (0x80 >> col);
        EXPECT_EQ(GetPixel(left + col, top + row), on ? kInk : 0u) << c << " at " << col << "," << row;
      }
    }
  };
  glyphAt('A', 20, 30);
  // The characters without a glyph are compared with the space, since GlyphOf returns null for
  // them and the lambda indexes whatever it gets.
  glyphAt(' ', 28, 30);
  glyphAt('g', 36, 30);
  glyphAt(' ', 44, 30);
  glyphAt('\xeb', 52, 30);  // e with diaeresis, a Latin-1 byte
  // These are the columns just left and right of the text: 20 - 1 and 20 + 5 * 8.
  EXPECT_EQ(GetPixel(19, 33), 0u);
  EXPECT_EQ(GetPixel(60, 33), 0u);
}

TEST(FontTest, GlyphsAreDistinctAndKeepTheirGaps) {
  const std::string descenders = "gjpqy\xb5\xb8\xbc\xbe\xc7\xe7\xfd\xfe\xff";
  const std::string blanks = " \xa0";  // the space and the no-break space
  std::vector<int> drawn;
  for (int c = 0; c <= 255; ++c) {
    // Both control ranges, 0 to 31 and 127 to 159, must give null; the other characters must have
    // a glyph and go on to the checks below.
    const bool control = c < 32 || (c >= 127 && c < 160);
    EXPECT_EQ(GlyphOf(static_cast<unsigned char>(c)) == nullptr, control) << c;
    if (!control) drawn.push_back(c);
  }
  for (int c : drawn) {
    const uint8_t* glyph = GlyphOf(static_cast<unsigned char>(c));
    int inked = 0;
    for (int row = 0; row < 8; ++row) {
      inked += __builtin_popcount(glyph[row]);
      // Bit 0 is the rightmost column. Keeping it blank separates neighbouring letters, as glyphs
      // are placed exactly eight pixels apart.
      EXPECT_EQ(glyph[row] & 1, 0) << "right column of " << c;
    }
    // Only the characters listed as descenders may use row 7; for the others it stays blank, so
    // lines set eight pixels apart do not run together. The cast to char makes codes above 127
    // compare equal to the string's own bytes.
    if (descenders.find(char(c)) == std::string::npos) {
      EXPECT_EQ(glyph[7], 0) << "bottom row of " << c;
    }
    EXPECT_EQ(inked == 0, blanks.find(char(c)) != std::string::npos) << c;
    for (int d : drawn) {
      // The list is in ascending order, so stopping at c compares each pair once and keeps a glyph
      // from being compared with itself.
      if (d >= c) break;
      // The space and the no-break space are both blank, the one pair allowed to look alike.
      if (c == 0xA0 && d == ' ') continue;
      EXPECT_NE(std::memcmp(glyph, GlyphOf(static_cast<unsigned char>(d)), 8), 0) << c << " looks like " << d;
    }
  }
}

// An accented letter is its base letter beneath a mark: a small one keeps
// its body whole, a capital its top and bottom rows (O, which would then be
// the small o, is drawn wider), and letters that share a mark share its rows.
TEST(FontTest, AccentedLettersAreTheirBaseLettersUnderTheirMarks) {
  struct Accented {
    const char* letters;  // Latin-1
    char base;
  };
  const Accented table[] = {
      {"\xe0\xe1\xe2\xe3\xe4", 'a'},
      {"\xe8\xe9\xea\xeb", 'e'},
      {"\xec\xed\xee\xef", 'i'},
      {"\xf2\xf3\xf4\xf5\xf6", 'o'},
      {"\xf9\xfa\xfb\xfc", 'u'},
      {"\xf1", 'n'},
      {"\xfd\xff", 'y'},
      {"\xc0\xc1\xc2\xc3\xc4", 'A'},
      {"\xc8\xc9\xca\xcb", 'E'},
      {"\xcc\xcd\xce\xcf", 'I'},
      {"\xd9\xda\xdb\xdc", 'U'},
      {"\xd1", 'N'},
      {"\xdd", 'Y'},
  };
  for (const Accented& a : table) {
    const uint8_t* base = GlyphOf(static_cast<unsigned char>(a.base));
    const bool capital = a.base >= 'A' && a.base <= 'Z';
    for (const char* l = a.letters; *l != '\0'; ++l) {
      const uint8_t* glyph = GlyphOf(static_cast<unsigned char>(*l));
      SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(*l)));
      EXPECT_TRUE(glyph[0] != 0 || glyph[1] != 0) << "a mark above";
      // A capital fills rows 0 to 6, so a mark on top pushes its first row down to row 2 while the
      // foot stays in row 6. Five rows must then hold what took seven, which is why only the top
      // and the foot are compared.
      if (capital) {
        EXPECT_EQ(glyph[2], base[0]) << "the capital's top";
        EXPECT_EQ(glyph[6], base[6]) << "the capital's foot";
        EXPECT_EQ(glyph[7], 0);
      } else {
        // A small letter leaves rows 0 and 1 to the mark, so the rest must match bit for bit,
        // including row 7, where y has its tail.
        for (int row = 2; row < 8; ++row) EXPECT_EQ(glyph[row], base[row]) << row;
      }
    }
  }
  // Each mark is the same over every letter: grave, acute, circumflex and
  // diaeresis over e and E, and the tilde over a, n and o.
  const char* const sameMark[] = {"\xe8\xc8\xe0\xd2", "\xe9\xc9\xfd\xdd", "\xea\xca\xee", "\xeb\xcb\xff\xdc",
                                  "\xe3\xf1\xf5\xd1"};
  for (const char* group : sameMark) {
    // The first letter of a group is the reference for the others. Only rows 0 and 1 are compared,
    // as they belong to the mark.
    const uint8_t* first = GlyphOf(static_cast<unsigned char>(group[0]));
    for (const char* l = group + 1; *l != '\0'; ++l) {
      const uint8_t* glyph = GlyphOf(static_cast<unsigned char>(*l));
      EXPECT_EQ(glyph[0], first[0]) << int(static_cast<unsigned char>(*l));
      EXPECT_EQ(glyph[1], first[1]) << int(static_cast<unsigned char>(*l));
    }
  }
}

TEST_F(CanvasTest, CopiesClipToBothImages) {
  FillRect(0, 0, 1, 1, kInk);
  Image image = MakeImage(4, 4);
  CopyFromScreen(image, -2, -2);  // only the on-screen corner is copied
  // Image pixel (2, 2) lies on screen pixel (0, 0), so the 2 by 2 block of ink ends up in the
  // image's bottom right corner and the rest keeps its initial colour.
  EXPECT_EQ(image.pixels[0], kTransparent);
  EXPECT_EQ(image.pixels[2 * 4 + 2], kInk);
  EXPECT_EQ(image.pixels[3 * 4 + 3], kInk);

  Image strip = MakeImage(6, 2);
  for (int i = 0; i < 12; ++i) strip.pixels[i] = 0xFF000000u + i;
  Image cell = MakeImage(4, 2);
  CopyRect(strip, 4, 0, 4, 2, cell, 0, 0);  // half the cell lies beyond the strip
  EXPECT_EQ(cell.pixels[0], 0xFF000004u);
  // Strip columns 4 and 5 land in cell columns 0 and 1. Cell (1, 1) is strip (5, 1), index 1 * 6 +
  // 5 = 11, or 0x0B; cell columns 2 and 3 have no source and stay transparent.
  EXPECT_EQ(cell.pixels[4 + 1], 0xFF00000Bu);
  EXPECT_EQ(cell.pixels[2], kTransparent);
  EXPECT_EQ(cell.pixels[4 + 3], kTransparent);
}

TEST(ImageTest, MakeImageIsTransparentAndGetPixelOffScreenIsZero) {
  Image image = MakeImage(32, 32);
  ASSERT_EQ(image.pixels.size(), 1024u);
  for (uint32_t p : image.pixels) EXPECT_EQ(p, kTransparent);
  // A read just past an edge gives 0 instead of touching memory outside the screen's pixels.
  EXPECT_EQ(GetPixel(-1, 0), 0u);
  EXPECT_EQ(GetPixel(kScreenWidth, 0), 0u);
  EXPECT_EQ(GetPixel(0, kScreenHeight), 0u);
}

// A BMP file: the file header, a BITMAPINFOHEADER, `extra` (a palette or
// bit masks), then the rows as given. A negative height is top row first.
std::vector<uint8_t> BmpFile(int width, int height, int depth, int compression, const std::vector<uint8_t>& extra,
                             const std::vector<uint8_t>& rows, int paletteCount = 0) {
  std::vector<uint8_t> bytes;
  // BMP numbers are stored low byte first. Masking also gives a negative height its two's
  // complement bytes: -2 becomes FE FF FF FF.
  auto put16 = [&](int v) {
    bytes.push_back(v & 0xFF);
    bytes.push_back((v >> 8) & 0xFF);
  };
  auto put32 = [&](int v) {
    put16(v & 0xFFFF);
    put16((v >> 16) & 0xFFFF);
  };
  // The rows start after the 14-byte file header, the 40-byte info header and the extra bytes.
  // With a palette of two entries of 4 bytes that is 54 + 8 = 62.
  const int pixelsAt = 54 + static_cast<int>(extra.size());
  bytes.push_back('B');
  bytes.push_back('M');
  put32(pixelsAt + static_cast<int>(rows.size()));
  put32(0);
  put32(pixelsAt);
  put32(40);
  put32(width);
  put32(height);
  put16(1);
  put16(depth);
  // 0 is uncompressed, 1 is run-length coding for 8-bit pixels and 3 says that bit masks follow
  // the header.
  put32(compression);
  put32(static_cast<int>(rows.size()));
  put32(2835);
  put32(2835);
  // A count of 0 stands for the full palette of the depth, such as 16 entries at 4 bits.
  put32(paletteCount);
  put32(0);
  bytes.insert(bytes.end(), extra.begin(), extra.end());
  bytes.insert(bytes.end(), rows.begin(), rows.end());
  return bytes;
}

// A 24-bit BMP, stored bottom row first, each row padded to 4 bytes.
void WriteBmp(const std::string& path, int width, int height, const std::vector<uint32_t>& rgb) {
  // Rounds the row up to a multiple of 4 bytes: 3 pixels take 9 bytes and are stored in 12, 5
  // pixels take 15 and are stored in 16.
  int rowBytes = (width * 3 + 3) / 4 * 4;
  std::vector<uint8_t> rows;
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      uint32_t p = rgb[y * width + x];
      // A 24-bit pixel is stored blue, green, red.
      rows.push_back(p & 0xFF);
      rows.push_back((p >> 8) & 0xFF);
      rows.push_back((p >> 16) & 0xFF);
    }
    for (int pad = width * 3; pad < rowBytes; ++pad) rows.push_back(0);
  }
  WriteBytes(path, BmpFile(width, height, 24, 0, {}, rows));
}

TEST(LoadBmpTest, ReadsTheKindsOfBmpAPaintProgramWrites) {
  // Palette entries are blue, green, red, unused.
  const std::vector<uint8_t> magentaAndInk = {0xFF, 0x00, 0xFF, 0, 0x30, 0x20, 0x10, 0};
  // Read low byte first, the masks are 0xFF000000 for red, 0x00FF0000 for green and 0x0000FF00 for
  // blue. The file bytes FF 30 20 10 form 0x102030FF, which gives red 0x10, green 0x20 and blue
  // 0x30; the low FF belongs to no mask.
  const std::vector<uint8_t> rgbaMasks = {0, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0};
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
    int width, height;
    std::vector<uint32_t> pixels;  // top row first; none when the file is refused
  };
  // Packed pixels run from the high bits down: 0xA0 is 1010 0000, so the 1-bit row reads 1, 0, 1,
  // and 0x10 holds the 4-bit indices 1 and 0. In the row cut short, a 2 by 2 picture needs two
  // rows of 8 bytes and gets one. The index past the palette is 2 where only entries 0 and 1
  // exist.
  const Case cases[] = {
      {"8-bit palette, bottom row first",
       BmpFile(2, 2, 8, 0, magentaAndInk, {1, 0, 0, 0, 0, 1, 0, 0}, 2),
       2,
       2,
       {kTransparent, 0xFF102030, 0xFF102030, kTransparent}},
      {"1-bit palette",
       BmpFile(3, 1, 1, 0, magentaAndInk, {0xA0, 0, 0, 0}, 2),
       3,
       1,
       {0xFF102030, kTransparent, 0xFF102030}},
      {"4-bit palette, full 16 entries",
       BmpFile(2, 1, 4, 0,
               [&] {
                 // No palette count is passed for this file, so all 16 entries of 4 bytes must be
                 // there; the ones after the first two are black.
                 std::vector<uint8_t> p(64, 0);
                 std::copy(magentaAndInk.begin(), magentaAndInk.end(), p.begin());
                 return p;
               }(),
               {0x10, 0, 0, 0}),
       2,
       1,
       {0xFF102030, kTransparent}},
      {"32-bit, top row first, the fourth byte ignored",
       BmpFile(2, -2, 32, 0, {}, {0x30, 0x20, 0x10, 0x00, 0xFF, 0x00, 0xFF, 0x7F, 1, 2, 3, 4, 5, 6, 7, 8}),
       2,
       2,
       {0xFF102030, kTransparent, 0xFF030201, 0xFF070605}},
      {"32-bit bit fields", BmpFile(1, 1, 32, 3, rgbaMasks, {0xFF, 0x30, 0x20, 0x10}), 1, 1, {0xFF102030}},
      {"rows cut short", BmpFile(2, 2, 24, 0, {}, {1, 2, 3, 4, 5, 6, 0, 0}), 0, 0, {}},
      {"an index past the palette", BmpFile(2, 1, 8, 0, magentaAndInk, {0, 2, 0, 0}, 2), 0, 0, {}},
      {"run-length compressed", BmpFile(2, 1, 8, 1, magentaAndInk, {2, 1, 0, 1}, 2), 0, 0, {}},
      {"16 bits a pixel", BmpFile(2, 1, 16, 0, {}, {0, 0, 0, 0}), 0, 0, {}},
      {"no width", BmpFile(0, 1, 24, 0, {}, {0, 0, 0, 0}), 0, 0, {}},
      {"a header cut short",
       [] {
         std::vector<uint8_t> f = BmpFile(1, 1, 24, 0, {}, {0, 0, 0, 0});
         // 40 bytes end inside the info header, which runs to byte 54.
         f.resize(40);
         return f;
       }(),
       0,
       0,
       {}},
  };
  const std::string path = testing::TempDir() + "canvas_test_kinds.bmp";
  for (const Case& c : cases) {
    WriteBytes(path, c.file);
    Image image;
    const bool loaded = LoadBmp(path, image);
    EXPECT_EQ(loaded, !c.pixels.empty()) << c.what;
    // A wrong outcome has already been reported above, and the image is worth comparing only when
    // a load was both expected and achieved.
    if (!loaded || c.pixels.empty()) continue;
    EXPECT_EQ(image.width, c.width) << c.what;
    EXPECT_EQ(image.height, c.height) << c.what;
    EXPECT_EQ(image.pixels, c.pixels) << c.what;
  }
  std::remove(path.c_str());
}

TEST(LoadBmpTest, LoadsSolidPixelsTopRowFirst) {
  std::string path = testing::TempDir() + "canvas_test_small.bmp";
  WriteBmp(path, 3, 2, {0xFF00FF, 0x102030, 0xFFFFFF, 0x000000, 0xFF0000, 0x0000FE});
  Image image;
  ASSERT_TRUE(LoadBmp(path, image));
  ASSERT_EQ(image.width, 3);
  ASSERT_EQ(image.height, 2);
  // Pixels come out with alpha 0xFF, which turns the file's FF00FF into exactly the key colour
  // that a keyed blit skips.
  const std::vector<uint32_t> expected = {kTransparent, 0xFF102030, 0xFFFFFFFF, 0xFF000000, 0xFFFF0000, 0xFF0000FE};
  EXPECT_EQ(image.pixels, expected);
  std::remove(path.c_str());
}

// Read straight onto the screen, a picture lands as Blit draws it once
// loaded: in either row order, cut to the clip and the screen's edges, and
// with the same cells marked as changed.
TEST_F(CanvasTest, LoadBmpOntoScreenDrawsWhatBlitDrawsOfTheLoadedPicture) {
  std::vector<uint32_t> rgb;
  // The 20 pixels all differ, and no channel overflows: the largest is 3 * 20 = 60. A pixel put in
  // the wrong place therefore has the wrong colour.
  for (uint32_t i = 0; i < 5 * 4; ++i) rgb.push_back(0x010203 * (i + 1));
  const std::string bottomUp = testing::TempDir() + "canvas_test_onto_24.bmp";
  const std::string topDown = testing::TempDir() + "canvas_test_onto_32.bmp";
  WriteBmp(bottomUp, 5, 4, rgb);
  WriteBytes(topDown, BmpFile(2, -2, 32, 0, {}, {0x30, 0x20, 0x10, 0, 1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0}));
  struct Case {
    const char* what;
    const std::string& path;
    int x, y;
    bool clipped;  // to (11, 21)-(12, 23)
  };
  // At (405, 486) only 3 columns and 2 rows of the 5 by 4 picture are on the screen, whose last
  // pixel is (407, 487).
  const Case cases[] = {
      {"bottom row first", bottomUp, 10, 20, false}, {"top row first", topDown, 10, 20, false},
      {"off the top left", bottomUp, -2, -1, false}, {"off the bottom right", bottomUp, 405, 486, false},
      {"in a clip", bottomUp, 10, 20, true},
  };
  std::vector<CanvasRect> blitted, drawn;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Image loaded;
    ASSERT_TRUE(LoadBmp(c.path, loaded));
    // The background is filled before the clip is set, so that the whole screen starts out the
    // same in both rounds.
    FillScreen(kInk);
    if (c.clipped) SetClip(11, 21, 12, 23);
    // Throws away the changes recorded by the fill; the second call then returns those of the blit
    // alone.
    TakeChangedRects(blitted);
    Blit(loaded, c.x, c.y, BlitWay::Opaque);
    TakeChangedRects(blitted);
    // This must be a copy, as the second round draws over the same canvas.
    const std::vector<uint32_t> want = Canvas().pixels;
    // With the clip still on, the next fill would leave the first round's pixels outside it in
    // place.
    ClearClip();
    FillScreen(kInk);
    if (c.clipped) SetClip(11, 21, 12, 23);
    TakeChangedRects(drawn);
    EXPECT_TRUE(LoadBmpOntoScreen(c.path, c.x, c.y));
    TakeChangedRects(drawn);
    ClearClip();
    EXPECT_EQ(Canvas().pixels, want);
    // The loop indexes both lists by the same counter, so a difference in length has to stop the
    // test here.
    ASSERT_EQ(drawn.size(), blitted.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
      EXPECT_EQ(drawn[i].x, blitted[i].x);
      EXPECT_EQ(drawn[i].y, blitted[i].y);
      EXPECT_EQ(drawn[i].w, blitted[i].w);
      EXPECT_EQ(drawn[i].h, blitted[i].h);
    }
  }
  // Refused before any row is read: nothing is drawn.
  WriteBytes(bottomUp, BmpFile(2, 2, 24, 0, {}, {1, 2, 3, 4, 5, 6, 0, 0}));
  FillScreen(kInk);
  // Empties the record after the fill, so that CanvasChanged below speaks only for the two refused
  // loads.
  TakeChangedRects(drawn);
  EXPECT_FALSE(LoadBmpOntoScreen(bottomUp, 0, 0));
  EXPECT_FALSE(LoadBmpOntoScreen(testing::TempDir() + "no_such_picture.bmp", 0, 0));
  EXPECT_FALSE(CanvasChanged());
  std::remove(bottomUp.c_str());
  std::remove(topDown.c_str());
}

TEST(LoadBmpTest, MissingOrBrokenFileFails) {
  Image image;
  EXPECT_FALSE(LoadBmp(testing::TempDir() + "no_such_picture.bmp", image));
  std::string path = testing::TempDir() + "canvas_test_broken.bmp";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  // The text has the right first two letters but is only 24 bytes long, too short for the headers.
  std::fputs("BM this is not a picture", file);
  std::fclose(file);
  EXPECT_FALSE(LoadBmp(path, image));
  std::remove(path.c_str());
}

TEST_F(CanvasTest, DrawingRecordsTheCellsItChanged) {
  struct Case {
    const char* what;
    std::function<void()> draw;
    std::vector<CanvasRect> want;
  };
  // Changes are kept in cells of 8 by 8 pixels, so a wanted rectangle is the drawn area widened to
  // cell edges. The text covers y 178 to 185, which touches the cells starting at 176 and 184 and
  // gives a height of 16; the pixel (407, 487) marks the cell at (400, 480).
  const Case cases[] = {
      {"nothing", [] {}, {}},
      {"one board square", [] { FillRect(104, 232, 135, 263, kInk); }, {{104, 232, 32, 32}}},
      {"text, on the cells it covers", [] { DrawText("ab", 16, 178, kInk); }, {{16, 176, 16, 16}}},
      {"a pixel in the corner", [] { PutPixel(407, 487, kInk); }, {{400, 480, 8, 8}}},
      {"the whole screen, cut at its edges", [] { FillScreen(kInk); }, {{0, 0, kScreenWidth, kScreenHeight}}},
      {"two squares apart",
       [] {
         FillRect(8, 40, 39, 71, kInk);
         FillRect(200, 40, 231, 71, kInk);
       },
       {{8, 40, 32, 32}, {200, 40, 32, 32}}},
      {"touching squares make one",
       [] {
         // The first square ends at x 39 and the second starts at 40, so their cells adjoin and
         // come back as one rectangle 64 wide.
         FillRect(8, 40, 39, 71, kInk);
         FillRect(40, 40, 71, 71, kInk);
       },
       {{8, 40, 64, 32}}},
      {"only what the clip lets through",
       [] {
         // The line runs on to (100, 100), but only the part up to (15, 15) is drawn, and the
         // record must not go beyond it. The clip is dropped within the draw so that it does not
         // cut the later cases.
         SetClip(0, 0, 15, 15);
         DrawLine(0, 0, 100, 100, kInk);
         ClearClip();
       },
       {{0, 0, 16, 16}}},
      {"drawn wholly outside the clip",
       [] {
         SetClip(0, 0, 15, 15);
         FillRect(100, 100, 120, 120, kInk);
         ClearClip();
       },
       {}},
  };
  std::vector<CanvasRect> got;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts the case with an empty record, whatever the reset or an earlier case left in it.
    TakeChangedRects(got);
    c.draw();
    EXPECT_EQ(CanvasChanged(), !c.want.empty());
    TakeChangedRects(got);
    ASSERT_EQ(got.size(), c.want.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].x, c.want[i].x);
      EXPECT_EQ(got[i].y, c.want[i].y);
      EXPECT_EQ(got[i].w, c.want[i].w);
      EXPECT_EQ(got[i].h, c.want[i].h);
    }
    EXPECT_FALSE(CanvasChanged()) << "taken, then forgotten";
  }
}

}  // namespace
