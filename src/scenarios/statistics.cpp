// Games played, won and won without undo, the best score, the fewest moves to
// a win and the winning streaks, per scenario and per campaign. A game counts
// as played from its first move; there is no losing in the rules, so a game
// left for a new one before it was won is the loss that ends a streak.
#include "scenarios/statistics.h"

#include <algorithm>
#include <climits>

#include "rules/game_state.h"
#include "scenarios/campaign.h"

// Per thread, as the game record is: the simulator plays on every core.
constinit thread_local StatisticsRecord statistics{};

namespace {

// Counts saturate: a file at the limit must not wrap into nonsense.
void Bump(int32_t& count) {
  if (count < INT32_MAX) count += 1;
}

GameStatistics& Current() { return statistics.entries[statistics.currentEntry]; }

// The entry the game in hand counts for.
int StatisticsEntryOfGame() {
  if (game.campaignIndex != -1) return kScenarioCount + game.campaignIndex;
  return game.scenarioIndex;
}

}  // namespace

void ResetStatistics() { statistics = StatisticsRecord{}; }

void NoteGameLeft() {
  if (statistics.currentEntry != -1 && (statistics.currentFlags & kGameWon) == 0) Current().streak = 0;
  statistics.currentEntry = -1;
  statistics.currentFlags = 0;
}

void NoteMoveMade() {
  if (statistics.currentFlags & kGameCounted) return;
  statistics.currentEntry = StatisticsEntryOfGame();
  statistics.currentFlags |= kGameCounted;
  Bump(Current().played);
}

void NoteScenarioOver() {
  bool campaignWon = (game.recordFlags & kCampaignComplete) != 0;
  if (game.campaignIndex != -1 && !campaignWon) return;
  NoteMoveMade();
  // Taking the winning move back and winning again is still one win.
  if (statistics.currentFlags & kGameWon) return;
  statistics.currentFlags |= kGameWon;
  GameStatistics& entry = Current();
  Bump(entry.won);
  if ((statistics.currentFlags & kGameUndone) == 0) Bump(entry.wonWithoutUndo);
  entry.bestScore = std::max(entry.bestScore, Score());
  if (entry.fewestMoves == -1 || game.moveCount < entry.fewestMoves) entry.fewestMoves = game.moveCount;
  Bump(entry.streak);
  entry.bestStreak = std::max(entry.bestStreak, entry.streak);
}

void NoteMoveTakenBack() { statistics.currentFlags |= kGameUndone; }
