// The saved files on disk: where they live, and reading and writing them
// whole. Their byte layouts and checks are save/saved_files.cpp's.
#include "play/saving.h"

#include <cstdint>
#include <vector>

#include "platform/platform.h"
#include "rules/game_state.h"
#include "rules/prefs.h"
#include "save/saved_files.h"

std::string DataFolder() { return JoinPath(SavesFolder(), "Data"); }

// "D" followed by the record's name.
std::string GameFilePath() { return JoinPath(DataFolder(), std::string("D") + "GDP.dat"); }
std::string SettingsFilePath() { return JoinPath(DataFolder(), std::string("D") + "GDG.dat"); }

bool LoadSavedFiles() {
  // 1. The folder.
  const std::string gamePath = GameFilePath();
  const std::string settingsPath = SettingsFilePath();
  // 2. Both files, or neither is read.
  if (!FileExists(gamePath) || !FileExists(settingsPath)) return false;
  // 3 and 4. Read and check both before taking either, so that a good game
  // file is never paired with the defaults, nor good settings with a
  // half-taken game.
  std::vector<uint8_t> gameBytes;
  std::vector<uint8_t> settingsBytes;
  if (!ReadWholeFile(gamePath, gameBytes) || !ReadWholeFile(settingsPath, settingsBytes)) return false;
  GameRecord loadedGame{};
  Prefs loadedPrefs{};
  if (!DecodeGameRecordInto(gameBytes, loadedGame) || !DecodePrefsInto(settingsBytes, loadedPrefs)) return false;
  game = loadedGame;
  prefs = loadedPrefs;
  // 5.
  return true;
}

void SaveFiles() {
  // 1. The folder, made when missing: without it every game would be lost.
  MakeFolder(DataFolder());
  // 2 and 3. Each file goes to a temporary beside it and is renamed over the
  // old one, so a crash while saving leaves the previous file whole. A
  // failure is not reported: the program is on its way out.
  WriteFileAtomically(GameFilePath(), EncodeGameRecord());
  WriteFileAtomically(SettingsFilePath(), EncodePrefs());
}
