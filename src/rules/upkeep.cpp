// The end of every move: the log moves on, health may come back, highlights
// fade, powers count down, the day goes by, and the win is checked.
#include "rules/upkeep.h"

#include "play/board_view.h"
#include "play/messages.h"
#include "play/play_state.h"
#include "play/screen.h"
#include "rules/catalogue.h"
#include "rules/game_state.h"
#include "rules/random.h"
#include "scenarios/campaign.h"
#include "scenarios/tables.h"

namespace {

// Toughness T brings a point back while Health is below T / 10, taken exactly.
void Regenerate() {
  int32_t toughness = game.skills[Skill::Toughness];
  int64_t health = game.stats[Stat::Health];
  if (toughness <= 0 || health * 10 >= toughness) return;
  if (RandomInt(100) <= toughness) ChangeStat(Stat::Health, 1);
}

void FadeHighlights() {
  for (int i = 0; i < kStatCount; ++i) {
    display.statTurnChange[i] = 0;
    if (display.statHighlightTurns[i] > 0) {
      display.statHighlightTurns[i] -= 1;
      if (display.statHighlightTurns[i] == 0) DrawStatCount(i, kSlate);
    }
  }
  for (int s = 0; s < kSkillCount; ++s) {
    if (display.skillHighlightTurns[s] > 0) {
      display.skillHighlightTurns[s] -= 1;
      if (display.skillHighlightTurns[s] == 0) ChangeSkill(s, 0);
    }
  }
}

}  // namespace

void RunUpkeep() {
  if (prefs.scenarioOver) return;

  // A move without a message of its own still moves the log up a line.
  if (!play.messageShown) ShowMessage(" ", 0);
  play.messageShown = false;

  Regenerate();
  FadeHighlights();

  LockScreen();
  CountDownPowers();
  game.moveCount += 1;
  DrawDayCounter();
  UnlockScreen();

  if (IsScenarioWon() == 1) {
    prefs.scenarioOver = true;
    ScenarioEnded();
  }
}

int IsScenarioWon() {
  int finished = 0;
  for (int c = 0; c < kBoardColumns; ++c) {
    if (IsFinished(c)) finished += 1;
  }
  if (finished < kBoardColumns) return 0;
  int32_t campaign = game.campaignIndex;
  if (campaign >= 0 && campaign < kCampaignCount &&
      game.campaignStep + 1 == kCampaignTable[campaign].scenarioCount) {
    game.recordFlags |= kCampaignComplete;
  }
  return 1;
}
