// One input for the play fuzzer, split as the saved-files fuzzer splits it:
// a game file, then a settings file. A game the loader takes is drawn on the
// play screen, played by the autoplayer for up to 50 moves, saved and read
// back; what was saved must be taken again and come back the same. Then a
// few moves by hand, picked by the input's bytes, are each taken back and
// made again: undo must leave what was there before the move, and the same
// move again must come out as it did. Shared by the fuzzer and by the test
// that replays its corpus.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "../fuzz/saved_files_check.h"
#include "autoplayer/autoplayer.h"
#include "platform/headless/headless.h"
#include "play/autoplay.h"
#include "play/board_view.h"
#include "play/main_loop.h"
#include "play/mouse.h"
#include "play/undo.h"
#include "rules/game_state.h"
#include "rules/random.h"
#include "save/saved_files.h"
#include "scenarios/upkeep.h"
#include "ui/play_state.h"
#include "view/buttons.h"
#include "view/screen.h"

namespace play_check {

using Bytes = std::vector<uint8_t>;

constexpr int kMostMoves = 50;

// The same start for every input, so a finding replays as it was found.
inline void StartClean() {
  static bool tilesLoaded = false;
  HeadlessReset();
  CaptureFrames(false);
  ResetRunState();
  if (!tilesLoaded) {
    LoadTiles();
    tilesLoaded = true;
  }
  SeedRandom(1);
}

// Autoplayer turns until one finds nothing, the scenario ends or the moves
// run out. Returns the moves made.
inline int PlayMoves() {
  int moves = 0;
  while (moves < kMostMoves && !ruleState.scenarioOver && AutoplayerTurn().acted) ++moves;
  return moves;
}

constexpr int kMovesByHand = 12;

// What a move may change: the saved files (the scenario's end with the
// settings), the generator, the autoplayer's memory and the play screen's
// state. Not the pixels: undo draws the screen whole, and a screen drawn
// piece by piece can differ from that where a drawing spills out of its
// own place (a count of nine digits from a fuzzed file), which is no state
// of the game.
struct Seen {
  Bytes gameFile, settingsFile;
  RandomState generator;
  std::vector<AutoplayerPosition> positions;
  PlayState play;
  bool continueShown;
};

inline Seen Look() {
  return Seen{EncodeGameRecord(),
              EncodePrefs(),
              ruleState.generator,
              autoplayerMemory.positionsSeen,
              play,
              !playButtons.continueGame.hidden};
}

template <typename Record>
bool SameBytes(const Record& a, const Record& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// All of it but the message log, which says what happened: `now` must hold
// what `expected` held. An eye's beam counts where `now` shows one: a beam
// can outlast its eye on a screen drawn piece by piece (an eye on the
// bottom row, whose column Magic sight does not redraw), never on one drawn
// whole.
inline bool SameState(const Seen& now, const Seen& expected) {
  for (int c = 0; c < kBoardColumns; ++c)
    if (now.play.beamRolls[c] != 0 && now.play.beamRolls[c] != expected.play.beamRolls[c]) return false;
  return now.gameFile == expected.gameFile && now.settingsFile == expected.settingsFile &&
         now.generator == expected.generator && now.positions == expected.positions &&
         now.play.mode == expected.play.mode && SameBytes(now.play.display, expected.play.display) &&
         SameBytes(now.play.countLooks, expected.play.countLooks) && now.continueShown == expected.continueShown;
}

// A move by hand as the main loop makes one: a click on a bottom square, or
// on a stat that casts or arms (the Gold stat opens the trading screen, and
// the others only tell their count); the upkeep and the autoplayer follow a
// move. True when it was a move.
inline bool MoveByHand(uint8_t pick) {
  static constexpr int32_t kStats[] = {Stat::Shields, Stat::Lightning, Stat::Suns, Stat::Bombs, Stat::Hands};
  play.moveMade = false;
  play.messageShown = false;
  const int choice = pick % (kBoardColumns + 5);
  play.moveMade =
      choice < kBoardColumns ? ClickSquare(choice, kBoardRows - 1) : ClickStat(kStats[choice - kBoardColumns]);
  if (play.moveMade) {
    RunUpkeep();
    RunAutoplayer();
  }
  return play.moveMade;
}

// Moves by hand picked by the input, each taken back and made again.
inline std::string CheckUndo(const uint8_t* data, size_t size, int* movesTakenBack) {
  for (int i = 0; i < kMovesByHand && !ruleState.scenarioOver; ++i) {
    const uint8_t pick = data[(static_cast<size_t>(i) * 37) % size];
    const Seen before = Look();
    const int taken = MovesToTakeBack();
    if (!MoveByHand(pick)) continue;
    if (MovesToTakeBack() != taken + 1) return "a move by hand cannot be taken back";
    const Seen after = Look();
    TakeBackMove();
    const Seen undone = Look();
    if (!SameState(undone, before)) return "a move taken back does not leave the state before it";
    if (undone.play.log.lines[0] != "Move taken back.") return "undo does not say so";
    for (int line = 1; line < 4; ++line)
      if (undone.play.log.lines[line] != before.play.log.lines[line - 1]) return "undo does not bring the log back";
    // A spell armed before the move is armed again: the move is its aim.
    if (!MoveByHand(pick)) return "a move taken back cannot be made again";
    if (!SameState(Look(), after)) return "a move made again after undo comes out otherwise";
    if (movesTakenBack != nullptr) ++*movesTakenBack;
  }
  return "";
}

// Runs one input. Returns "" when every property holds, else what broke.
inline std::string CheckInput(const uint8_t* data, size_t size, int* movesMade = nullptr,
                              int* movesTakenBack = nullptr) {
  Bytes gameBytes;
  Bytes settingsBytes;
  saved_files_check::SplitInput(data, size, gameBytes, settingsBytes);
  StartClean();
  if (!DecodeGameRecord(gameBytes)) return "";
  if (!DecodePrefs(settingsBytes)) SetDefaultSettings();
  // Play whatever the switches say, but always play something; the moves by
  // hand are followed by the autoplayer only when the switches say so.
  const uint32_t switches = prefs.autoplayFlags;
  if ((prefs.autoplayFlags & kPlaySwitches) == 0) prefs.autoplayFlags |= kPlaySwitches;

  // Spending and thefts never take a count below 0; only Health may fall.
  bool wasNegative[kStatCount];
  for (int s = 0; s < kStatCount; ++s) wasNegative[s] = game.stats[s] < 0;

  RedrawPlayScreen();
  const int moves = PlayMoves();
  if (movesMade != nullptr) *movesMade = moves;

  for (int s = 0; s < kStatCount; ++s)
    if (s != Stat::Health && !wasNegative[s] && game.stats[s] < 0) return "play took a count below 0";
  const Bytes savedGame = EncodeGameRecord();
  const Bytes savedPrefs = EncodePrefs();
  GameRecord readGame{};
  Prefs readPrefs{};
  bool readOver = false;
  if (!DecodeGameRecordInto(savedGame, readGame)) return "the game saved after play is refused";
  if (!DecodePrefsInto(savedPrefs, readPrefs, readOver)) return "the settings saved after play are refused";
  if (EncodeGameRecordFrom(readGame) != savedGame) return "the game saved after play comes back otherwise";
  if (EncodePrefsFrom(readPrefs, readOver) != savedPrefs) return "the settings saved after play come back otherwise";

  prefs.autoplayFlags = switches;
  prefs.currentScreen = Screen::Play;
  return CheckUndo(data, size, movesTakenBack);
}

}  // namespace play_check
