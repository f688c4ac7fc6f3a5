// The stats column and the board as the player's controls: what a click on a
// stat or on a board square does, the targeting modes and their indicator.
#include "play/targeting.h"

#include <iterator>
#include <string>

#include "play/board_view.h"
#include "play/main_loop.h"
#include "rules/catalogue.h"
#include "rules/encounters.h"
#include "rules/game_state.h"
#include "rules/spells.h"
#include "rules/tile_numbers.h"
#include "screens/trading.h"
#include "ui/messages.h"
#include "ui/play_state.h"
#include "view/screen.h"

namespace {

struct ModeDef {
  const char* name;
  const char* prompt;
  int32_t indicatorTile;
};

constexpr ModeDef kModeDefs[] = {
    {"", "", Tiles::Empty},
    {"lightning", "Choose a column of the map", Tiles::Lightning},
    {"bomb", "Place the bomb on the map", Tiles::Bomb},
    {"hand", "Select a square on the map", Tiles::Hand},
};
static_assert(std::size(kModeDefs) == Mode::Count, "one row per mode");

// The indicator sits under the board's right end: 32 px in from its right
// edge, 8 px below its bottom.
constexpr int kIndicatorX = kBoardLeft + kBoardSize - 32;
constexpr int kIndicatorY = kBoardTop + kBoardSize + 8;

void TellCount(int stat) {
  ShowMessage("You have " + std::to_string(game.stats[stat]) + " " + kStatDefs[stat].name + ".", 0);
}

void TellNone(int stat) {
  std::string name = kStatDefs[stat].name;
  ShowMessage(kStatDefs[stat].usable ? "You have no " + name + " to use." : "You have no " + name + ".", 0);
}

}  // namespace

const char* ModeName(int mode) { return kModeDefs[mode].name; }

void DrawModeIndicator() {
  LockScreen();
  FillRect(kIndicatorX, kIndicatorY, kIndicatorX + 31, kIndicatorY + 31, kBackground);
  DrawTile(kModeDefs[play.mode].indicatorTile, kIndicatorX, kIndicatorY, Way::Transparent);
  UnlockScreen();
}

void SetGameMode(int mode) {
  LockScreen();
  play.mode = mode;
  DrawModeIndicator();
  if (mode != Mode::Normal) ShowMessage(std::string(kModeDefs[mode].prompt) + ", <Esc> to cancel.", 0);
  UnlockScreen();
}

void CancelGameMode() {
  if (play.mode == Mode::Normal) return;
  LockScreen();
  ShowMessage(std::string("Canceled ") + ModeName(play.mode) + " mode.", 0);
  play.mode = Mode::Normal;
  DrawModeIndicator();
  UnlockScreen();
}

int StatClick(int stat) {
  if (play.mode == Mode::Normal && (game.stats[stat] > 0 || stat == Stat::Gold)) {
    switch (stat) {
      case Stat::Suns: CastSun(); return 1;
      case Stat::Shields: CastShield(); return 1;
      case Stat::Bombs: SetGameMode(Mode::Bomb); return 0;
      case Stat::Lightning: SetGameMode(Mode::Lightning); return 0;
      case Stat::Hands: SetGameMode(Mode::Hand); return 0;
      case Stat::Gold:
        // Gold opens the screen even when there is none: it also shows prices.
        RunTradingScreen();
        EnterPlayScreen();
        return 0;
      default: TellCount(stat); return 0;
    }
  }
  if (play.mode != Mode::Normal) {
    // Any stat cancels, the armed one included: a second click never re-arms.
    ShowMessage("Spell canceled.", 0);
    SetGameMode(Mode::Normal);
    return 0;
  }
  TellNone(stat);
  return 0;
}

int BoardClick(int col, int row) {
  switch (play.mode) {
    case Mode::Normal:
      if (!IsFinished(col) && row == kBoardRows - 1) return MeetSquare(col, row, 0);
      return 0;
    case Mode::Lightning:
      // A finished column is no target; the mode stays armed for another try.
      if (IsFinished(col)) return 0;
      StrikeLightning(col, 1);
      SetGameMode(Mode::Normal);
      return 1;
    case Mode::Bomb:
      DropBomb(col, row, 1);
      SetGameMode(Mode::Normal);
      return 1;
    case Mode::Hand: {
      int result = ReachWithHand(col, row);
      SetGameMode(Mode::Normal);
      return result;
    }
    default: return 0;
  }
}
