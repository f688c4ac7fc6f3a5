// The game record, and the small operations every rule uses to look at the
// board and change the hero.
#include "rules/game_state.h"

#include <cstring>

#include "rules/feedback.h"

constinit thread_local GameRecord game{};
thread_local RuleState ruleState;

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
  Report::PowerChanged(power, delta, tileDrawn);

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
      Report::PowerCountedDown(p);
      ChangePower(p, 0);
    }
  }
}

void SetSquare(int col, int row, int32_t kind, int redraw) {
  game.columns[col].squares[row] = kind;
  if (redraw == 1) Report::SquareChanged(col, row);
}

bool HasVisibleEye(int col) { return HypnoEyeRow(col) != -1; }

bool HasEye(int col) { return TopEyeRow(col) != -1; }

int64_t StatTotal() {
  int64_t total = 0;
  for (int i = 0; i < kStatCount; ++i) total += game.stats[i];
  return total;
}
