// The statistics file, DGDS.dat: one 28-byte record per scenario and
// campaign, then the game in hand's entry and flags. Judged on its own: a
// damaged file costs the statistics, never the game or the settings.
#include <climits>
#include <cstddef>

#include "save/byte_fields.h"
#include "save/saved_files.h"

using namespace byte_fields;

namespace {

constexpr int kEntryBytes = 28;
constexpr int kCurrentEntryAt = kEntryBytes * kStatisticsEntries;
constexpr int kCurrentFlagsAt = kCurrentEntryAt + 4;
// A scenario or campaign more makes a longer file: its size must follow.
static_assert(kCurrentFlagsAt + 4 == kStatisticsFileSize);

// The seven counts in their field order.
void PutEntry(Bytes& bytes, int at, const GameStatistics& s) {
  const int32_t fields[7] = {s.played, s.won, s.wonWithoutUndo, s.bestScore, s.fewestMoves, s.streak, s.bestStreak};
  PutInts(bytes, at, fields);
}

GameStatistics GetEntry(const Bytes& bytes, int at) {
  int32_t f[7];
  GetInts(bytes, at, f);
  return GameStatistics{f[0], f[1], f[2], f[3], f[4], f[5], f[6]};
}

bool EntryIsValid(const GameStatistics& s) {
  if (!InRange(s.played, 0, INT32_MAX) || !InRange(s.won, 0, s.played)) return false;
  if (!InRange(s.wonWithoutUndo, 0, s.won)) return false;
  if (!InRange(s.bestStreak, 0, s.won) || !InRange(s.streak, 0, s.bestStreak)) return false;
  // A best score and a fewest-moves count come with the first win.
  if (s.won == 0) return s.bestScore == -1 && s.fewestMoves == -1;
  return s.bestScore >= 0 && s.fewestMoves >= 1;
}

bool RecordIsValid(const StatisticsRecord& record) {
  for (const GameStatistics& s : record.entries)
    if (!EntryIsValid(s)) return false;
  if (!InRange(record.currentEntry, -1, kStatisticsEntries - 1)) return false;
  if ((record.currentFlags & ~kAllGameFlags) != 0) return false;
  // An entry is named exactly when the game in hand has been counted, and
  // nothing is noted of a game not counted.
  if (record.currentEntry == -1) return record.currentFlags == 0;
  if ((record.currentFlags & kGameCounted) == 0) return false;
  // The game in hand is among the entry's games played, and among its wins
  // once won: so winning it later keeps the wins within the games played.
  const GameStatistics& current = record.entries[record.currentEntry];
  if (record.currentFlags & kGameWon) return current.won >= 1;
  return current.won < current.played || current.played == INT32_MAX;
}

}  // namespace

std::vector<uint8_t> EncodeStatisticsFrom(const StatisticsRecord& record) {
  Bytes bytes(kStatisticsFileSize, 0);
  for (int e = 0; e < kStatisticsEntries; ++e) PutEntry(bytes, kEntryBytes * e, record.entries[e]);
  PutInt(bytes, kCurrentEntryAt, record.currentEntry);
  PutWord(bytes, kCurrentFlagsAt, record.currentFlags);
  return bytes;
}

bool DecodeStatisticsInto(const std::vector<uint8_t>& bytes, StatisticsRecord& out) {
  if (bytes.size() != static_cast<size_t>(kStatisticsFileSize)) return false;
  StatisticsRecord record{};
  for (int e = 0; e < kStatisticsEntries; ++e) record.entries[e] = GetEntry(bytes, kEntryBytes * e);
  record.currentEntry = GetInt(bytes, kCurrentEntryAt);
  record.currentFlags = GetWord(bytes, kCurrentFlagsAt);
  if (!RecordIsValid(record)) return false;
  out = record;
  return true;
}
