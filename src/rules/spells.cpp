// The five spells: what each does to the board and the hero.
#include "rules/spells.h"

#include "rules/catalogue.h"
#include "rules/encounters.h"
#include "rules/feedback.h"
#include "rules/game_state.h"
#include "rules/random.h"
#include "rules/tile_numbers.h"

bool BombCannotAct(int kind) { return kind == Enc::Empty || kind == Enc::TheEnd; }

namespace {

// A spell tests a square with its kind's chance plus the hero's boost; the
// roll is made even for an immune kind, so every tested square costs one.
bool SpellHits(int32_t chance, int32_t skill) {
  if (chance != -1) chance += game.skills[skill];
  int32_t roll = RandomInt(100);
  return chance != -1 && roll <= chance;
}

int32_t KindAt(int col, int row) { return game.columns[col].squares[row]; }

void SunGlow() {
  Report::SunGlow();
  Report::Pause(1000);
  Report::BoardChanged();
}

// One segment of the bolt per row, to a random point across the square.
void BoltSegment(int col, int row, int& offset) {
  int newOffset = RandomInt(26) + 3;
  Report::BoltSegment(col, row, offset, newOffset);
  offset = newOffset;
  Report::Pause(150);
}

void BombBlast(int col, int row) {
  Report::BombBlast(col, row);
  Report::BoardChanged();
}

}  // namespace

void CastSun() {
  Report::SpellCast(Stat::Suns, -1, -1);
  SunGlow();
  for (int col = 0; col < kBoardColumns; ++col) {
    if (IsFinished(col)) continue;
    bool eye = HasVisibleEye(col);
    for (int row = 0; row < kBoardRows; ++row) {
      if (!SpellHits(kEncounterDefs[KindAt(col, row)].sunChance, Skill::SunBoost)) continue;
      Report::SpellHit(col, row, KindAt(col, row));
      Report::Flash(col, row, Tiles::Highlight, 200, 600);
      ClearSquare(col, row);
      Report::SquareChanged(col, row);
      if (eye) Report::ColumnChanged(col);
    }
  }
  ChangeStat(Stat::Suns, -1);
}

void CastShield() {
  Report::SpellCast(Stat::Shields, -1, -1);
  for (int col = 0; col < kBoardColumns; ++col) {
    if (IsFinished(col)) continue;
    bool eye = HasVisibleEye(col);
    bool redraw = false;
    for (int row = 0; row < kBoardRows; ++row) {
      if (IsPastEnd(col, row)) continue;
      // The sweep passes every square, hit or not.
      Report::Flash(col, row, Tiles::Shield, -1, 40);
      if (eye) {
        Report::ColumnChanged(col);
      } else {
        Report::SquareChanged(col, row);
      }
      int32_t kind = KindAt(col, row);
      if (!SpellHits(kEncounterDefs[kind].shieldChance, Skill::ShieldBoost)) continue;
      Report::SpellHit(col, row, kind);
      if (kind == Enc::HypnoEye || eye) redraw = true;
      Report::Flash(col, row, Tiles::ShieldFlash, -1, 600);
      ClearSquare(col, row);
      Report::SquareChanged(col, row);
    }
    if (redraw) Report::ColumnChanged(col);
  }
  ChangeStat(Stat::Shields, -1);
}

void StrikeLightning(int col, int redrawFirst) {
  Report::SpellCast(Stat::Lightning, col, -1);
  if (redrawFirst != 0) Report::ColumnChanged(col);
  int offset = RandomInt(26) + 3;
  bool marked[kBoardRows] = {};
  for (int row = kBoardRows - 1; row >= 0; --row) {
    bool eye = HasVisibleEye(col);
    if (!IsPastEnd(col, row) && !IsFinished(col) &&
        SpellHits(kEncounterDefs[KindAt(col, row)].lightningChance, Skill::LightningBoost)) {
      Report::SpellHit(col, row, KindAt(col, row));
      ClearSquare(col, row);
      Report::SquareChanged(col, row);
      if (KindAt(col, row) == Enc::Empty || eye) {
        Report::BlastMarked(col, row);
        // The final column redraw would wipe the scorch; marked squares get it back.
        if (!eye) marked[row] = true;
      }
    }
    BoltSegment(col, row, offset);
    // Nothing lies beyond a column's end for the bolt to strike.
    if (KindAt(col, row) == Enc::TheEnd) break;
  }
  Report::Pause(450);
  Report::ColumnChanged(col);
  for (int row = 0; row < kBoardRows; ++row) {
    if (marked[row]) Report::BlastMarked(col, row);
  }
  ChangeStat(Stat::Lightning, -1);
}

void DropBomb(int col, int row, int redrawFirst) {
  Report::SpellCast(Stat::Bombs, col, row);
  if (redrawFirst != 0) Report::ColumnChanged(col);
  BombBlast(col, row);
  for (int x = col - 1; x <= col + 1; ++x) {
    bool redraw = false;
    for (int y = row - 1; y <= row + 1; ++y) {
      if (!InBoard(x, y)) continue;
      bool eye = HasVisibleEye(x);
      int32_t chance = 50 + (x == col ? 25 : 0) + (y == row ? 25 : 0);
      if (RandomInt(100) > chance || BombCannotAct(KindAt(x, y))) continue;
      Report::SpellHit(x, y, KindAt(x, y));
      Report::Blink(x, y, Tiles::Bomb, 3, 100);
      // Blown up outright: no remains, no cave contents, no immunity.
      SetSquare(x, y, Enc::Empty, 0);
      Report::BlastMarked(x, y);
      if (eye) redraw = true;
    }
    if (redraw) Report::ColumnChanged(x);
  }
  ChangeStat(Stat::Bombs, -1);
}

int ReachWithHand(int col, int row) {
  int32_t kind = KindAt(col, row);
  if (IsPastEnd(col, row) || kind == Enc::Empty || kind == Enc::TheEnd) return 0;
  int32_t oldTile = kEncounterDefs[kind].tile;
  int eyeRow = HypnoEyeRow(col);
  Report::SpellCast(Stat::Hands, col, row);
  if (MeetSquare(col, row, 1) == 0) return 0;

  if (KindAt(col, row) == Enc::Empty) Report::Shrink(col, row, oldTile);
  // A thief or the filth's acid may have taken the very Hand in use; it is
  // gone already, and spending it again would leave -1 Hands.
  if (game.stats[Stat::Hands] > 0) ChangeStat(Stat::Hands, -1);
  Report::SquareChanged(col, row);
  // The square met lay hidden below the eye: the shrink drew over the beam.
  if (eyeRow != -1 && eyeRow < row) Report::ColumnChanged(col);
  return 1;
}
