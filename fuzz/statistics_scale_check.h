// One input for the fuzzer of the two small files beside the saved game: its
// first 288 bytes (or fewer) are the statistics file, the rest is the scale
// file. A statistics file refused leaves the statistics as they were; one
// taken comes back byte for byte, is shown on the high-scores screen, and
// stays a file the loader takes through the game that goes on from it. The
// scale file is taken exactly when it is what the game writes. Shared by the
// fuzzer and by the test that replays its corpus.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "../fuzz/play_check.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "platform/window_scale.h"
#include "play/scale_file.h"
#include "rules/game_state.h"
#include "save/saved_files.h"
#include "scenarios/campaign.h"
#include "scenarios/statistics.h"
#include "scenarios/tables.h"
#include "screens/scores.h"

namespace statistics_scale_check {

using Bytes = std::vector<uint8_t>;

inline void SplitInput(const uint8_t* data, size_t size, Bytes& statisticsBytes, Bytes& scaleBytes) {
  const size_t cut = std::min(size, static_cast<size_t>(kStatisticsFileSize));
  statisticsBytes.assign(data, data + cut);
  scaleBytes.assign(data + cut, data + size);
}

// Statistics no input is likely to hold, so that a refused file which
// changed them shows.
inline StatisticsRecord Sentinel() {
  StatisticsRecord record{};
  record.entries[2] = {31337, 7, 3, 4242, 12, 1, 5};
  record.currentEntry = 2;
  record.currentFlags = kGameCounted | kGameUndone;
  return record;
}

// The game in hand that the statistics name (a new scenario when none), a
// few moves in: a campaign's is at its end, so that winning it counts.
inline void SetUpGameInHand(int32_t entry) {
  ResetGameState();
  game.campaignIndex = -1;
  game.scenarioIndex = 0;
  if (entry >= kScenarioCount) {
    game.campaignIndex = entry - kScenarioCount;
    game.campaignStep = kCampaignTable[game.campaignIndex].scenarioCount - 1;
    game.scenarioIndex = kCampaignTable[game.campaignIndex].entries[game.campaignStep];
    game.recordFlags = kCampaignComplete;
  } else if (entry >= 0) {
    game.scenarioIndex = entry;
  }
  game.moveCount = 9;
  game.stats[Stat::Gold] = 40;
  game.stats[Stat::Health] = 12;
}

// "" when the statistics as they stand would be saved and taken back the same.
inline std::string CheckSavedAgain(const char* after) {
  const Bytes saved = EncodeStatisticsFrom(statistics);
  StatisticsRecord back{};
  if (!DecodeStatisticsInto(saved, back)) return std::string("the statistics saved after ") + after + " are refused";
  if (EncodeStatisticsFrom(back) != saved)
    return std::string("the statistics saved after ") + after + " come back otherwise";
  return "";
}

inline std::string CheckStatistics(const Bytes& bytes, bool& taken) {
  StatisticsRecord record = Sentinel();
  const Bytes sentinel = EncodeStatisticsFrom(record);
  taken = DecodeStatisticsInto(bytes, record);
  if (!taken) return EncodeStatisticsFrom(record) == sentinel ? "" : "a refused statistics file changed the statistics";
  if (EncodeStatisticsFrom(record) != bytes) return "the statistics file does not come back as read";

  play_check::StartClean();
  statistics = record;
  // The high-scores screen shows every entry, then closes.
  QueueKey(kKeyEsc);
  RunScoresScreen();
  // The game in hand goes on from the file: a move, the win, a new game,
  // its first move and an undo, each saved as it stands.
  SetUpGameInHand(statistics.currentEntry);
  const struct {
    void (*step)();
    const char* name;
  } steps[] = {{NoteMoveMade, "a move"},
               {NoteScenarioOver, "the win"},
               {NoteGameLeft, "leaving the game"},
               {NoteMoveMade, "a new game's first move"},
               {NoteMoveTakenBack, "an undo"}};
  for (const auto& s : steps) {
    s.step();
    const std::string broken = CheckSavedAgain(s.name);
    if (!broken.empty()) return broken;
  }
  return "";
}

inline std::string CheckScale(const Bytes& bytes, int& scale) {
  scale = DecodeScale(bytes);
  if (scale == 0) {
    for (int s = 1; s <= kMostScale; ++s)
      if (EncodeScale(s) == bytes) return "a scale file the game writes is refused";
    return "";
  }
  if (scale < 1 || scale > kMostScale) return "a scale out of its range is taken";
  if (EncodeScale(scale) != bytes) return "a scale file the game never writes is taken";
  return "";
}

// Runs one input. Returns "" when every property holds, else what broke.
// `statisticsTaken` and `scale` tell what the decoders made of it.
inline std::string CheckInput(const uint8_t* data, size_t size, bool* statisticsTaken = nullptr, int* scale = nullptr) {
  Bytes statisticsBytes;
  Bytes scaleBytes;
  SplitInput(data, size, statisticsBytes, scaleBytes);
  bool taken = false;
  int decodedScale = 0;
  const std::string statisticsBroken = CheckStatistics(statisticsBytes, taken);
  const std::string scaleBroken = CheckScale(scaleBytes, decodedScale);
  if (statisticsTaken != nullptr) *statisticsTaken = taken;
  if (scale != nullptr) *scale = decodedScale;
  return statisticsBroken.empty() ? scaleBroken : statisticsBroken;
}

}  // namespace statistics_scale_check
