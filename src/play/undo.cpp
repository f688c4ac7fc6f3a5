// Undo keeps, before each move by hand, what a move can change, each record
// whole: the game's own state (its record, the rest of the rules' state with
// the random generator, the autoplayer's memory) and the play screen's. So
// the same move again meets the same luck and the same autoplayer, and state
// that a move comes to change is kept as soon as it lives in one of these
// records: there is no list here to forget it from. The Continue button
// follows the game (RedrawPlayScreen).
// The history lives for this run only; the saved game is always the present.
#include "play/undo.h"

#include <utility>
#include <vector>

#include "autoplayer/autoplayer.h"
#include "play/board_view.h"
#include "play/mouse.h"
#include "play/targeting.h"
#include "rules/game_state.h"
#include "scenarios/board_building.h"
#include "scenarios/statistics.h"
#include "ui/journal.h"
#include "ui/messages.h"
#include "ui/play_state.h"
#include "view/screen.h"

namespace {

struct Snapshot {
  GameRecord game;
  RuleState rules;
  AutoplayerMemory autoplayer;
  PlayState play;
  int32_t board;  // BoardsBuilt() when taken
};

std::vector<Snapshot> history;

Snapshot Take() { return Snapshot{game, ruleState, autoplayerMemory, play, BoardsBuilt()}; }

// Moves of an earlier board (another scenario, a replay) are not this one's.
void DropOtherBoards() {
  if (!history.empty() && history.back().board != BoardsBuilt()) history.clear();
}

}  // namespace

int ByHand(const std::function<int()>& move) {
  Snapshot before = Take();
  BeginJournalMove(Mover::Player);
  int result = move();
  if (result != 0) {
    DropOtherBoards();
    history.push_back(std::move(before));
  }
  return result;
}

void TakeBackMove() {
  DropOtherBoards();
  if (history.empty()) {
    ShowMessage("Nothing to take back.", 0);
    return;
  }
  Snapshot s = std::move(history.back());
  history.pop_back();
  game = s.game;
  ruleState = s.rules;
  autoplayerMemory = s.autoplayer;
  play = s.play;
  NoteMoveTakenBack();

  // The screen drawn anew shows it all; what the screen shows beyond the
  // game itself is drawn as it was.
  LockScreen();
  ForgetHover();
  // The eyes' beams where they were, not where new rolls would put them.
  RedrawPlayScreen(s.play.beamRolls.data());
  // Every click clears the description; the move taken back had one.
  ClearDescription();
  // The redraw greets a game with no move yet in the log; the log put back
  // already holds that greeting.
  play.log = s.play.log;
  ShowCountLooks(s.play.countLooks);
  if (play.mode != Mode::Normal) DrawModeIndicator();
  ShowMessage("Move taken back.", 0);
  UnlockScreen();
}

int MovesToTakeBack() {
  DropOtherBoards();
  return static_cast<int>(history.size());
}

void ForgetMovesByHand() { history.clear(); }
