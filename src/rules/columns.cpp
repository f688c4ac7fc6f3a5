#include "rules/columns.h"

#include "rules/feedback.h"
#include "rules/game_state.h"
#include "rules/locations.h"
#include "rules/random.h"
#include "rules/rounding.h"

namespace {

int32_t WeightTotal(int32_t location) {
  int32_t total = 0;
  for (int32_t w : kLocationTable[location].weights) total += w;
  return total;
}

}  // namespace

int32_t EncounterPercent(int32_t location, int32_t kind) {
  int32_t total = WeightTotal(location);
  if (total <= 0) return 0;
  return RoundHalfEven(int64_t{kLocationTable[location].weights[kind]} * 100, total);
}

int32_t DrawEncounter(int column) {
  const Column& c = game.columns[column];
  const Location& loc = kLocationTable[c.location];
  int32_t n = c.drawnCount + 7;
  if (n >= loc.columnLength) return n == loc.columnLength ? Enc::TheEnd : Enc::Empty;

  // The percentages are whole numbers and need not add up to 100: a short
  // walk falls through to Empty, a long one starves the last kinds.
  int32_t r = RandomInt(100);
  int32_t sum = 0;
  for (int32_t kind = 0; kind < kEncounterCount; ++kind) {
    int32_t p = EncounterPercent(c.location, kind);
    if (p == 0) continue;
    sum += p;
    if (sum >= r) return kind;
  }
  return Enc::Empty;
}

void FillColumn(int column, int32_t location) {
  Column& c = game.columns[column];
  c.location = location;
  c.drawnCount = 0;
  c.columnFlags &= ~kColumnFinished;
  for (int row = 0; row < kBoardRows; ++row) c.squares[row] = DrawEncounter(column);
}

void AdvanceColumn(int column) {
  Column& c = game.columns[column];
  // drawnCount goes up first so the new top square's position is drawnCount + 7.
  c.drawnCount = AddCapped(c.drawnCount, 1);
  for (int row = kBoardRows - 1; row >= 1; --row) c.squares[row] = c.squares[row - 1];
  c.squares[0] = DrawEncounter(column);
  Report::SquareEntered(column, c.squares[0]);
}
