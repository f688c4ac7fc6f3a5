// The window's colours, the nesting screen lock, the tile set and the drawing
// primitives that several screens share.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "rules/rounding.h"

constexpr uint32_t kForeground = 0xFFFAF0E6;  // default text colour
constexpr uint32_t kBackground = 0xFF2E473B;  // clears and erasing
constexpr uint32_t kYellow = 0xFFFFFF00;
constexpr uint32_t kSlate = 0xFF708090;
constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kDimGrey = 0xFF696969;
constexpr uint32_t kButtonFrame = 0xFFFAEBD7;
constexpr uint32_t kPressedFace = 0xFF2F4F4F;
constexpr uint32_t kPressedCaption = 0xFFC0C0C0;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kBeam = 0xFF964514;
constexpr uint32_t kDarkBox = 0xFF292421;
constexpr uint32_t kRed = 0xFFFF0000;

constexpr int kTileCount = 148;

void LockScreen();
void UnlockScreen();  // the outermost unlock presents the frame
int LockDepth();      // how many locks are open
void ResetScreenLock();
void ClearScreen();  // fills with kBackground

// The title picture from gfx/, when it is there.
void DrawTitlePicture();
void ShowWindowIcon();  // gfx/dicon.bmp, when there
// Cuts the tiles from the three strips. Returns what was wrong, one text
// naming the file per strip that is missing, unreadable or too small, and
// nothing when every tile the game uses was read.
std::vector<std::string> LoadTiles();
void FreeTiles();
// Tile n, 1 to 148; the scratch image saves the pixels under the hovered square.
Image& TileImage(int n);
Image& ScratchTile();
// The folder of the strips: ProgramFolder() + "gfx", or the installed one.
std::string GraphicsFolder();

// The Gold stat's picture, which the play screen sets from the scenario
// (3, 74, 75 or 68); the trading screen reads its permissions from it.
extern int32_t goldTile;
// The stat's tile, with Gold's taken from goldTile.
int32_t StatTile(int32_t stat);
// The stat's one-line description, on hover and on the help pages alike.
const char* StatDescription(int stat);

enum class Way { Opaque, Transparent, Blended };
void DrawTile(int n, int x, int y, Way way, int alpha = 255);
void DrawPanel(int x1, int y1, int x2, int y2);
void DrawCentredText(const std::string& text, int cx, int y);
// The lines DrawWrappedText draws: at most charsPerLine characters each,
// broken at spaces and at the backslash marker, bullet items indented.
std::vector<std::string> WrapText(const std::string& text, int charsPerLine);
void DrawWrappedText(const std::string& text, int x, int y, int charsPerLine, int lineStep);
void DrawChanceIcon(int spellTile, int chance, int boost, int x, int y);
// An encounter kind's four spell icons from (x, y): the shield, sun and
// lightning chances (with the hero's boosts when withBoosts) 32 pixels apart,
// and the bomb 128 pixels right, marked where a bomb does not act.
void DrawSpellIcons(int32_t kind, int x, int y, bool withBoosts);
void DrawTexturedBackground();
void DrawBoxOnTexture(int x, int y, int w, int h);
void DrawHeaderBand(int y);

// The text without the spaces at either end.
std::string TrimSpaces(const std::string& text);
