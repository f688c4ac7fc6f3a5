// What the play screen does with each report of the rules: each one is the
// drawing the rule would have done itself, so the rules never draw.
#include "play/presentation.h"

#include <string>

#include "build_info.h"
#include "platform/platform.h"
#include "play/banners.h"
#include "play/board_view.h"
#include "play/effects.h"
#include "play/mouse.h"
#include "rules/feedback.h"
#include "ui/journal.h"
#include "ui/messages.h"
#include "ui/play_state.h"
#include "view/buttons.h"
#include "view/screen.h"

namespace {

// The log's lines go into the journal too.
void Message(const std::string& text, int mark) {
  ShowMessage(text, mark);
  JournalHears::Message(text);
}

// A move without a message of its own still moves the log up a line.
void MoveEnding() {
  if (!play.messageShown) ShowMessage(" ", 0);
  play.messageShown = false;
}

void GameStarting() {
  StartJournal("A new game begins on day 1.");
  ClearLog();
  play.mode = 0;
  play.messageShown = false;
  playButtons.continueGame.hidden = true;
}

void CampaignStepStarting() {
  playButtons.continueGame.hidden = true;
  // The last scenario's last words are no news on the next board.
  ClearLog();
  JournalHears::CampaignStepStarting();
}

void StatChanged(int32_t stat, int32_t delta) {
  ShowStatChange(stat, delta);
  JournalHears::StatChanged(stat, delta);
}

void SkillChanged(int32_t skill, int32_t delta) {
  ShowSkillChange(skill, delta);
  JournalHears::SkillChanged(skill, delta);
}

void DayChanged() {
  DrawDayCounter();
  JournalHears::MoveEnded();
}

void Ended() {
  JournalHears::ScenarioEnded();
  ScenarioEnded();
}

void StoryPage(const std::string& text) {
  // The first page of a campaign comes from the select-game screen, whose
  // title it would keep: the page belongs to the game's own window.
  SetWindowTitle("Gloamdeck " GLOAMDECK_VERSION);
  DrawTexturedBackground();
  ShowStoryPage(text);
}

void Flash(int col, int row, int32_t tile, int alpha, int pauseMs) { FlashSquare(col, row, tile, alpha, pauseMs); }
void Blink(int col, int row, int32_t tile, int times, int pauseMs) { BlinkSquare(col, row, tile, times, pauseMs); }
void Shrink(int col, int row, int32_t oldTile) { HandShrinkSquare(col, row, oldTile); }
void PowerChanged(int32_t power, int32_t delta, bool drawTile) {
  DrawPower(power, drawTile);
  JournalHears::PowerChanged(power, delta);
}

constexpr Presentation kPlayScreen = {
    .message = Message,
    .pause = Pause,
    .batchBegin = LockScreen,
    .batchEnd = UnlockScreen,
    .squareChanged = DrawSquare,
    .columnChanged = DrawColumnWith,
    .boardChanged = RedrawBoardWith,
    .statChanged = StatChanged,
    .skillChanged = SkillChanged,
    .powerChanged = PowerChanged,
    .powerCountedDown = JournalHears::PowerCountedDown,
    .dayChanged = DayChanged,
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
    .squareMet = JournalHears::SquareMet,
    .monsterMoved = JournalHears::MonsterMoved,
    .monsterHeld = JournalHears::MonsterHeld,
    .filthSpread = JournalHears::FilthSpread,
    .stolen = JournalHears::Stolen,
    .spellCast = JournalHears::SpellCast,
    .spellHit = JournalHears::SpellHit,
    .squareLeft = JournalHears::SquareLeft,
    .squareEntered = JournalHears::SquareEntered,
    .gameStarting = GameStarting,
    .campaignStepStarting = CampaignStepStarting,
    .storyPage = StoryPage,
    .scenarioEnded = Ended,
};

}  // namespace

void UsePlayScreen() { UsePresentation(kPlayScreen); }
