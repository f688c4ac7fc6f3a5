// One autoplayer turn: rate, choose, show and make the move, upkeep.
#include "autoplayer/autoplayer.h"

#include <cstdint>

#include "rules/catalogue.h"
#include "rules/encounters.h"
#include "rules/feedback.h"
#include "rules/game_state.h"
#include "rules/prefs.h"
#include "rules/spells.h"
#include "scenarios/upkeep.h"

namespace {

void ActOnChoice(AutoplayerMove& turn) {
  int col = ChooseColumn();
  if (col == -1) return;
  turn.acted = true;
  turn.targetCol = col;
  turn.targetRow = 6;
  // A roaming monster is better struck from afar when the means are there.
  if (ratings[col][6].category == Category::Grief && TrySpellOn(col, 6)) turn.targetCol = -1;
}

void GriefPass(AutoplayerMove& turn, const int eye[kBoardColumns]) {
  for (int col = 0; col < kBoardColumns && !turn.acted; ++col) {
    if (IsFinished(col)) continue;
    if (eye[col] != -1) {
      turn.acted = TrySpellOn(col, eye[col]) || MeetSquare(col, 6, 0) == 1;
    } else {
      turn.acted = TrySpellOn(col, 6);
    }
  }
}

}  // namespace

AutoplayerMove BeginAutoplayerTurn() {
  AutoplayerMove turn;
  if ((prefs.autoplayFlags & kPlaySwitches) == 0) return turn;
  if (RepeatsAPosition()) return turn;
  bool finished = IsScenarioWon() != 0;
  int eye[kBoardColumns];
  for (int col = 0; col < kBoardColumns; ++col) eye[col] = HypnoEyeRow(col);
  if (!finished) {
    RateSquares();
    ActOnChoice(turn);
  }
  if ((prefs.autoplayFlags & kSwitchGrief) && !turn.acted) GriefPass(turn, eye);
  return turn;
}

void EndAutoplayerTurn(const AutoplayerMove& turn) {
  if (turn.targetCol != -1) {
    Report::Highlight(turn.targetCol, turn.targetRow, kAutoplayerHighlightMs);
    MeetSquare(turn.targetCol, turn.targetRow, 0);
  }
  RunUpkeep();
}

AutoplayerMove AutoplayerTurn() {
  AutoplayerMove turn = BeginAutoplayerTurn();
  if (turn.acted) EndAutoplayerTurn(turn);
  return turn;
}

AutoSpell SpellFor(int col, int row) {
  int32_t kind = game.columns[col].squares[row];
  int32_t chance = kEncounterDefs[kind].lightningChance;
  if (chance != -1) chance += game.skills[Skill::LightningBoost];
  if (game.stats[Stat::Lightning] > 0 && chance > 0) return AutoSpell::Lightning;
  if (game.stats[Stat::Bombs] > 0 && !BombCannotAct(kind)) return AutoSpell::Bomb;
  return AutoSpell::None;
}

bool TrySpellOn(int col, int row) {
  if (!(prefs.autoplayFlags & kSwitchSpells)) return false;
  switch (SpellFor(col, row)) {
    case AutoSpell::Lightning: StrikeLightning(col, 0); return true;
    case AutoSpell::Bomb: DropBomb(col, row, 0); return true;
    default: return false;
  }
}

AutoplayerChoice SuggestMove() {
  AutoplayerChoice choice;
  if (ruleState.scenarioOver) return choice;
  const uint32_t switches = prefs.autoplayFlags;
  prefs.autoplayFlags |= kPlaySwitches;
  // As a turn chooses: the best column, struck from afar when that is the
  // way with a roaming monster...
  RateSquares();
  int col = ChooseColumn();
  if (col != -1) {
    AutoSpell spell = ratings[col][6].category == Category::Grief ? SpellFor(col, 6) : AutoSpell::None;
    choice = AutoplayerChoice{col, 6, spell};
  }
  // ...else the grief pass: a spell on a column's eye or bottom square, or
  // the bottom square below an eye.
  for (int c = 0; c < kBoardColumns && choice.col == -1; ++c) {
    if (IsFinished(c)) continue;
    int eye = HypnoEyeRow(c);
    int row = eye != -1 ? eye : 6;
    AutoSpell spell = SpellFor(c, row);
    if (spell != AutoSpell::None) {
      choice = AutoplayerChoice{c, row, spell};
    } else if (eye != -1) {
      choice = AutoplayerChoice{c, 6, AutoSpell::None};
    }
  }
  prefs.autoplayFlags = switches;
  return choice;
}
