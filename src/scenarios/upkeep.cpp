// The end of every move: the log moves on, health may come back, highlights
// fade, powers count down, the day goes by, and the win is checked.
#include "scenarios/upkeep.h"

#include "rules/catalogue.h"
#include "rules/feedback.h"
#include "rules/game_state.h"
#include "rules/prefs.h"
#include "rules/random.h"
#include "scenarios/statistics.h"
#include "scenarios/tables.h"

namespace {

// Toughness T brings a point back while Health is below T / 10, taken exactly.
void Regenerate() {
  int32_t toughness = game.skills[Skill::Toughness];
  int64_t health = game.stats[Stat::Health];
  if (toughness <= 0 || health * 10 >= toughness) return;
  if (RandomInt(100) <= toughness) ChangeStat(Stat::Health, 1);
}

}  // namespace

void RunUpkeep() {
  if (ruleState.scenarioOver) return;

  Report::MoveEnding();
  Regenerate();
  Report::HighlightsFade();

  Report::BatchBegin();
  CountDownPowers();
  game.moveCount = AddCapped(game.moveCount, 1);
  Report::DayChanged();
  Report::BatchEnd();
  NoteMoveMade();

  if (IsScenarioWon() == 1) {
    ruleState.scenarioOver = true;
    NoteScenarioOver();
    Report::ScenarioEnded();
  }
}

int IsScenarioWon() {
  int finished = 0;
  for (int c = 0; c < kBoardColumns; ++c) {
    if (IsFinished(c)) finished += 1;
  }
  if (finished < kBoardColumns) return 0;
  int32_t campaign = game.campaignIndex;
  if (campaign >= 0 && campaign < kCampaignCount && game.campaignStep + 1 == kCampaignTable[campaign].scenarioCount) {
    game.recordFlags |= kCampaignComplete;
  }
  return 1;
}
