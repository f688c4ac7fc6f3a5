// The end of a scenario: its score and the banners over the board.
#include <string>

#include "play/board_view.h"
#include "play/buttons.h"
#include "play/screen.h"
#include "rules/game_state.h"
#include "rules/rounding.h"
#include "scenarios/campaign.h"
#include "scenarios/tables.h"

int32_t Score() {
  int64_t total = StatTotal();
  if (total < 0) total = 0;
  if (game.moveCount <= 0) return 0;
  return RoundHalfEven(total * 1000, game.moveCount);
}

void ShowScore() { DrawBanner("Score: " + std::to_string(Score()), -13, 12); }

void DrawBanner(const std::string& text, int offset, int height) {
  int top = kBoardTop + offset;
  LockScreen();
  FillRect(kBoardLeft, top, kBoardLeft + kBoardSize - 1, top + height - 1, kBackground);
  DrawText(text, kBoardLeft + 8, top + (height > 13 ? 12 : 2), kForeground);
  UnlockScreen();
}

void ScenarioEnded() {
  LockScreen();
  ShowScore();
  if (game.campaignIndex == -1) {
    // A single scenario: New, Replay or the select-game screen go on from here.
    DrawBanner("Congratulations!", 193, 30);
  } else if (game.campaignStep == kCampaignTable[game.campaignIndex].scenarioCount - 1) {
    DrawBanner("Campaign Won!", 193, 30);
  } else {
    DrawBanner("Campaign...", 193, 30);
    ShowButton(buttons[Target::Continue], "Continue ");
  }
  UnlockScreen();
}
