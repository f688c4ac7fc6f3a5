// Starting games and stepping through campaigns with their story pages.
#include "scenarios/campaign.h"

#include <cstring>

#include "rules/feedback.h"
#include "rules/game_state.h"
#include "rules/prefs.h"
#include "rules/random.h"
#include "scenarios/board_building.h"
#include "scenarios/statistics.h"
#include "scenarios/tables.h"

namespace {

// A random entry draws until a scenario of its difficulty comes up, so it
// must name a difficulty that some scenario has.
constexpr int32_t WantedDifficulty(int32_t entry) { return entry >= -24 ? -19 - entry : 1; }

// Runs at compile time in the static_assert below. It scans the whole scenario table, so editing a
// scenario's difficulty can make a campaign row fail to compile.
constexpr bool SomeScenarioHas(int32_t difficulty) {
  for (const Scenario& s : kScenarioTable) {
    if (s.difficulty == difficulty) return true;
  }
  return false;
}

// Looks at the used slots of each campaign, those below scenarioCount. Without this check a bad
// entry would leave ResolveCampaignEntry drawing forever.
constexpr bool RandomEntriesCanResolve() {
  for (const Campaign& c : kCampaignTable) {
    for (int i = 0; i < c.scenarioCount; ++i) {
      if (c.entries[i] <= -20 && !SomeScenarioHas(WantedDifficulty(c.entries[i]))) return false;
    }
  }
  return true;
}
static_assert(RandomEntriesCanResolve(), "a random campaign entry names a difficulty no scenario has");

bool StoryPagesOff() { return (prefs.autoplayFlags & (kSwitchRestart | kSwitchSkipText)) != 0; }

}  // namespace

// Turns a campaign entry into a row of kScenarioTable. For example 3 comes back as row 3, while
// -22 asks for difficulty 3 and ends on row 2 or row 6.
int32_t ResolveCampaignEntry(int32_t entry) {
  if (entry > -20) return entry;
  int32_t wanted = WantedDifficulty(entry);
  int32_t s;
  // Rejection sampling: rows of another difficulty are thrown away and drawn again. The loop ends
  // only if some row has the wanted difficulty.
  do {
    s = RandomInt(kScenarioCount) - 1;
  } while (kScenarioTable[s].difficulty != wanted);
  return s;
}

void StartNewGame() {
  // Must come before the new game's first move: it ends the streak of a counted game that was not
  // won and clears the flags, without which NoteMoveMade would not count the new game. NewGame
  // alone does not do this.
  NoteGameLeft();
  Report::GameStarting();
  NewGame();
}

void NewGame() {
  std::memset(game.heroName, 0, sizeof game.heroName);
  // Copies at most one byte less than the field holds; the zeros written above then end the name,
  // even a cut one.
  std::memcpy(game.heroName, prefs.chosenHeroName, strnlen(prefs.chosenHeroName, sizeof game.heroName - 1));
  for (int i = 0; i < kStatCount; ++i) game.stats[i] = 0;
  game.stats[Stat::Health] = 1;
  game.stats[Stat::Keys] = 1;
  game.stats[Stat::Torches] = 1;
  for (int i = 0; i < kSkillCount; ++i) game.skills[i] = 0;
  for (int i = 0; i < kPowerCount; ++i) game.powers[i] = 0;
  game.moveCount = 0;
  if (prefs.chosenCampaign == -1) {
    game.campaignIndex = -1;
    // chosenScenario is a place in the select list, not a table row: place 1 gives row 5.
    game.scenarioIndex = kScenarioListOrder[prefs.chosenScenario];
    BuildScenario(game.scenarioIndex);
  } else {
    game.recordFlags &= ~kCampaignComplete;
    game.campaignIndex = prefs.chosenCampaign;
    game.campaignStep = 0;
    StartCampaignStep();
  }
  game.recordFlags &= ~kCampaignComplete;
  game.scoreRank = -1;
}

// Needs campaignIndex to name a campaign and campaignStep to be below its scenarioCount; neither
// is checked here.
void StartCampaignStep() {
  const Campaign& campaign = kCampaignTable[game.campaignIndex];
  // Drawn anew every time, so a replayed campaign may meet another scenario.
  int32_t e = ResolveCampaignEntry(campaign.entries[game.campaignStep]);
  game.scenarioIndex = e;
  BuildScenario(e);
  if (StoryPagesOff()) return;
  // Page 0 is the campaign's description, so step 0 shows page 1.
  Report::StoryPage(StoryText(game.campaignIndex, game.campaignStep + 1));
  Report::BoardChanged();
}

// Does not test for the end of the campaign. CampaignGoesOn must be true first: in a campaign of
// two scenarios, step 1 is the last.
void NextCampaignStep() {
  Report::CampaignStepStarting();
  game.campaignStep += 1;
  StartCampaignStep();
}
