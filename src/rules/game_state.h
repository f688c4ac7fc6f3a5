// The game's own state, the record and the rest of what the rules change,
// and its small operations.
#pragma once

#include <cstdint>

#include "rules/catalogue.h"
#include "rules/locations.h"
#include "rules/random.h"

constexpr int kBoardColumns = 7;
constexpr int kBoardRows = 7;
constexpr uint32_t kColumnFinished = 1u;    // columnFlags bit 0
constexpr uint32_t kCampaignComplete = 1u;  // recordFlags bit 0

struct Column {
  int32_t location;
  int32_t drawnCount;
  int32_t squares[8];  // rows 0 (top) to 6 (bottom), then a spare zero
  uint32_t columnFlags;
};

struct GameRecord {
  char heroName[21];
  Column columns[8];  // 0..6, then a spare zero record
  int32_t stats[10];
  int32_t skills[7];
  int32_t powers[4];
  int32_t campaignIndex;
  int32_t campaignStep;
  int32_t scenarioIndex;
  uint32_t recordFlags;
  int32_t moveCount;
  int32_t scoreRank;
};

// One per thread, so that the simulator can play games on every core; the
// game itself has one thread.
extern constinit thread_local GameRecord game;

// The rest of the game's own state: what the rules change beside the record
// that the game file holds. Undo keeps it whole with the record, so whatever
// else a move comes to change in the rules belongs here.
struct RuleState {
  // Every column is finished: set by the upkeep, cleared when a board is
  // built. The settings file carries it.
  bool scenarioOver = false;
  // The source of every roll (RandomInt).
  RandomState generator{1};
};
extern thread_local RuleState ruleState;

// How far any count of the record may go either way: stats, powers, moves
// and drawn squares. Far beyond what a game reaches, and far enough inside
// 32 bits that the few additions made to a count (a find, the 7 of a
// square's position) never wrap. The saved files refuse counts beyond it.
constexpr int32_t kCountLimit = 1'000'000'000;
// No skill trains past this.
constexpr int32_t kSkillCap = 95;
// value + delta, held within -kCountLimit..kCountLimit.
int32_t AddCapped(int32_t value, int64_t delta);

// A day passes every kMovesPerDay moves; the first day is day 1.
inline constexpr int32_t kMovesPerDay = 4;
inline int32_t DayOfMove(int32_t moveCount) { return moveCount / kMovesPerDay + 1; }

// Zeroes the game record (and has the display counters set to their start
// values, through the presentation).
void ResetGameState();

void ChangeStat(int32_t stat, int32_t delta);
void ChangeSkill(int32_t skill, int32_t delta);
// drawTile and fromRedraw are the display arguments; the rules pass 0.
void ChangePower(int32_t power, int32_t delta, int drawTile = 0, int fromRedraw = 0);
void CountDownPowers();

void SetSquare(int col, int row, int32_t kind, int redraw);
bool HasVisibleEye(int col);
bool HasEye(int col);
// The nine counts summed, negatives included; wide, so no sum can wrap.
int64_t StatTotal();

// The board's small questions, asked for every square many times a turn by
// the autoplayer's ratings: defined here so that they inline.
inline bool InBoard(int col, int row) { return col >= 0 && col < kBoardColumns && row >= 0 && row < kBoardRows; }

inline bool IsPastEnd(int col, int row) {
  const Column& column = game.columns[col];
  if (column.location < 0 || column.location >= kLocationCount) return false;
  int32_t position = column.drawnCount + 7 - row;
  return position > kLocationTable[column.location].columnLength;
}

inline bool IsFinished(int col) { return (game.columns[col].columnFlags & kColumnFinished) != 0; }  // columnFlags bit 0

inline bool PowerInForce(int32_t power) { return game.powers[power] > 0; }

// The topmost Hypno Eye of the column whatever the powers, or -1. An eye on
// the bottom row has nothing below it to hide.
inline int TopEyeRow(int col) {
  for (int r = 0; r < kBoardRows - 1; ++r) {
    if (game.columns[col].squares[r] == Enc::HypnoEye) return r;
  }
  return -1;
}

// The eye that hides the squares below it: none while Magic sight lasts.
inline int HypnoEyeRow(int col) { return PowerInForce(Power::MagicSight) ? -1 : TopEyeRow(col); }

inline bool IsHidden(int col, int row) {
  int eye = HypnoEyeRow(col);
  return eye != -1 && eye <= row;
}
