// The play screen's own state, apart from the game's: the mode and the
// loop's flags, and what the screen shows of the moves made beyond the game
// itself. Undo keeps the record whole beside the game's, so whatever else a
// move comes to change on the play screen belongs here.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "rules/catalogue.h"
#include "rules/game_state.h"
#include "rules/prefs.h"

// The four-line message log; not saved.
struct MessageLog {
  std::string lines[4];  // lines[0] is line 1, the newest
};

// Display counters of the stats column; not saved, kept across games.
struct DisplayCounters {
  int32_t statHighlightTurns[kStatCount];    // start -1
  int32_t statTurnChange[kStatCount];        // start 0
  int32_t skillHighlightTurns[kSkillCount];  // start 0
};

// The colours the counts show now (a highlighted count keeps its colour
// through the upkeep that clears its change), so that a game put back can
// show them as they were.
struct CountLooks {
  uint32_t statBox[kStatCount];
  int32_t skillSign[kSkillCount];  // -1, 0 or 1
};

struct PlayState {
  int32_t mode;  // Mode::Normal ... Mode::Hand
  bool moveMade;
  bool messageShown;
  MessageLog log;
  DisplayCounters display;
  CountLooks countLooks;
  // The beam roll each column shows now (0 where it shows no eye), so that a
  // game put back can show its eyes' beams as they were.
  std::array<int32_t, kBoardColumns> beamRolls;
  // How many of the journal's lines stand (ui/journal.h): a move taken
  // back takes its lines back with it.
  int32_t journalLength;
  // The log has said that no move is left, for this position.
  bool stuckSaid;
};
extern PlayState play;
