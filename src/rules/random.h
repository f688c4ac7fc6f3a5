// Every random decision of the game goes through RandomInt.
#pragma once

#include <cstdint>
#include <random>
#include <string>

// A whole number from 1 to n; 0 for n = 0 without drawing.
int32_t RandomInt(int32_t n);

void SeedRandom(uint64_t seed);
void SeedRandomFromClock();

// The generator's whole state, kept in the game's RuleState
// (rules/game_state.h), so that undo puts it back with the game: the same
// move again meets the same luck.
using RandomState = std::mt19937_64;

// Test support: queued exact results. While the queue holds entries, each
// RandomInt(n) takes the next one; if its n differs from the queued range the
// mismatch is recorded in RollError(). With strict mode on, a roll asked of an
// empty queue is recorded as an error too.
void QueueRoll(int32_t n, int32_t result);
void ClearRolls();  // empties the queue, clears the error, strict mode off
void SetStrictRolls(bool strict);
int QueuedRollsLeft();
const std::string& RollError();  // empty when every roll matched
