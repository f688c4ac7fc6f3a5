// The score of a scenario.
#include <climits>

#include "rules/game_state.h"
#include "rules/rounding.h"
#include "scenarios/campaign.h"
#include "scenarios/tables.h"

int32_t Score() {
  int64_t total = StatTotal();
  if (total < 0) total = 0;
  if (game.moveCount <= 0) return 0;
  // A huge total over few moves is more than a score can show.
  if (total * 1000 / game.moveCount >= INT32_MAX) return INT32_MAX;
  return RoundHalfEven(total * 1000, game.moveCount);
}

bool CampaignGoesOn() {
  return game.campaignIndex != -1 && game.campaignStep != kCampaignTable[game.campaignIndex].scenarioCount - 1;
}
