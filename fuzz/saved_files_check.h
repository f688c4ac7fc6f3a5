// One input for the saved-files fuzzer: its first 484 bytes (or fewer) are
// the game file, the rest is the settings file. Shared by the fuzzer and by
// the test that replays its corpus and every crash it found.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "play/main_loop.h"
#include "rules/game_state.h"
#include "save/saved_files.h"
#include "scenarios/campaign.h"
#include "scenarios/tables.h"
#include "ui/play_state.h"

namespace saved_files_check {

using Bytes = std::vector<uint8_t>;

inline void SplitInput(const uint8_t* data, size_t size, Bytes& gameBytes, Bytes& settingsBytes) {
  const size_t cut = size < static_cast<size_t>(kGameFileSize) ? size : static_cast<size_t>(kGameFileSize);
  gameBytes.assign(data, data + cut);
  settingsBytes.assign(data + cut, data + size);
}

// A state that no input is likely to hold, so that an input which changes
// the records while being refused shows.
inline void SetUpSentinel() {
  ResetGameState();
  std::strcpy(game.heroName, "sentinel");
  game.moveCount = 31337;
  game.stats[Stat::Gold] = -777;
  SetDefaultSettings();
  prefs.gameSpeed = 6;
  prefs.reserved2 = -4242;
  ruleState.scenarioOver = true;
}

// What this program writes back for a file it took: the file itself with the
// bytes it never reads cleaned, that is the padding, whatever follows a text's
// zero, and the reserved word at 8 of the settings file.
inline void ZeroTextTail(Bytes& bytes, size_t at) {
  size_t end = at;
  while (end < at + 21 && bytes[end] != 0) ++end;
  for (size_t i = end; i < at + 21; ++i) bytes[i] = 0;
}

inline Bytes CleanGameFile(Bytes bytes) {
  ZeroTextTail(bytes, 0);
  for (size_t i = 21; i < 24; ++i) bytes[i] = 0;
  return bytes;
}

inline Bytes CleanSettingsFile(Bytes bytes) {
  for (size_t i = 8; i < 12; ++i) bytes[i] = 0;
  ZeroTextTail(bytes, 12);
  bytes[34] = bytes[35] = 0;
  return bytes;
}

// The board tests the play screen runs on a loaded game before anything
// else touches it. Returns "" or what went wrong.
inline std::string CheckLoadedBoard() {
  for (int col = 0; col < kBoardColumns; ++col) {
    const Column& column = game.columns[col];
    const int eye = HypnoEyeRow(col);
    if (eye < -1 || eye > kBoardRows - 2) return "HypnoEyeRow out of the board";
    if (eye != -1 && column.squares[eye] != Enc::HypnoEye) return "HypnoEyeRow names a square without an eye";
    if (HasVisibleEye(col) && !HasEye(col)) return "a visible eye that is not there";
    (void)IsFinished(col);
    for (int row = 0; row < kBoardRows; ++row) {
      const int64_t position = int64_t{column.drawnCount} + kBoardRows - row;
      const bool pastEnd = position > kLocationTable[column.location].columnLength;
      if (IsPastEnd(col, row) != pastEnd) return "IsPastEnd disagrees with the square's position";
      if (IsHidden(col, row) != (eye != -1 && eye <= row)) return "IsHidden disagrees with HypnoEyeRow";
    }
  }
  (void)StatTotal();
  (void)Score();
  return "";
}

// Runs one input. Returns "" when every property holds, else what broke.
// `taken` tells which of the two files were accepted.
inline std::string CheckInput(const uint8_t* data, size_t size, LoadedFiles* taken = nullptr) {
  Bytes gameBytes;
  Bytes settingsBytes;
  SplitInput(data, size, gameBytes, settingsBytes);
  SetUpSentinel();
  const Bytes sentinelGame = EncodeGameRecord();
  const Bytes sentinelPrefs = EncodePrefs();

  const bool gameTaken = DecodeGameRecord(gameBytes);
  if (gameTaken) {
    if (EncodeGameRecord() != CleanGameFile(gameBytes)) return "the game file does not come back as read";
  } else if (EncodeGameRecord() != sentinelGame) {
    return "a refused game file changed the game record";
  }
  const bool prefsTaken = DecodePrefs(settingsBytes);
  if (prefsTaken) {
    if (EncodePrefs() != CleanSettingsFile(settingsBytes)) return "the settings file does not come back as read";
  } else if (EncodePrefs() != sentinelPrefs) {
    return "a refused settings file changed the settings";
  }
  if (taken != nullptr) *taken = {gameTaken, prefsTaken};
  if (!gameTaken || !prefsTaken) return "";
  return CheckLoadedBoard();
}

}  // namespace saved_files_check
