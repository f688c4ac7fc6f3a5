// The settings record: game speed, autoplayer switches and the last
// choices, saved whole in the settings file; scenarioOver is the one rule
// state it carries.
#pragma once

#include <cstdint>

namespace Screen {
enum : int32_t { None = 0, SelectGame = 1, Play = 2, Scores = 3, Help = 4, Prefs = 5, Trading = 6 };
}

// The game speeds, slowest (0) to fastest.
constexpr int32_t kGameSpeedCount = 7;

// Saved whole in the settings file.
struct Prefs {
  int32_t gameSpeed;      // 0..kGameSpeedCount - 1
  int32_t currentScreen;  // the Screen showing
  int32_t reserved1;      // 0
  char chosenHeroName[21];
  bool scenarioOver;      // every column finished
  int32_t reserved2;      // carried as loaded; 2000001 by default
  int32_t chosenScenario; // position in ScenarioListOrder
  int32_t chosenCampaign; // campaign row, -1 for a single scenario
  uint32_t autoplayFlags; // bits 0..6
};
// One per thread, like the game record (see game_state.h).
extern constinit thread_local Prefs prefs;

// The settings of a first start, before any settings file.
void SetDefaultSettings();

// Autoplayer and story switches in autoplayFlags.
constexpr uint32_t kSwitchGoodStuff = 1u << 0;
constexpr uint32_t kSwitchFairlyEasy = 1u << 1;
constexpr uint32_t kSwitchObstacles = 1u << 2;
constexpr uint32_t kSwitchGrief = 1u << 3;
constexpr uint32_t kSwitchSpells = 1u << 4;
constexpr uint32_t kSwitchRestart = 1u << 5;
constexpr uint32_t kSwitchSkipText = 1u << 6;
