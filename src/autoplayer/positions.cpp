// The autoplayer's memory of where it has been: the one thing it keeps from
// one move to the next, so that it can tell a round it would go for ever.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "autoplayer/autoplayer.h"
#include "rules/catalogue.h"
#include "rules/game_state.h"
#include "rules/prefs.h"

namespace {

using Position = AutoplayerPosition;

Position CurrentPosition() {
  Position p{};
  std::size_t i = 0;
  for (int col = 0; col < kBoardColumns; ++col) {
    const Column& c = game.columns[col];
    p[i++] = c.drawnCount;
    p[i++] = static_cast<int32_t>(c.columnFlags);
    for (int row = 0; row < kBoardRows; ++row) p[i++] = c.squares[row];
  }
  for (int s = 0; s < kStatCount; ++s) p[i++] = game.stats[s];
  for (int s = 0; s < kSkillCount; ++s) p[i++] = game.skills[s];
  for (int s = 0; s < kPowerCount; ++s) p[i++] = game.powers[s];
  p[i++] = game.campaignIndex;
  p[i++] = game.campaignStep;
  p[i++] = game.scenarioIndex;
  p[i++] = static_cast<int32_t>(game.recordFlags);
  p[i++] = static_cast<int32_t>(prefs.autoplayFlags);
  return p;
}

// True when no square was met for good between two positions: no column
// moved on or finished.
bool SameProgress(const Position& a, const Position& b) {
  for (int col = 0; col < kBoardColumns; ++col) {
    const std::size_t at = static_cast<std::size_t>(col) * (kBoardRows + 2);
    if (a[at] != b[at] || a[at + 1] != b[at + 1]) return false;
  }
  return true;
}

}  // namespace

// The positions met since the last square was met for good. A ghost that
// flees back and forth between two bottom squares, or a refused meeting
// tried again, brings the board back where it was without any column
// moving on; from there the autoplayer would go round for ever. It stops
// instead when it finds itself where it has been: nothing it can do has
// changed anything. A column that advances or finishes starts the record
// afresh, since no earlier position can come back.
thread_local AutoplayerMemory autoplayerMemory;

bool RepeatsAPosition() {
  std::vector<Position>& positionsSeen = autoplayerMemory.positionsSeen;
  const Position now = CurrentPosition();
  if (!positionsSeen.empty() && !SameProgress(positionsSeen.back(), now)) positionsSeen.clear();
  for (const Position& seen : positionsSeen)
    if (seen == now) return true;
  positionsSeen.push_back(now);
  return false;
}
