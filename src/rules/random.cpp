// The one source of chance, and the queue that lets tests decide each roll.
#include "rules/random.h"

#include <chrono>
#include <deque>
#include <random>

#include "rules/game_state.h"

namespace {

struct QueuedRoll {
  int32_t range;
  int32_t result;
};

thread_local std::deque<QueuedRoll> queue;
thread_local bool strictRolls = false;
thread_local std::string rollError;

// Only the first fault is kept: later ones are usually its echoes.
void NoteError(const std::string& text) {
  if (rollError.empty()) rollError = text;
}

// Uniform in [0, 1): the top 53 bits of one draw.
double DrawUnit() { return static_cast<double>(ruleState.generator() >> 11) * (1.0 / 9007199254740992.0); }

}  // namespace

int32_t RandomInt(int32_t n) {
  // A die of no sides draws nothing, not even from the test queue.
  if (n <= 0) return 0;
  if (!queue.empty()) {
    QueuedRoll next = queue.front();
    queue.pop_front();
    if (next.range != n) {
      NoteError("expected RandomInt(" + std::to_string(next.range) + ") but RandomInt(" + std::to_string(n) +
                ") was asked");
    }
    return next.result;
  }
  if (strictRolls) {
    NoteError("RandomInt(" + std::to_string(n) + ") was asked with no roll queued");
  }
  return static_cast<int32_t>(DrawUnit() * n) + 1;
}

void SeedRandom(uint64_t seed) { ruleState.generator.seed(seed); }

void SeedRandomFromClock() {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  SeedRandom(static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

void QueueRoll(int32_t n, int32_t result) { queue.push_back({n, result}); }

void ClearRolls() {
  queue.clear();
  rollError.clear();
  strictRolls = false;
}

void SetStrictRolls(bool strict) { strictRolls = strict; }

int QueuedRollsLeft() { return static_cast<int>(queue.size()); }

const std::string& RollError() { return rollError; }
