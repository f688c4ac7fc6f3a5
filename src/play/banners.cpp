// What is shown over the board: the campaign's story pages, and the score
// and the result when a scenario ends.
#include "play/banners.h"

#include <string>

#include "play/board_view.h"
#include "play/mouse.h"
#include "rules/game_state.h"
#include "scenarios/campaign.h"
#include "ui/messages.h"
#include "view/buttons.h"
#include "view/screen.h"

void ShowStoryPage(const std::string& text) {
  constexpr int bx = kBoardLeft, by = kBoardTop, bw = kBoardSize, bh = kBoardSize;
  LockScreen();
  FillRect(bx, by, bx + bw - 1, by + bh - 1, kBlack);
  FrameRect(bx - 1, by - 1, bx + bw, by + bh, kBeam);
  DrawWrappedText(text, bx + 8, by + 8, 26, 12);
  DrawCentredText(" space or click to continue", (bx + bw) / 2, by + bh - 18);
  UnlockScreen();
  WaitForContinue(" ");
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
  } else if (!CampaignGoesOn()) {
    DrawBanner("Campaign Won!", 193, 30);
  } else {
    DrawBanner("Campaign...", 193, 30);
    ShowButton(playButtons.continueGame, "Continue ");
  }
  UnlockScreen();
}
