// The game record, the stats column's counters, and the small operations
// every rule uses to look at the board and change the hero.
#include "rules/game_state.h"

#include <cstring>

#include "rules/feedback.h"
#include "scenarios/tables.h"

thread_local GameRecord game;

namespace {

constexpr int32_t kSkillCap = 95;

// The topmost Hypno Eye of the column whatever the powers, or -1. An eye on
// the bottom row has nothing below it to hide.
int TopEyeRow(int col) {
  for (int r = 0; r < kBoardRows - 1; ++r) {
    if (game.columns[col].squares[r] == Enc::HypnoEye) return r;
  }
  return -1;
}

}  // namespace

void ResetGameState() {
  std::memset(&game, 0, sizeof game);
  Report::GameReset();
}

int32_t AddCapped(int32_t value, int64_t delta) {
  int64_t sum = int64_t{value} + delta;
  if (sum > kCountLimit) return kCountLimit;
  if (sum < -kCountLimit) return -kCountLimit;
  return static_cast<int32_t>(sum);
}

void ChangeStat(int32_t stat, int32_t delta) {
  game.stats[stat] = AddCapped(game.stats[stat], delta);
  Report::StatChanged(stat, delta);
}

void ChangeSkill(int32_t skill, int32_t delta) {
  game.skills[skill] += delta;
  if (game.skills[skill] > kSkillCap) game.skills[skill] = kSkillCap;
  Report::SkillChanged(skill, delta);
}

void ChangePower(int32_t power, int32_t delta, int drawTile, int fromRedraw) {
  int32_t before = game.powers[power];
  game.powers[power] = AddCapped(game.powers[power], delta);
  bool tileDrawn = drawTile != 0 || before == 0;
  Report::PowerChanged(power, tileDrawn);

  // Magic sight starting or ending changes what the eyes hide. The countdown
  // lowers the value before calling here, so reaching 0 arrives as before == 0.
  if (power != Power::MagicSight || fromRedraw != 0) return;
  bool sightChanged = (before <= 0) != (game.powers[power] <= 0);
  if (!tileDrawn && !sightChanged) return;
  for (int c = 0; c < kBoardColumns; ++c) {
    if (HasEye(c)) Report::ColumnChanged(c);
  }
}

void CountDownPowers() {
  for (int p = 0; p < kPowerCount; ++p) {
    if (game.powers[p] > 0) {
      game.powers[p] -= 1;
      ChangePower(p, 0);
    }
  }
}

void SetSquare(int col, int row, int32_t kind, int redraw) {
  game.columns[col].squares[row] = kind;
  if (redraw == 1) Report::SquareChanged(col, row);
}

bool InBoard(int col, int row) {
  return col >= 0 && col < kBoardColumns && row >= 0 && row < kBoardRows;
}

bool IsPastEnd(int col, int row) {
  const Column& column = game.columns[col];
  if (column.location < 0 || column.location >= kLocationCount) return false;
  int32_t position = column.drawnCount + 7 - row;
  return position > kLocationTable[column.location].columnLength;
}

bool IsFinished(int col) { return (game.columns[col].columnFlags & kColumnFinished) != 0; }

int HypnoEyeRow(int col) {
  if (PowerInForce(Power::MagicSight)) return -1;
  return TopEyeRow(col);
}

bool IsHidden(int col, int row) {
  int eye = HypnoEyeRow(col);
  return eye != -1 && eye <= row;
}

bool HasVisibleEye(int col) { return HypnoEyeRow(col) != -1; }

bool HasEye(int col) { return TopEyeRow(col) != -1; }

int64_t StatTotal() {
  int64_t total = 0;
  for (int i = 0; i < kStatCount; ++i) total += game.stats[i];
  return total;
}

bool PowerInForce(int32_t power) { return game.powers[power] > 0; }
