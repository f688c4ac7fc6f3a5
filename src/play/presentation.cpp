// What the play screen does with each report of the rules: each one is the
// drawing the rule would have done itself, so the rules never draw.
#include "play/presentation.h"

#include <string>

#include "play/banners.h"
#include "play/board_view.h"
#include "play/mouse.h"
#include "view/buttons.h"
#include "play/effects.h"
#include "ui/messages.h"
#include "ui/play_state.h"
#include "view/screen.h"
#include "rules/feedback.h"

namespace {

// A move without a message of its own still moves the log up a line.
void MoveEnding() {
  if (!play.messageShown) ShowMessage(" ", 0);
  play.messageShown = false;
}

void GameStarting() {
  ClearLog();
  play.mode = 0;
  play.messageShown = false;
  playButtons.continueGame.hidden = true;
}

void CampaignStepStarting() { playButtons.continueGame.hidden = true; }

void StoryPage(const std::string& text) {
  DrawTexturedBackground();
  ShowStoryPage(text);
}

void Flash(int col, int row, int32_t tile, int alpha, int pauseMs) { FlashSquare(col, row, tile, alpha, pauseMs); }
void Blink(int col, int row, int32_t tile, int times, int pauseMs) { BlinkSquare(col, row, tile, times, pauseMs); }
void Shrink(int col, int row, int32_t oldTile) { HandShrinkSquare(col, row, oldTile); }
void PowerChanged(int32_t power, bool drawTile) { DrawPower(power, drawTile); }

constexpr Presentation kPlayScreen = {
    .message = ShowMessage,
    .pause = Pause,
    .batchBegin = LockScreen,
    .batchEnd = UnlockScreen,
    .squareChanged = DrawSquare,
    .columnChanged = DrawColumnWith,
    .boardChanged = RedrawBoardWith,
    .statChanged = ShowStatChange,
    .skillChanged = ShowSkillChange,
    .powerChanged = PowerChanged,
    .dayChanged = DrawDayCounter,
    .gameReset = ResetDisplayCounters,
    .moveEnding = MoveEnding,
    .highlightsFade = FadeHighlights,
    .reveal = RevealSquare,
    .vanish = VanishSquare,
    .flash = Flash,
    .blink = Blink,
    .shrink = Shrink,
    .highlight = HighlightSquare,
    .sunGlow = DrawSunGlow,
    .boltSegment = DrawBoltSegment,
    .bombBlast = DrawBombRings,
    .blastMarked = MarkBlast,
    .gameStarting = GameStarting,
    .campaignStepStarting = CampaignStepStarting,
    .storyPage = StoryPage,
    .scenarioEnded = ScenarioEnded,
};

}  // namespace

void UsePlayScreen() { UsePresentation(kPlayScreen); }
