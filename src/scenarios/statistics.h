// What the player has done with every scenario and campaign: kept across
// runs in a file of its own beside the game and the settings.
#pragma once

#include <cstdint>

#include "scenarios/tables.h"

// Each starts as nothing played.
struct GameStatistics {
  int32_t played = 0;
  int32_t won = 0;
  int32_t wonWithoutUndo = 0;
  int32_t bestScore = -1;    // -1 before the first win
  int32_t fewestMoves = -1;  // -1 before the first win
  int32_t streak = 0;        // wins in a row, now
  int32_t bestStreak = 0;
};

// The single scenarios by kScenarioTable row, then the campaigns by row.
constexpr int kStatisticsEntries = kScenarioCount + kCampaignCount;

// The game in hand, so that it counts once however many runs it spans.
constexpr uint32_t kGameCounted = 1u;  // counted as played
constexpr uint32_t kGameWon = 2u;      // its win is counted
constexpr uint32_t kGameUndone = 4u;   // a move was taken back
constexpr uint32_t kAllGameFlags = kGameCounted | kGameWon | kGameUndone;

struct StatisticsRecord {
  GameStatistics entries[kStatisticsEntries];
  int32_t currentEntry = -1;  // the entry of the game in hand, -1 until it is counted
  uint32_t currentFlags = 0;  // kGameCounted, kGameWon, kGameUndone
};
extern constinit thread_local StatisticsRecord statistics;

void ResetStatistics();  // nothing played
// A new game leaves the one in hand: counted and not won, it is a loss.
void NoteGameLeft();
// After every move's count: the first move makes the game a game played.
void NoteMoveMade();
// When the scenario is over: a single scenario, or a campaign's last, won.
void NoteScenarioOver();
void NoteMoveTakenBack();
