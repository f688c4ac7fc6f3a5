#include "view/screen.h"

#include <array>

#include "build_info.h"
#include "platform/platform.h"
#include "rules/catalogue.h"
#include "rules/game_state.h"
#include "rules/spells.h"
#include "rules/tile_numbers.h"

namespace {

// Slot 0 is never used: tiles are numbered from 1.
std::array<Image, kTileCount + 1> tiles;
Image scratch;
int lockDepth = 0;

struct Strip {
  const char* file;
  int firstTile;
  int cellCount;
  int cellsNeeded;  // no table uses tile 148, so the third strip may stop at 49 cells
};
constexpr Strip kStrips[] = {{"dtiles.bmp", 1, 49, 49}, {"dtiles2.bmp", 50, 49, 49}, {"dtiles3.bmp", 99, 50, 49}};

// What is wrong with a strip as read, or "" when every tile it must hold is there.
std::string StripProblem(const std::string& path, bool loaded, const Image& picture, const Strip& strip) {
  if (!FileExists(path)) return path + ": the file is missing";
  if (!loaded) return path + ": not a BMP picture that can be read";
  if (picture.height < kTileSize) {
    return path + ": " + std::to_string(picture.height) + " pixels high; the tiles need " + std::to_string(kTileSize);
  }
  int widthNeeded = kTileSize * strip.cellsNeeded;
  if (picture.width < widthNeeded) {
    return path + ": " + std::to_string(picture.width) + " pixels wide; its " + std::to_string(strip.cellsNeeded) +
           " tiles need " + std::to_string(widthNeeded);
  }
  return "";
}

BlitWay BlitWayOf(Way way) {
  switch (way) {
    case Way::Opaque: return BlitWay::Opaque;
    case Way::Transparent: return BlitWay::Keyed;
    case Way::Blended: return BlitWay::Blended;
  }
  return BlitWay::Opaque;
}

bool IsSpace(char c) { return c == ' '; }

}  // namespace

int32_t goldTile = Tiles::Gold;

int32_t StatTile(int32_t stat) {
  if (stat == Stat::Gold) return goldTile;
  return kStatDefs[stat].tile;
}

namespace {
// Shown on hover and on the help pages alike.
constexpr const char* kStatDescriptions[kStatCount] = {
    "They unlock doors and chests.",          "They light up darkness and caves.",
    "Click it to increase your skills.",      "Click it to magically attack things.",
    "Click it to magically attack a column.", "Click it to expel darkness, monsters.",
    "Click it to blow up something.",         "Click it to get something from afar.",
    "Must be positive to pass by monsters.",
};
}  // namespace

const char* StatDescription(int stat) { return kStatDescriptions[stat]; }

std::string TrimSpaces(const std::string& text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

void LockScreen() {
  // The canvas needs no real lock; the depth alone batches the drawing.
  ++lockDepth;
}

void UnlockScreen() {
  if (lockDepth > 0) --lockDepth;
  if (lockDepth > 0) return;
  PresentCanvas();
}

void ClearScreen() { FillScreen(kBackground); }

std::string GraphicsFolder() {
  // The build tree keeps gfx/ beside the program; an install keeps it in its
  // data folder, found from the program's own place so a moved prefix works.
  return JoinPath(ProgramFolder(), IsInstalledLayout() ? GLOAMDECK_INSTALLED_GFX : "gfx");
}

void ShowWindowIcon() {
  Image icon;
  // Without its picture the window keeps the desktop's default one.
  if (LoadBmp(JoinPath(GraphicsFolder(), "dicon.bmp"), icon)) SetWindowIcon(icon);
}

int LockDepth() { return lockDepth; }

void ResetScreenLock() { lockDepth = 0; }

void DrawTitlePicture() {
  LockScreen();
  // Missing or unreadable, it is skipped.
  LoadBmpOntoScreen(JoinPath(GraphicsFolder(), "dtitle.bmp"), 0, 0);
  UnlockScreen();
}

std::vector<std::string> LoadTiles() {
  std::vector<std::string> problems;
  for (const Strip& strip : kStrips) {
    std::string path = JoinPath(GraphicsFolder(), strip.file);
    Image picture;
    bool loaded = LoadBmp(path, picture);
    std::string problem = StripProblem(path, loaded, picture, strip);
    if (!problem.empty()) problems.push_back(problem);
    for (int k = 1; k <= strip.cellCount; ++k) {
      Image& tile = tiles[strip.firstTile + k - 1];
      tile = MakeImage(kTileSize, kTileSize);
      // A cell beyond the strip's right edge stays transparent.
      if (loaded && kTileSize * k <= picture.width) {
        CopyRect(picture, kTileSize * (k - 1), 0, kTileSize, kTileSize, tile, 0, 0);
      }
    }
  }
  scratch = MakeImage(kTileSize, kTileSize);
  return problems;
}

void FreeTiles() {
  for (Image& tile : tiles) tile = Image{};
  scratch = Image{};
}

Image& TileImage(int n) { return tiles[(n >= 1 && n <= kTileCount) ? n : 0]; }

Image& ScratchTile() { return scratch; }

void DrawTile(int n, int x, int y, Way way, int alpha) {
  if (n < 1 || n > kTileCount) return;
  // Locked so a lone tile drawn outside any batch still reaches the window.
  LockScreen();
  Blit(tiles[n], x, y, BlitWayOf(way), way == Way::Blended ? alpha : 255);
  UnlockScreen();
}

void DrawPanel(int x1, int y1, int x2, int y2) {
  LockScreen();
  FillRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1, kBlack);
  FrameRect(x1, y1, x2, y2, kSlate);
  UnlockScreen();
}

void DrawCentredText(const std::string& text, int cx, int y) {
  int halfWidth = static_cast<int>(text.size()) * 8 / 2;
  LockScreen();
  DrawText(text, cx - halfWidth, y, kForeground);
  UnlockScreen();
}

std::vector<std::string> WrapText(const std::string& text, int charsPerLine) {
  std::vector<std::string> lines;
  std::string rest = text;
  bool indent = false;
  bool broke = false;
  while (!rest.empty()) {
    size_t n = static_cast<size_t>(indent ? charsPerLine - 2 : charsPerLine);
    std::string line = rest.substr(0, n);
    rest.erase(0, line.size());
    size_t marker = line.find('\\');
    if (marker != std::string::npos) {
      rest.insert(0, line.substr(marker + 1));
      line = line.substr(0, marker) + " ";
      broke = true;
    }
    std::string whole = line;
    std::string wholeRest = rest;
    while (!line.empty() && !rest.empty() && !IsSpace(line.back()) && !IsSpace(rest.front())) {
      rest.insert(rest.begin(), line.back());
      line.pop_back();
    }
    // A word longer than the line is broken where the line ends, so the
    // loop always makes progress.
    if (line.empty()) {
      line = whole;
      rest = wholeRest;
    }
    line = TrimSpaces(line);
    if (indent) line = "  " + line;
    if (!line.empty() && line[0] == '*') indent = true;
    if (broke) {
      indent = false;
      broke = false;
    }
    lines.push_back(line);
  }
  return lines;
}

void DrawWrappedText(const std::string& text, int x, int y, int charsPerLine, int lineStep) {
  LockScreen();
  for (const std::string& line : WrapText(text, charsPerLine)) {
    DrawText(line, x, y, kForeground);
    y += lineStep;
  }
  UnlockScreen();
}

void DrawChanceIcon(int spellTile, int chance, int boost, int x, int y) {
  LockScreen();
  DrawTile(Tiles::IconBacking, x, y, Way::Opaque);
  DrawTile(spellTile, x, y, Way::Transparent);
  if (chance == -1) {
    DrawTile(Tiles::Blocked, x, y, Way::Transparent);
  } else {
    DrawText(std::to_string(chance + boost) + "%", x, y - 10, kForeground);
  }
  UnlockScreen();
}

void DrawSpellIcons(int32_t kind, int x, int y, bool withBoosts) {
  const EncounterDef& def = kEncounterDefs[kind];
  auto boost = [&](int32_t skill) { return withBoosts ? game.skills[skill] : 0; };
  LockScreen();
  DrawChanceIcon(StatTile(Stat::Shields), def.shieldChance, boost(Skill::ShieldBoost), x, y);
  DrawChanceIcon(StatTile(Stat::Suns), def.sunChance, boost(Skill::SunBoost), x + 32, y);
  DrawChanceIcon(StatTile(Stat::Lightning), def.lightningChance, boost(Skill::LightningBoost), x + 64, y);
  DrawTile(Tiles::IconBacking, x + 128, y, Way::Opaque);
  DrawTile(StatTile(Stat::Bombs), x + 128, y, Way::Transparent);
  if (BombCannotAct(kind)) DrawTile(Tiles::Blocked, x + 128, y, Way::Transparent);
  UnlockScreen();
}

void DrawTexturedBackground() {
  LockScreen();
  // The blocked mark is mostly transparent and the texture is blended over
  // it, so whatever was on the screen would show through faintly: start
  // from a clear screen.
  ClearScreen();
  for (int y = 0; y <= 480; y += kTileSize) {
    for (int x = 0; x <= 384; x += kTileSize) {
      DrawTile(Tiles::Blocked, x, y, Way::Transparent);
      DrawTile(Tiles::Texture, x, y, Way::Blended, 192);
    }
  }
  UnlockScreen();
}

void DrawBoxOnTexture(int x, int y, int w, int h) {
  LockScreen();
  DrawTexturedBackground();
  FillRect(x, y, x + w, y + h, kBackground);
  FrameRect(x, y, x + w, y + h, kWhite);
  UnlockScreen();
}

void DrawHeaderBand(int y) {
  LockScreen();
  DrawTexturedBackground();
  FillRect(0, 0, kScreenWidth - 1, y, kBackground);
  DrawLine(0, y + 1, kScreenWidth - 1, y + 1, kWhite);
  UnlockScreen();
}
