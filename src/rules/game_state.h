// The game record and its small operations: everything the rules change.
#pragma once

#include <cstdint>

#include "rules/catalogue.h"

constexpr int kBoardColumns = 7;
constexpr int kBoardRows = 7;
constexpr uint32_t kColumnFinished = 1u;   // columnFlags bit 0
constexpr uint32_t kCampaignComplete = 1u; // recordFlags bit 0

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
extern thread_local GameRecord game;

// How far any count of the record may go either way: stats, powers, moves
// and drawn squares. Far beyond what a game reaches, and far enough inside
// 32 bits that the few additions made to a count (a find, the 7 of a
// square's position) never wrap. The saved files refuse counts beyond it.
constexpr int32_t kCountLimit = 1'000'000'000;
// value + delta, held within -kCountLimit..kCountLimit.
int32_t AddCapped(int32_t value, int64_t delta);

// Zeroes the game record (and has the display counters set to their start
// values, through the presentation).
void ResetGameState();

void ChangeStat(int32_t stat, int32_t delta);
void ChangeSkill(int32_t skill, int32_t delta);
// drawTile and fromRedraw are the display arguments; the rules pass 0.
void ChangePower(int32_t power, int32_t delta, int drawTile = 0, int fromRedraw = 0);
void CountDownPowers();

void SetSquare(int col, int row, int32_t kind, int redraw);
bool InBoard(int col, int row);
bool IsPastEnd(int col, int row);
bool IsFinished(int col);  // columnFlags bit 0
int HypnoEyeRow(int col);
bool IsHidden(int col, int row);
bool HasVisibleEye(int col);
bool HasEye(int col);
// The nine counts summed, negatives included; wide, so no sum can wrap.
int64_t StatTotal();
bool PowerInForce(int32_t power);
