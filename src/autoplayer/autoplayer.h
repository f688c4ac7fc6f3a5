// The autoplayer: rates the board, values the columns, plays the best one.
#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <vector>

#include "rules/catalogue.h"
#include "rules/game_state.h"
#include "rules/prefs.h"

namespace Category {
enum : int32_t { Good = 1, FairlyEasy = 2, Obstacle = 3, Spells = 4, Grief = 5, Never = 6 };
}

struct AutoplayerWeight {
  int32_t powerScore, baseScore, readyScore, riskyScore, dangerScore, category, endMarker;
};
// One row per encounter kind (Enc).
inline constexpr AutoplayerWeight kAutoplayerWeights[] = {
    //  power base ready risky danger category end
    {0, 6, 0, 0, 0, 1, 0},        // Gold
    {0, 0, -1, -9, -14, 2, 0},    // Door
    {0, 0, -2, -10, -15, 2, 0},   // Skeleton
    {0, 0, -2, -10, 0, 2, 0},     // Trap
    {19, 0, -1, -9, -14, 2, 0},   // Darkness
    {0, 7, 4, 0, 0, 1, 0},        // Backpack
    {0, 8, 0, 0, 0, 1, 0},        // Scroll
    {12, 0, -2, -10, -20, 2, 0},  // Ghost
    {0, 3, 0, 0, 0, 1, 0},        // Empty
    {0, 0, 0, 0, 0, 1, 1},        // The End
    {0, 9, 0, 0, 0, 1, 0},        // Chest
    {0, 6, 0, 0, 0, 1, 0},        // Fruit
    {18, 0, 0, 0, -20, 2, 0},     // Thief
    {16, 0, -2, -10, -20, 2, 0},  // Oozing Filth
    {0, 0, -1, -9, -15, 2, 0},    // Skeleton King
    {15, 0, -2, -10, -20, 2, 0},  // Demon
    {0, 0, -1, -10, -15, 2, 0},   // Double Door
    {0, 10, 8, 1, -10, 1, 0},     // Locked Chest
    {0, 8, 0, 0, 0, 1, 0},        // Meat
    {20, 0, -1, -9, -15, 2, 0},   // Cave
    {20, 0, 0, 0, -18, 2, 0},     // Master Thief
    {0, 9, 0, 0, 0, 1, 0},        // Book
    {0, 0, -2, -10, -15, 2, 0},   // Hypno Eye
    {0, 7, 0, 0, 0, 2, 0},        // Flower
};
static_assert(std::size(kAutoplayerWeights) == kEncounterCount, "one row per encounter kind");

struct SquareRating {
  int32_t score;
  int32_t category;
  bool meetable;
};
// ratings[col][row], as computed by the last RateSquares.
extern constinit thread_local SquareRating ratings[7][7];

// What one autoplayer turn did: nothing (it stops), or a move, with the
// square it showed and met (targetCol -1 when the move was made while
// choosing: a spell, or the grief pass).
struct AutoplayerMove {
  bool acted = false;
  int targetCol = -1;
  int targetRow = -1;
};
// How long the autoplayer's choice stays highlighted (the hint's too).
constexpr int kAutoplayerHighlightMs = 50;
// One turn in two halves, so that the play screen can look for the player's
// cancel between them. The first rates the board and chooses; a spell, or
// the grief pass, is the move and is made there. It does nothing (acted
// false) when no play switch is on, when nothing is allowed, or when the
// position repeats (RepeatsAPosition). The second, for a turn that acted,
// shows the chosen square and meets it, then runs the upkeep.
AutoplayerMove BeginAutoplayerTurn();
void EndAutoplayerTurn(const AutoplayerMove& turn);
// Both halves at once: what a turn is where nobody can cancel it.
AutoplayerMove AutoplayerTurn();
// The categories a turn can play; with none of them set it makes no move.
constexpr uint32_t kPlaySwitches =
    kSwitchGoodStuff | kSwitchFairlyEasy | kSwitchObstacles | kSwitchGrief | kSwitchSpells;
// True when the board, the hero and the switches are as they were at an
// earlier turn since the last square was met for good (a column moved on or
// finished): the autoplayer then stops. Records the position otherwise.
bool RepeatsAPosition();
// Everything a turn's choice depends on: the board, the hero, the game
// played and the switches; not the move counter, which every move changes.
using AutoplayerPosition =
    std::array<int32_t, kBoardColumns*(kBoardRows + 2) + kStatCount + kSkillCount + kPowerCount + 5>;
// What the autoplayer keeps from one move to the next: the positions met
// since the last square was met for good (RepeatsAPosition). Part of the
// game's own state, which undo keeps whole: the same move again must stop
// the autoplayer where it stopped before. One per thread, as the game record.
struct AutoplayerMemory {
  std::vector<AutoplayerPosition> positionsSeen;
};
extern thread_local AutoplayerMemory autoplayerMemory;
void RateSquares();  // fills ratings for the current board and hero
bool CategoryAllowed(int32_t category);
int32_t ColumnValue(int col);
int ChooseColumn();  // best allowed, meetable column from ratings, -1 none
int GhostCornered(int col, int row);
bool NoOpenItems();
int32_t WorstHit(int32_t monsterRow);
int32_t ReduceDamage(int32_t amount);
enum class AutoSpell { None, Lightning, Bomb };
// The spell the autoplayer would cast on the square, if any acts there.
AutoSpell SpellFor(int col, int row);
bool TrySpellOn(int col, int row);
// The move a turn would make with every category allowed, made nowhere:
// the square to meet (spell None) or to cast on; col -1 for none. Below a
// Hypno Eye it names the bottom square even where meeting it would be
// refused, where a turn would try the next column.
struct AutoplayerChoice {
  int col = -1;
  int row = -1;
  AutoSpell spell = AutoSpell::None;
};
AutoplayerChoice SuggestMove();
