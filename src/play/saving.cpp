// The saved files on disk: where they live, and reading and writing them
// whole. Their byte layouts and checks are save/saved_files.cpp's.
#include "play/saving.h"

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <vector>

#include "platform/platform.h"
#include "rules/game_state.h"
#include "rules/prefs.h"
#include "save/saved_files.h"
#include "scenarios/statistics.h"

namespace {

// "D" followed by the record's name.
const char* const kGameFileName =
    "D"
    "GDP.dat";
const char* const kSettingsFileName =
    "D"
    "GDG.dat";
const char* const kStatisticsFileName =
    "D"
    "GDS.dat";

// Every file of a save, in the order they are written: one list, so that the
// files written together are the files recovered together.
const char* const kSavedFiles[] = {kGameFileName, kSettingsFileName, kStatisticsFileName};

std::vector<FileWrite> FilesToSave() {
  return {{kSavedFiles[0], EncodeGameRecord()},
          {kSavedFiles[1], EncodePrefs()},
          {kSavedFiles[2], EncodeStatisticsFrom(statistics)}};
}

// The names alone, for the recovery at start: nothing encoded.
std::vector<std::string> SavedFileNames() { return {std::begin(kSavedFiles), std::end(kSavedFiles)}; }

}  // namespace

std::string DataFolder() {
  const std::string saves = SavesFolder();
  return saves.empty() ? "" : JoinPath(saves, "Data");
}

std::string GameFilePath() { return JoinPath(DataFolder(), kGameFileName); }
std::string SettingsFilePath() { return JoinPath(DataFolder(), kSettingsFileName); }
std::string StatisticsFilePath() { return JoinPath(DataFolder(), kStatisticsFileName); }

LoadedFiles LoadSavedFiles() {
  // What a save stopped half-way left in the folder.
  RecoverFiles(DataFolder(), SavedFileNames());
  // Each file on its own: a damaged settings file must not cost the
  // game in progress, nor a damaged game the settings. A file of the wrong
  // size is not read at all.
  LoadedFiles loaded;
  std::vector<uint8_t> bytes;
  loaded.game = ReadFileOfSize(GameFilePath(), kGameFileSize, bytes) && DecodeGameRecord(bytes);
  loaded.settings = ReadFileOfSize(SettingsFilePath(), kSettingsFileSize, bytes) && DecodePrefs(bytes);
  StatisticsRecord kept{};
  if (ReadFileOfSize(StatisticsFilePath(), kStatisticsFileSize, bytes) && DecodeStatisticsInto(bytes, kept)) {
    statistics = kept;
  } else {
    ResetStatistics();
  }
  return loaded;
}

bool SaveFiles(std::string* why) {
  std::string reason;
  // The folder, made when missing: without it every game would be lost.
  const std::string folder = DataFolder();
  bool saved = !folder.empty() && MakeFolder(folder);
  if (!saved) reason = folder.empty() ? "there is no folder for saved games" : "cannot make the folder " + folder;
  // The files change together or not at all, so a crash while
  // saving never pairs a new game with old settings or statistics.
  if (saved) saved = CommitFiles(folder, FilesToSave(), reason);
  if (why != nullptr) *why = reason;
  return saved;
}

void SaveAsPlayGoes() {
  if (!SavesAsPlayGoes()) return;
  // What this last committed, and where: a pass that changed nothing
  // writes nothing.
  static std::string keptFolder;
  static std::vector<FileWrite> kept;
  const std::string folder = DataFolder();
  std::vector<FileWrite> files = FilesToSave();
  bool same = folder == keptFolder && files.size() == kept.size();
  for (size_t i = 0; same && i < files.size(); ++i) same = files[i].bytes == kept[i].bytes;
  if (same) return;
  std::string why;
  if (SaveFiles(&why)) {
    keptFolder = folder;
    kept = std::move(files);
  } else {
    std::fprintf(stderr, "gloamdeck: the game could not be saved (%s)\n", why.c_str());
  }
}

// Data/ itself, made first when missing: the files are claimed wherever
// they are reached from (a link to Data/, a bind mount).
Hold HoldSavedFiles(std::string& why) {
  const std::string folder = DataFolder();
  if (!MakeFolder(folder)) {
    why = "cannot make the folder " + folder;
    return Hold::Failed;
  }
  return HoldFolder(folder, why);
}

bool SavedFilesCanBeKept(std::string& why) {
  const std::string saves = SavesFolder();
  if (saves.empty()) {
    why = "no folder for saved games can be made in $XDG_DATA_HOME or $HOME";
    return false;
  }
  // Data/ may not be there yet (holding the files makes it); until then its
  // parent decides.
  const std::string data = DataFolder();
  const std::string needed = FolderExists(data) ? data : saves;
  if (!CanWriteIn(needed)) {
    why = needed + " cannot be written";
    return false;
  }
  return true;
}
