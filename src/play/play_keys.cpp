#include "play/play_keys.h"

#include <cstring>
#include <type_traits>

#include "autoplayer/autoplayer.h"
#include "platform/platform.h"
#include "play/board_view.h"
#include "play/effects.h"
#include "play/mouse.h"
#include "play/undo.h"
#include "rules/catalogue.h"
#include "rules/encounters.h"
#include "rules/feedback.h"
#include "rules/game_state.h"
#include "scenarios/tables.h"
#include "screens/trading.h"
#include "ui/messages.h"
#include "ui/play_state.h"

namespace {

int ColumnKey(const std::string& key) {
  // Zero-based, so "3" gives column 2; the size test keeps out longer key names that begin with a
  // digit.
  if (key.size() == 1 && key[0] >= '1' && key[0] <= '7') return key[0] - '1';
  return -1;
}

std::string SquareName(int col, int row) {
  if (IsHidden(col, row)) return "the hidden square";
  const int32_t kind = game.columns[col].squares[row];
  // The End is a name of its own: no "the" before it.
  if (kind == Enc::TheEnd) return kEncounterDefs[kind].name;
  return std::string("the ") + kEncounterDefs[kind].name;
}

std::string HintText(const AutoplayerChoice& c) {
  std::string column = " column " + std::to_string(c.col + 1) + ".";
  switch (c.spell) {
    case AutoSpell::Lightning: return "Hint: lightning on" + column;
    case AutoSpell::Bomb: return "Hint: a bomb on " + SquareName(c.col, c.row) + " in" + column;
    default: return "Hint: " + SquareName(c.col, c.row) + " in" + column;
  }
}

// Gold that the trader or the trainer would take for something: keys,
// torches, health or a skill may open a way.
bool GoldCanBuyAWay() {
  const int32_t scenario = game.scenarioIndex;
  if (scenario < 0 || scenario >= kScenarioCount) return false;
  const int32_t gold = game.stats[Stat::Gold];
  if (kScenarioTable[scenario].tradingAllowed != 0) {
    for (const TradeOffer& offer : kTradeOffers)
      if (gold >= offer.price) return true;
  }
  if (kScenarioTable[scenario].trainingAllowed != 0) {
    for (const SkillDef& skill : kSkillDefs)
      if (gold >= skill.price) return true;
  }
  return false;
}

// Whether meeting some column's bottom square would be done: tried on the
// game as it is, with nothing shown, and everything put back. Where the
// autoplayer's ratings are warier than the rules (a demon under Stasis, a
// ghost with a hidden square to flee to), this says what the rules do.
bool SomeBottomSquareCanBeMet() {
  const GameRecord savedGame = game;
  const RuleState savedRules = ruleState;
  const Presentation shown = CurrentPresentation();
  UsePresentation(kNullPresentation);
  bool met = false;
  for (int col = 0; col < kBoardColumns && !met; ++col) {
    if (IsFinished(col)) continue;
    met = MeetSquare(col, kBoardRows - 1, 0) == 1;
    game = savedGame;
    ruleState = savedRules;
  }
  UsePresentation(shown);
  return met;
}

}  // namespace

bool GameIsStuck() {
  if (ruleState.scenarioOver) return false;
  // Any spell in hand is a move, whatever it would hit.
  for (int32_t stat : {Stat::Shields, Stat::Lightning, Stat::Suns, Stat::Bombs, Stat::Hands})
    if (game.stats[stat] > 0) return false;
  if (GoldCanBuyAWay()) return false;
  return SuggestMove().col == -1 && !SomeBottomSquareCanBeMet();
}

void SayIfStuck() {
  // Asked after every pass of the main loop, mouse moves included: the look
  // runs again only when the game or its luck has changed since it last ran.
  // Bytes that differ only in padding cost a look, never a wrong answer.
  static_assert(std::is_trivially_copyable_v<GameRecord>, "compared byte for byte");
  static GameRecord lookedAt{};
  static RuleState rulesLookedAt{};
  static bool looked = false;
  static bool stuck = false;
  if (!looked || std::memcmp(&lookedAt, &game, sizeof game) != 0 ||
      rulesLookedAt.scenarioOver != ruleState.scenarioOver || !(rulesLookedAt.generator == ruleState.generator)) {
    stuck = GameIsStuck();
    lookedAt = game;
    rulesLookedAt = ruleState;
    looked = true;
  }
  if (!stuck) {
    play.stuckSaid = false;
    return;
  }
  if (play.stuckSaid) return;
  play.stuckSaid = true;
  // Longer than a line of the log: it goes on to the next, read downwards.
  ShowMessage("Stuck: U takes a move back, R replays,", 0);
  ShowMessage("N starts anew.", 0);
}

bool IsPlayKey(const std::string& key) {
  return ColumnKey(key) != -1 || key == kKeyUp || key == kKeyDown || key == kKeyLeft || key == kKeyRight ||
         key == kKeyEnter || key == "U" || key == kKeyCtrlZ || key == "I" || key == "C";
}

bool RunPlayKey(const std::string& key) {
  int col = ColumnKey(key);
  if (col != -1) {
    if (ruleState.scenarioOver) return false;
    // The cursor's highlight may lie elsewhere; a click meets its square.
    ClearHover();
    return ClickSquare(col, kBoardRows - 1);
  }
  if (key == kKeyUp) MoveKeyCursor(0, -1);
  if (key == kKeyDown) MoveKeyCursor(0, 1);
  if (key == kKeyLeft) MoveKeyCursor(-1, 0);
  if (key == kKeyRight) MoveKeyCursor(1, 0);
  if (key == kKeyEnter) return ClickKeyCursor();
  if (key == "U" || key == kKeyCtrlZ) TakeBackMove();
  if (key == "I") ShowHint();
  if (key == "C") StepOntoChances();
  return false;
}

void ShowHint() {
  AutoplayerChoice choice = SuggestMove();
  if (choice.col == -1) {
    ShowMessage("No move to suggest.", 0);
  } else {
    ShowMessage(HintText(choice), 0);
    // A spell's hint marks the stat to cast it with, then its square.
    if (choice.spell == AutoSpell::Lightning) MarkHintStat(Stat::Lightning, kAutoplayerHighlightMs);
    if (choice.spell == AutoSpell::Bomb) MarkHintStat(Stat::Bombs, kAutoplayerHighlightMs);
    MarkHintSquare(choice.col, choice.row, kAutoplayerHighlightMs);
  }
}
