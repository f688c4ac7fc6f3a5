/*
 * Checks the drawing layer by calling it and reading pixels back: batching of presents, panels and
 * text, tile drawing, the backgrounds, and the loading of pictures from disk. Most drawing checks
 * first fill the canvas with a known colour, so a pixel left alone can be told from one drawn.
 * Wrapped text is compared with the same lines drawn one by one. The loading tests write small
 * bitmaps into a temporary program folder, in which a colour names its cell, and point the program
 * back at "./" before deleting that folder.
 */
#include "view/screen.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "pixel_probe.h"
#include "platform/headless/headless.h"
#include "play/main_loop.h"
#include "rules/tile_numbers.h"
#include "test_support.h"
#include "ui/play_state.h"

namespace {

// Tests here paint tiles or load them from their own files.
using ScreenTest = PaintedTilesTest<>;

// Only exact halves go to the even neighbour: 5/2 is 2.5 and gives 2, 7/2 is 3.5 and gives 4.
// Other values go to the nearest, so 26/10 gives 3 and -2/3 gives -1, where cutting off the
// fraction would give 0.
TEST(RoundHalfEvenTest, RoundsHalvesToTheEvenNeighbour) {
  struct Case {
    int64_t num, den;
    int32_t expected;
  };
  const Case cases[] = {
      {5, 2, 2},   {7, 2, 4},   {709, 2, 354}, {56, 2, 28},   {25, 10, 2}, {15, 10, 2},
      {35, 10, 4}, {26, 10, 3}, {-5, 2, -2},   {-7, 2, -4},   {-1, 3, 0},  {-2, 3, -1},
      {0, 7, 0},   {1, 3, 0},   {2, 3, 1},     {-31, 2, -16}, {29, 2, 14},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundHalfEven(c.num, c.den), c.expected) << c.num << "/" << c.den;
  }
}

TEST_F(ScreenTest, NestedLocksPresentOnceAtTheOutermostUnlock) {
  int before = PresentCount();
  LockScreen();
  LockScreen();
  FillRect(0, 0, 10, 10, kYellow);
  UnlockScreen();
  EXPECT_EQ(LockDepth(), 1);
  EXPECT_EQ(PresentCount(), before) << "an unlock at depth 2 must not present";
  UnlockScreen();
  EXPECT_EQ(LockDepth(), 0);
  EXPECT_EQ(PresentCount(), before + 1);
  // Pixels are stored row by row, so this is the pixel at (5, 5), inside the rectangle filled
  // under the lock.
  EXPECT_EQ(PresentedFrame().pixels[5 * kScreenWidth + 5], kYellow);
}

TEST_F(ScreenTest, ALoneDrawingCallOutsideABatchIsPresented) {
  int before = PresentCount();
  DrawPanel(10, 10, 50, 50);
  EXPECT_EQ(PresentCount(), before + 1);
  EXPECT_EQ(LockDepth(), 0);
}

// The second pair of numbers is the far corner, itself part of the frame: (400, 392) is slate and
// (401, 393) is untouched. The frame is one pixel thick.
TEST_F(ScreenTest, PanelIsABlackBoxInASlateFrame) {
  FillScreen(kWhite);
  DrawPanel(8, 335, 400, 392);
  EXPECT_EQ(Pixel(8, 335), kSlate);
  EXPECT_EQ(Pixel(400, 392), kSlate);
  EXPECT_EQ(Pixel(9, 336), kBlack);
  EXPECT_EQ(Pixel(399, 391), kBlack);
  EXPECT_EQ(Pixel(401, 393), kWhite);
}

TEST_F(ScreenTest, CentredTextStartsHalfItsWidthLeftRoundedDown) {
  ClearScreen();
  DrawCentredText("abc", 100, 50);  // 24 wide: starts at 88
  EXPECT_TRUE(TextShownAt("abc", 88, 50, kForeground));
}

// Draws the wrapped text and the expected lines each on a clean screen and
// compares what was drawn.
void ExpectWrapped(const std::string& text, int charsPerLine, const std::vector<std::string>& lines) {
  ClearScreen();
  DrawWrappedText(text, 20, 30, charsPerLine, 12);
  // Copied, because the expected lines are drawn next on the same canvas. An empty expected line
  // draws nothing but still moves the following one down by 12.
  std::vector<uint32_t> wrapped = Canvas().pixels;
  ClearScreen();
  for (size_t i = 0; i < lines.size(); ++i) DrawText(lines[i], 20, 30 + 12 * static_cast<int>(i), kForeground);
  EXPECT_TRUE(wrapped == Canvas().pixels) << "text: " << text;
}

TEST_F(ScreenTest, WrappedTextBreaksAtTheLastSpaceThatFits) {
  // 30 characters, 28 a line: the 28th character is inside "lines".
  ExpectWrapped("Seven columns of seven lines.", 28, {"Seven columns of seven", "lines."});
  ExpectWrapped("Short one.", 28, {"Short one."});
}

TEST_F(ScreenTest, WrappedTextKeepsSpacesAfterTheBreakOut) { ExpectWrapped("abc  def", 4, {"abc", "def"}); }

TEST_F(ScreenTest, BackslashBreaksTheLineAndTwoGiveAnEmptyLine) {
  ExpectWrapped("One\\Two", 28, {"One", "Two"});
  ExpectWrapped("One\\\\Two", 28, {"One", "", "Two"});
}

// "*Bullet item" fills its 12 characters exactly. The lines wrapped after it start two spaces in,
// and the backslash ends that indent, so "Next" stands at the left edge.
TEST_F(ScreenTest, BulletedItemIsIndentedUntilALineBreak) {
  ExpectWrapped("*Bullet item that wraps around here\\Next", 12,
                {"*Bullet item", "  that", "  wraps", "  around", "  here", "Next"});
}

// Ten letters at four a line are cut into 4, 4 and 2. "ij xy" would take five, so "xy" gets a line
// of its own.
TEST_F(ScreenTest, AWordLongerThanTheLineIsCutWhereTheLineEnds) {
  ExpectWrapped("abcdefghij xy", 4, {"abcd", "efgh", "ij", "xy"});
}

// The painted mark covers only pixels 8 to 23 of the tile each way, hence the probes on either
// side of its edges.
TEST_F(ScreenTest, TransparentTileLeavesTheLowerOneVisible) {
  PaintTile(Tiles::Blocked, kRed);
  PaintMark(Tiles::Empty, kYellow);
  DrawTile(Tiles::Blocked, 0, 0, Way::Opaque);
  DrawTile(Tiles::Empty, 0, 0, Way::Transparent);
  EXPECT_EQ(Pixel(0, 0), kRed);
  EXPECT_EQ(Pixel(7, 8), kRed);
  EXPECT_EQ(Pixel(8, 8), kYellow);
  EXPECT_EQ(Pixel(23, 23), kYellow);
  EXPECT_EQ(Pixel(31, 31), kRed);
  DrawTile(Tiles::Blocked, 40, 0, Way::Opaque);
  DrawTile(Tiles::Empty, 40, 0, Way::Blended, 0);
  EXPECT_EQ(Pixel(48, 8), kRed) << "alpha 0 leaves what is beneath";
}

TEST_F(ScreenTest, TexturedBackgroundCoversTheWholeWindow) {
  PaintTile(Tiles::Blocked, kRed);
  PaintMark(Tiles::Texture, kWhite);
  FillScreen(kYellow);
  DrawTexturedBackground();
  EXPECT_EQ(CountColour(0, 0, kScreenWidth - 1, kScreenHeight - 1, kYellow), 0);
  // The texture is blended at 192 over the blocked mark; the last tiles are cut at the edges.
  uint32_t textured = Pixel(8, 8);
  EXPECT_NE(textured, kWhite);
  EXPECT_NE(textured, kRed);
  // With 32-pixel tiles laid from the corner, x 407 is 23 into the tile starting at 384, the
  // mark's last column. In the next check y 487 is only 7 into the row starting at 480, above the
  // mark, so the red beneath shows.
  EXPECT_EQ(Pixel(407, 8), textured);
  EXPECT_EQ(Pixel(407, 487), kRed);
}

TEST_F(ScreenTest, TexturedBackgroundDoesNotLetThePreviousScreenShowThrough) {
  PaintMark(Tiles::Blocked, kRed);  // a mark with transparent surroundings
  PaintMark(Tiles::Texture, kWhite);
  FillScreen(kYellow);
  DrawTexturedBackground();
  // Neither tile paints this pixel, so the colour of the earlier fill would come through here if
  // the background did not cover it first.
  const uint32_t afterYellow = Pixel(1, 1);  // outside both marks
  FillScreen(kBlack);
  DrawTexturedBackground();
  EXPECT_EQ(Pixel(1, 1), afterYellow);
}

TEST_F(ScreenTest, HeaderBandAndBoxOnTexture) {
  DrawHeaderBand(40);
  EXPECT_EQ(Pixel(0, 0), kBackground);
  EXPECT_EQ(Pixel(407, 40), kBackground);
  EXPECT_EQ(Pixel(0, 41), kWhite);
  EXPECT_EQ(Pixel(407, 41), kWhite);
  // Here the last two numbers are a width and a height, unlike DrawPanel's: the far corner is (20
  // + 100, 30 + 50), and it belongs to the frame.
  DrawBoxOnTexture(20, 30, 100, 50);
  EXPECT_EQ(Pixel(20, 30), kWhite);
  EXPECT_EQ(Pixel(120, 80), kWhite);
  EXPECT_EQ(Pixel(70, 55), kBackground);
}

// A 24-bit BMP strip whose cell k (from 1) is filled with red k, green g.
void WriteStrip(const std::string& path, int cells, int green) {
  int width = 32 * cells, height = 32;
  int rowBytes = width * 3;  // a multiple of 4 for whole cells
  // The pixels follow a 14-byte file header and a 40-byte info header, 54 bytes in all. Header
  // fields not set below stay zero.
  std::vector<unsigned char> data(54 + static_cast<size_t>(rowBytes) * height);
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) data[at + i] = static_cast<unsigned char>(v >> (8 * i));
  };
  data[0] = 'B';
  data[1] = 'M';
  put32(2, static_cast<uint32_t>(data.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(width));
  put32(22, static_cast<uint32_t>(height));
  data[26] = 1;
  data[28] = 24;
  put32(34, static_cast<uint32_t>(rowBytes) * height);
  // A positive height means the rows are stored bottom up. That makes no difference here, since a
  // column has one colour from top to bottom.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      size_t at = 54 + static_cast<size_t>(y) * rowBytes + static_cast<size_t>(x) * 3;
      data[at] = 0;  // blue
      data[at + 1] = static_cast<unsigned char>(green);
      data[at + 2] = static_cast<unsigned char>(x / 32 + 1);
    }
  }
  FILE* f = std::fopen(path.c_str(), "wb");
  // A failed assertion leaves only this helper; the calling test goes on.
  ASSERT_NE(f, nullptr);
  std::fwrite(data.data(), 1, data.size(), f);
  std::fclose(f);
}

uint32_t CellColour(int k, int green) { return 0xFF000000u | (uint32_t(k) << 16) | (uint32_t(green) << 8); }

bool Transparent(const Image& tile) {
  for (uint32_t p : tile.pixels) {
    if (p != kTransparent) return false;
  }
  // The size is checked too, since an image without pixels would pass the loop.
  return tile.width == 32 && tile.height == 32;
}

// Tiles are numbered on through the strips: 1 to 49, 50 to 98, then from 99. Cell 50 of the third
// strip is therefore tile 98 + 50 = 148, the one tile that strip may lack without a complaint.
TEST_F(ScreenTest, LoadTilesCutsTheStripsCellByCell) {
  std::string folder = MakeTempProgramFolder("tiles");
  std::filesystem::create_directories(folder + "gfx");
  WriteStrip(folder + "gfx/dtiles.bmp", 49, 1);
  WriteStrip(folder + "gfx/dtiles3.bmp", 50, 3);  // dtiles2.bmp is missing

  EXPECT_EQ(LoadTiles(), std::vector<std::string>{folder + "gfx/dtiles2.bmp: the file is missing"});
  EXPECT_EQ(TileImage(1).pixels[0], CellColour(1, 1));
  EXPECT_EQ(TileImage(49).pixels[32 * 32 - 1], CellColour(49, 1));
  EXPECT_TRUE(Transparent(TileImage(50))) << "a missing strip leaves its tiles transparent";
  EXPECT_TRUE(Transparent(TileImage(98)));
  EXPECT_EQ(TileImage(99).pixels[0], CellColour(1, 3));
  EXPECT_EQ(TileImage(148).pixels[0], CellColour(50, 3)) << "a 1600-pixel strip fills tile 148";
  EXPECT_TRUE(Transparent(ScratchTile()));

  WriteStrip(folder + "gfx/dtiles3.bmp", 49, 3);
  WriteStrip(folder + "gfx/dtiles2.bmp", 48, 2);
  EXPECT_EQ(LoadTiles(), std::vector<std::string>{folder + "gfx/dtiles2.bmp: 1536 pixels wide; its 49 tiles need 1568"})
      << "the third strip needs no tile 148";
  EXPECT_EQ(TileImage(147).pixels[0], CellColour(49, 3));
  // The first load had filled this tile, so a second load must also empty what it does not find.
  EXPECT_TRUE(Transparent(TileImage(148))) << "a 1568-pixel strip leaves tile 148 transparent";

  SetProgramFolder("./");
  std::filesystem::remove_all(folder);
}

TEST_F(ScreenTest, TitlePictureIsOneFrameOverTheClearedWindowOrTheClearedWindowAlone) {
  std::string folder = MakeTempProgramFolder("title");
  std::filesystem::create_directories(folder + "gfx");
  WriteStrip(folder + "gfx/dtitle.bmp", 2, 5);
  FillScreen(kYellow);
  int before = PresentCount();
  ShowTitlePicture();
  // Clearing and picture must arrive in a single present, or a blank frame would flash up before
  // the title.
  EXPECT_EQ(PresentCount() - before, 1);
  EXPECT_EQ(Pixel(0, 0), CellColour(1, 5));
  // Two cells make a picture of 64 by 32, so this is its last pixel and the next two probes are
  // the first ones outside it.
  EXPECT_EQ(Pixel(63, 31), CellColour(2, 5));
  EXPECT_EQ(Pixel(64, 0), kBackground) << "beside a small picture the window is cleared";
  EXPECT_EQ(Pixel(0, 32), kBackground);

  std::filesystem::remove(folder + "gfx/dtitle.bmp");
  FillScreen(kYellow);
  before = PresentCount();
  ShowTitlePicture();  // no picture: skipped, over the cleared window
  EXPECT_EQ(PresentCount() - before, 1);
  EXPECT_EQ(Pixel(0, 0), kBackground);
  EXPECT_EQ(Pixel(kScreenWidth - 1, kScreenHeight - 1), kBackground);
  SetProgramFolder("./");
  std::filesystem::remove_all(folder);
}

}  // namespace
