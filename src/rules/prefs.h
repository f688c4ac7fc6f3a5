// The settings record: game speed, autoplayer switches and the last
// choices, saved in the settings file. The file also carries one bit of the
// game's own state, scenarioOver, which lives with the rules' (RuleState in
// rules/game_state.h), so that taking a move back never takes back a setting.
#pragma once

#include <cstdint>

// The journal is never saved as the screen: the play screen is entered
// again whenever it closes, before anything is saved.
namespace Screen {
enum : int32_t { None = 0, SelectGame = 1, Play = 2, Scores = 3, Help = 4, Prefs = 5, Trading = 6, Journal = 7 };
}

// The game speeds, slowest (0) to fastest.
constexpr int32_t kGameSpeedCount = 7;

// Saved in the settings file, in this order, with scenarioOver after the
// hero's name.
struct Prefs {
  int32_t gameSpeed;      // 0..kGameSpeedCount - 1
  int32_t currentScreen;  // the Screen showing
  int32_t reserved1;      // 0
  char chosenHeroName[21];
  int32_t reserved2;       // carried as loaded; 2000001 by default
  int32_t chosenScenario;  // position in kScenarioListOrder
  int32_t chosenCampaign;  // campaign row, -1 for a single scenario
  uint32_t autoplayFlags;  // bits 0..6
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
