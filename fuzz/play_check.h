// One input for the play fuzzer, split as the saved-files fuzzer splits it:
// a game file, then a settings file. A game the loader takes is drawn on the
// play screen, played by the autoplayer for up to 50 moves, saved and read
// back; what was saved must be taken again and come back the same. Shared by
// the fuzzer and by the test that replays its corpus.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "../fuzz/saved_files_check.h"
#include "autoplayer/autoplayer.h"
#include "play/board_view.h"
#include "play/main_loop.h"
#include "play/play_state.h"
#include "view/screen.h"
#include "platform/headless/headless.h"
#include "rules/game_state.h"
#include "rules/random.h"
#include "save/saved_files.h"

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

// Runs one input. Returns "" when every property holds, else what broke.
inline std::string CheckInput(const uint8_t* data, size_t size, int* movesMade = nullptr) {
  Bytes gameBytes;
  Bytes settingsBytes;
  saved_files_check::SplitInput(data, size, gameBytes, settingsBytes);
  StartClean();
  if (!DecodeGameRecord(gameBytes)) return "";
  if (!DecodePrefs(settingsBytes)) SetDefaultSettings();
  // Play whatever the switches say, but always play something.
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
  return "";
}

}  // namespace play_check
