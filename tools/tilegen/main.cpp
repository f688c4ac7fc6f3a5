// tilegen: paints the game's tile strips and title picture.
//   tilegen OUTPUT_FOLDER EMOJI_FONT [ICON_FOLDER]
// writes dtiles.bmp, dtiles2.bmp, dtiles3.bmp, dtitle.bmp and
// contact_sheet.bmp into OUTPUT_FOLDER; with ICON_FOLDER, also the window's
// icon dicon.bmp into OUTPUT_FOLDER and the desktop's NxN.png icons there.
#include <cstdio>
#include <memory>
#include <string>

#include "backgrounds.h"
#include "bmp_writer.h"
#include "contact_sheet.h"
#include "day_tiles.h"
#include "emoji.h"
#include "icons.h"
#include "pictures.h"
#include "program_tiles.h"
#include "tile_set.h"
#include "title.h"

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: tilegen OUTPUT_FOLDER EMOJI_FONT [ICON_FOLDER]\n");
    return 2;
  }
  std::string folder = argv[1], error;
  if (!OpenEmojiFont(argv[2], error)) {
    std::fprintf(stderr, "tilegen: %s\n", error.c_str());
    return 1;
  }
  auto set = std::make_unique<TileSet>();
  for (Tile& t : set->tiles) t = BlankTile();
  PaintBackgrounds(*set);
  PaintProgramTiles(*set);
  PaintDayTiles(*set);
  PaintPictures(*set);
  std::string missing = MissingGlyphs();
  CloseEmojiFont();
  if (!missing.empty()) {
    // An older font lacks newer emoji: better no tiles than blank ones.
    std::fprintf(stderr, "tilegen: the emoji font lacks%s (install a recent fonts-noto-color-emoji)\n",
                 missing.c_str());
    return 1;
  }
  bool ok = WriteStrips(*set, folder) && WriteBmp(folder + "/dtitle.bmp", PaintTitle(*set)) &&
            WriteBmp(folder + "/contact_sheet.bmp", PaintContactSheet(*set)) &&
            (argc < 4 || WriteIcons(*set, folder, argv[3]));
  if (!ok) {
    std::fprintf(stderr, "tilegen: cannot write the pictures into %s\n", folder.c_str());
    return 1;
  }
  return 0;
}
