// The monsters that act when met: the ghost flees, the filth burns and
// spreads, thieves steal, the demon teleports. Stasis stops them all.
#include "rules/monsters.h"

#include "rules/catalogue.h"
#include "rules/encounters.h"
#include "rules/feedback.h"
#include "rules/game_state.h"
#include "rules/random.h"
#include "rules/tile_numbers.h"

namespace {

struct Square {
  int col;
  int row;
};

constexpr int kFlashMs = 200;
constexpr int kScanLimit = kBoardColumns * kBoardRows;

// Above, the two sides in the given order, then below.
void Neighbours(int col, int row, bool rightFirst, Square out[4]) {
  out[0] = {col, row - 1};
  out[1] = {rightFirst ? col + 1 : col - 1, row};
  out[2] = {rightFirst ? col - 1 : col + 1, row};
  out[3] = {col, row + 1};
}

bool OnLiveSquare(Square s) { return InBoard(s.col, s.row) && !IsPastEnd(s.col, s.row); }

int32_t KindAt(Square s) { return game.columns[s.col].squares[s.row]; }

bool MonsterMayEnter(Square s) { return OnLiveSquare(s) && kEncounterDefs[KindAt(s)].monsterMayEnter; }

bool FilthMayEnter(Square s) { return OnLiveSquare(s) && kEncounterDefs[KindAt(s)].filthMayEnter; }

// The square after s in reading order, wrapping at the board's end.
Square NextSquare(Square s) {
  s.col += 1;
  if (s.col == kBoardColumns) {
    s.col = 0;
    s.row = (s.row + 1) % kBoardRows;
  }
  return s;
}

}  // namespace

int GhostAction(int col, int row, int& inPlace) {
  bool rightFirst = RandomInt(100) <= 50;
  Square around[4];
  Neighbours(col, row, rightFirst, around);
  const Square* target = nullptr;
  for (const Square& s : around) {
    if (MonsterMayEnter(s)) {
      target = &s;
      break;
    }
  }
  if (target != nullptr && !PowerInForce(Power::Stasis)) {
    SetSquare(col, row, Enc::Empty, 0);
    SetSquare(target->col, target->row, Enc::Ghost, 0);
    inPlace = 1;
    Report::MonsterMoved(Enc::Ghost, col, row, target->col, target->row);
    if (target->col != col) Report::ColumnChanged(target->col);
    return 1;
  }
  if (target != nullptr) Report::MonsterHeld(Enc::Ghost, col, row);
  return FightMonster(Enc::Ghost);
}

int FilthAction(int col, int row, int& inPlace) {
  if (FightMonster(Enc::OozingFilth) == 0) return 0;
  if (PowerInForce(Power::Stasis)) {
    Report::MonsterHeld(Enc::OozingFilth, col, row);
    return 1;
  }

  // The acid burns an item if there is one; the filth goes on either way.
  Steal(0);

  Square around[4];
  Neighbours(col, row, false, around);
  bool spread = false;
  for (const Square& s : around) {
    if (!FilthMayEnter(s)) continue;
    SetSquare(s.col, s.row, Enc::OozingFilth, 0);
    Report::FilthSpread(s.col, s.row);
    if (!spread) {
      SetSquare(col, row, Enc::Empty, 0);
      inPlace = 1;
      spread = true;
    }
    if (s.col != col) Report::ColumnChanged(s.col);
  }
  if (spread) {
    if (!IsHidden(col, row)) Report::SquareChanged(col, row);
    Report::Flash(col, row, Tiles::FilthFlash, -1, kFlashMs);
  }
  return 1;
}

int Steal(int useProtection) {
  if (StatTotal() <= 0) {
    Report::Message("Need total stats above 0.", 0);
    return 0;
  }
  if (useProtection == 1 && RandomInt(100) <= game.skills[Skill::ThiefProtection]) {
    Report::Message("The thief ignores you.", 1);
    return 1;
  }
  // The total is above 0, so some count is and the draw ends.
  int32_t s = 0;
  do {
    s = RandomInt(kStatCount) - 1;
  } while (game.stats[s] <= 0);
  ChangeStat(s, -1);
  int32_t taken = 1;
  if (game.stats[s] > 0 && RandomInt(100) <= 33) {
    ChangeStat(s, -1);
    taken = 2;
  }
  Report::Stolen(s, taken, useProtection == 0 ? 1 : 0);
  return 1;
}

int TeleportMonster(int col, int row) {
  if (PowerInForce(Power::Stasis)) {
    Report::MonsterHeld(game.columns[col].squares[row], col, row);
    return 0;
  }

  Square pick{0, 0};
  bool found = false;
  for (int draw = 0; draw < 6 && !found; ++draw) {
    pick.col = RandomInt(kBoardColumns) - 1;
    pick.row = RandomInt(kBoardRows) - 1;
    found = MonsterMayEnter(pick);
  }
  // Six misses: walk the board from the last pick until something takes it.
  for (int looked = 0; looked < kScanLimit && !found; ++looked) {
    if (MonsterMayEnter(pick)) {
      found = true;
    } else {
      pick = NextSquare(pick);
    }
  }
  if (!found) return 0;

  int32_t kind = game.columns[col].squares[row];
  if (!IsHidden(col, row)) Report::Vanish(col, row);
  SetSquare(col, row, Enc::Empty, 1);
  if (!IsHidden(pick.col, pick.row)) Report::Vanish(pick.col, pick.row);
  SetSquare(pick.col, pick.row, kind, 1);
  Report::MonsterMoved(kind, col, row, pick.col, pick.row);
  return 1;
}
