// The autoplayer: rates the board, values the columns, plays the best one.
#pragma once

#include <cstdint>

namespace Category {
enum : int32_t { Good = 1, FairlyEasy = 2, Obstacle = 3, Spells = 4, Grief = 5, Never = 6 };
}

struct AutoplayerWeight {
  int32_t powerScore, baseScore, readyScore, riskyScore, dangerScore, category, endMarker;
};
// (Becomes an inline constexpr definition when filled in.)
extern const AutoplayerWeight kAutoplayerWeights[24];

struct SquareRating {
  int32_t score;
  int32_t category;
  bool meetable;
};
// ratings[col][row], as computed by the last RateSquares.
extern SquareRating ratings[7][7];

void RunAutoplayer();
void RateSquares();  // fills ratings for the current board and hero
bool CategoryAllowed(int32_t category);
int32_t ColumnValue(int col);
int ChooseColumn();  // best allowed, meetable column from ratings, -1 none
int GhostCornered(int col, int row);
bool NoOpenItems();
int32_t WorstHit(int32_t monsterRow);
int32_t ReduceDamage(int32_t amount);
bool TrySpellOn(int col, int row);
bool CancelRequested();
