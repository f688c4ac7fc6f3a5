#include "play/play_keys.h"

#include "autoplayer/autoplayer.h"
#include "play/effects.h"
#include "ui/messages.h"
#include "play/mouse.h"
#include "ui/play_state.h"
#include "play/undo.h"
#include "platform/platform.h"
#include "rules/catalogue.h"
#include "rules/game_state.h"

namespace {

int ColumnKey(const std::string& key) {
  if (key.size() == 1 && key[0] >= '1' && key[0] <= '7') return key[0] - '1';
  return -1;
}

std::string SquareName(int col, int row) {
  if (IsHidden(col, row)) return "the hidden square";
  return std::string("the ") + kEncounterDefs[game.columns[col].squares[row]].name;
}

std::string HintText(const AutoplayerChoice& c) {
  std::string column = " column " + std::to_string(c.col + 1) + ".";
  switch (c.spell) {
    case AutoSpell::Lightning: return "Hint: lightning on" + column;
    case AutoSpell::Bomb: return "Hint: a bomb on " + SquareName(c.col, c.row) + " in" + column;
    default: return "Hint: " + SquareName(c.col, c.row) + " in" + column;
  }
}

}  // namespace

bool IsPlayKey(const std::string& key) {
  return ColumnKey(key) != -1 || key == kKeyUp || key == kKeyDown || key == kKeyLeft || key == kKeyRight ||
         key == kKeyEnter || key == "U" || key == kKeyCtrlZ || key == "I";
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
  return false;
}

void ShowHint() {
  AutoplayerChoice choice = SuggestMove();
  if (choice.col == -1) {
    ShowMessage("No move to suggest.", 0);
  } else {
    ShowMessage(HintText(choice), 0);
    HighlightSquare(choice.col, choice.row, kAutoplayerHighlightMs);
  }
}
