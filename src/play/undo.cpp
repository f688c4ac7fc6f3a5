// Undo keeps, before each move by hand, a copy of everything a move can
// change: the game record, the mode, the message log, the display counters
// and what the counts show, where the eyes' beams end, the scenario-over
// flag and the Continue button, the autoplayer's memory of positions, and
// the random generator, so that the same move again meets the same luck
// and the same autoplayer.
// The history lives for this run only; the saved game is always the present.
#include "play/undo.h"

#include <array>
#include <utility>
#include <vector>

#include "autoplayer/autoplayer.h"
#include "play/board_view.h"
#include "view/buttons.h"
#include "play/messages.h"
#include "play/mouse.h"
#include "play/play_state.h"
#include "view/screen.h"
#include "play/targeting.h"
#include "rules/game_state.h"
#include "rules/random.h"
#include "scenarios/board_building.h"
#include "scenarios/statistics.h"

namespace {

struct Snapshot {
  GameRecord game;
  int32_t mode;
  MessageLog log;
  DisplayCounters display;
  CountLooks looks;
  std::array<int32_t, 7> beams;
  bool scenarioOver;
  bool continueHidden;
  RandomState random;
  std::vector<AutoplayerPosition> autoplayerPositions;
  int32_t board;  // BoardsBuilt() when taken
};

std::vector<Snapshot> history;

Snapshot Take() {
  return Snapshot{game,
                  play.mode,
                  messageLog,
                  display,
                  ShownCountLooks(),
                  ShownBeamRolls(),
                  prefs.scenarioOver,
                  buttons[Target::Continue].hidden,
                  SaveRandomState(),
                  AutoplayerPositions(),
                  BoardsBuilt()};
}

// Moves of an earlier board (another scenario, a replay) are not this one's.
void DropOtherBoards() {
  if (!history.empty() && history.back().board != BoardsBuilt()) history.clear();
}

}  // namespace

int ByHand(const std::function<int()>& move) {
  Snapshot before = Take();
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
  play.mode = s.mode;
  display = s.display;
  prefs.scenarioOver = s.scenarioOver;
  buttons[Target::Continue].hidden = s.continueHidden;
  RestoreAutoplayerPositions(s.autoplayerPositions);
  NoteMoveTakenBack();

  LockScreen();
  ForgetHover();
  // The eyes' beams where they were, not where new rolls would put them.
  RedrawPlayScreen(s.beams.data());
  // Every click clears the description; the move taken back had one.
  ClearDescription();
  // The redraw greets a game with no move yet in the log; the log put back
  // already holds that greeting.
  messageLog = s.log;
  ShowCountLooks(s.looks);
  if (play.mode != Mode::Normal) DrawModeIndicator();
  ShowMessage("Move taken back.", 0);
  UnlockScreen();
  RestoreRandomState(s.random);
}

int MovesToTakeBack() {
  DropOtherBoards();
  return static_cast<int>(history.size());
}

void ForgetMovesByHand() { history.clear(); }
