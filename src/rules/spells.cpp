// The stats column as spell book: what a click on a stat or on the board
// does, the targeting modes and their indicator.
#include "rules/spells.h"

#include <string>

#include "play/board_view.h"
#include "play/effects.h"
#include "play/main_loop.h"
#include "play/messages.h"
#include "play/play_state.h"
#include "play/screen.h"
#include "rules/catalogue.h"
#include "rules/encounters.h"
#include "rules/game_state.h"
#include "rules/random.h"
#include "scenarios/tables.h"
#include "screens/trading.h"

namespace {

struct ModeDef {
  const char* name;
  const char* prompt;
  int32_t indicatorTile;
};

constexpr ModeDef kModeDefs[4] = {
    {"", "", 100},
    {"lightning", "Choose a column of the map", 13},
    {"bomb", "Place the bomb on the map", 7},
    {"hand", "Select a square on the map", 39},
};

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

bool BombCannotAct(int kind) { return kind == Enc::Empty || kind == Enc::TheEnd; }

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

// ---- The five spells ----

namespace {

constexpr int32_t kGlowTile = 47;
constexpr int32_t kShieldTile = 24;
constexpr int32_t kShieldHitTile = 77;
constexpr int32_t kBombTile = 7;
constexpr int32_t kBlastMarkTile = 33;

// A spell tests a square with its kind's chance plus the hero's boost; the
// roll is made even for an immune kind, so every tested square costs one.
bool SpellHits(int32_t chance, int32_t skill) {
  if (chance != -1) chance += game.skills[skill];
  int32_t roll = RandomInt(100);
  return chance != -1 && roll <= chance;
}

int32_t KindAt(int col, int row) { return game.columns[col].squares[row]; }

int32_t BackgroundTile(int col) { return kLocationTable[game.columns[col].location].backgroundTile; }

// The scorch left where a spell emptied a square.
void MarkBlast(int col, int row) {
  LockScreen();
  DrawTile(BackgroundTile(col), SquareX(col), SquareY(row), Way::Opaque);
  DrawTile(kBlastMarkTile, SquareX(col), SquareY(row), Way::Transparent);
  UnlockScreen();
}

void SunGlow() {
  LockScreen();
  for (int col = 0; col < kBoardColumns; ++col) {
    for (int row = 0; row < kBoardRows; ++row) DrawTile(kGlowTile, SquareX(col), SquareY(row), Way::Blended, 128);
  }
  UnlockScreen();
  Pause(1000);
  RedrawBoard();
}

void BoltSegment(int col, int row, int& x) {
  static constexpr int kOffsets[5] = {0, -1, -2, -1, 2};
  int newX = SquareX(col) + RandomInt(26) + 3;
  int bottom = SquareY(row) + 31;
  int top = SquareY(row);
  LockScreen();
  for (int d : kOffsets) DrawLine(x + d, bottom, newX + d, top, kYellow);
  UnlockScreen();
  x = newX;
  Pause(150);
}

// Rings that grow from the target square's centre, kept inside the board.
void BombBlast(int col, int row) {
  int cx = SquareX(col) + 16;
  int cy = SquareY(row) + 16;
  SetClip(kBoardLeft, kBoardTop, kBoardLeft + kBoardSize - 1, kBoardTop + kBoardSize - 1);
  for (int step = 1; step <= 24; ++step) {
    LockScreen();
    DrawCircle(cx, cy, 2 * step, kYellow);
    UnlockScreen();
    Pause(20);
    LockScreen();
    DrawCircle(cx, cy, 2 * step, kBlack);
    UnlockScreen();
  }
  ClearClip();
  RedrawBoard();
}

}  // namespace

void CastSun() {
  SunGlow();
  for (int col = 0; col < kBoardColumns; ++col) {
    if (IsFinished(col)) continue;
    bool eye = HasVisibleEye(col);
    for (int row = 0; row < kBoardRows; ++row) {
      if (!SpellHits(kEncounterDefs[KindAt(col, row)].sunChance, Skill::SunBoost)) continue;
      FlashSquare(col, row, kGlowTile, 200, 600);
      ClearSquare(col, row);
      DrawSquare(col, row);
      if (eye) DrawColumn(col);
    }
  }
  ChangeStat(Stat::Suns, -1);
}

void CastShield() {
  for (int col = 0; col < kBoardColumns; ++col) {
    if (IsFinished(col)) continue;
    bool eye = HasVisibleEye(col);
    bool redraw = false;
    for (int row = 0; row < kBoardRows; ++row) {
      if (IsPastEnd(col, row)) continue;
      // The sweep passes every square, hit or not.
      FlashSquare(col, row, kShieldTile, -1, 40);
      if (eye) {
        DrawColumn(col);
      } else {
        DrawSquare(col, row);
      }
      int32_t kind = KindAt(col, row);
      if (!SpellHits(kEncounterDefs[kind].shieldChance, Skill::ShieldBoost)) continue;
      if (kind == Enc::HypnoEye || eye) redraw = true;
      FlashSquare(col, row, kShieldHitTile, -1, 600);
      ClearSquare(col, row);
      DrawSquare(col, row);
    }
    if (redraw) DrawColumn(col);
  }
  ChangeStat(Stat::Shields, -1);
}

void StrikeLightning(int col, int redrawFirst) {
  if (redrawFirst != 0) DrawColumn(col);
  int x = SquareX(col) + RandomInt(26) + 3;
  bool marked[kBoardRows] = {};
  for (int row = kBoardRows - 1; row >= 0; --row) {
    bool eye = HasVisibleEye(col);
    if (!IsPastEnd(col, row) && !IsFinished(col) &&
        SpellHits(kEncounterDefs[KindAt(col, row)].lightningChance, Skill::LightningBoost)) {
      ClearSquare(col, row);
      DrawSquare(col, row);
      if (KindAt(col, row) == Enc::Empty || eye) {
        MarkBlast(col, row);
        // The final column redraw would wipe the scorch; marked squares get it back.
        if (!eye) marked[row] = true;
      }
    }
    BoltSegment(col, row, x);
    // Nothing lies beyond a column's end for the bolt to strike.
    if (KindAt(col, row) == Enc::TheEnd) break;
  }
  Pause(450);
  DrawColumn(col);
  for (int row = 0; row < kBoardRows; ++row) {
    if (marked[row]) MarkBlast(col, row);
  }
  ChangeStat(Stat::Lightning, -1);
}

void DropBomb(int col, int row, int redrawFirst) {
  if (redrawFirst != 0) DrawColumn(col);
  BombBlast(col, row);
  for (int x = col - 1; x <= col + 1; ++x) {
    bool redraw = false;
    for (int y = row - 1; y <= row + 1; ++y) {
      if (!InBoard(x, y)) continue;
      bool eye = HasVisibleEye(x);
      int32_t chance = 50 + (x == col ? 25 : 0) + (y == row ? 25 : 0);
      if (RandomInt(100) > chance || BombCannotAct(KindAt(x, y))) continue;
      BlinkSquare(x, y, kBombTile, 3, 100);
      // Blown up outright: no remains, no cave contents, no immunity.
      SetSquare(x, y, Enc::Empty, 0);
      MarkBlast(x, y);
      if (eye) redraw = true;
    }
    if (redraw) DrawColumn(x);
  }
  ChangeStat(Stat::Bombs, -1);
}

int ReachWithHand(int col, int row) {
  int32_t kind = KindAt(col, row);
  if (IsPastEnd(col, row) || kind == Enc::Empty || kind == Enc::TheEnd) return 0;
  int32_t oldTile = kEncounterDefs[kind].tile;
  int eyeRow = HypnoEyeRow(col);
  if (MeetSquare(col, row, 1) == 0) return 0;

  if (KindAt(col, row) == Enc::Empty) {
    LockScreen();
    DrawTile(oldTile, SquareX(col), SquareY(row), Way::Transparent);
    UnlockScreen();
    ShrinkSquare(col, row, oldTile);
  }
  ChangeStat(Stat::Hands, -1);
  DrawSquare(col, row);
  // The square met lay hidden below the eye: the shrink drew over the beam.
  if (eyeRow != -1 && eyeRow < row) DrawColumn(col);
  return 1;
}
