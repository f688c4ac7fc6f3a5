// The saved files on disk.
#pragma once

#include <string>

#include "platform/platform.h"

std::string DataFolder();  // SavesFolder() + "Data"; "" when there is no saves folder

// Which files a load took. Each is judged on its own: taken when it is
// there, of its size and valid; the record of a file not taken is left as
// it was.
struct LoadedFiles {
  bool game = false;
  bool settings = false;
};
// First finishes or clears what a save stopped by a crash left behind. The
// statistics file is read too, on its own terms: missing or damaged, the
// statistics start afresh and nothing else is lost.
LoadedFiles LoadSavedFiles();
// Writes the files together (the game, the settings, the statistics), or
// none. False, with the reason in `why`,
// when the save did not go through.
bool SaveFiles(std::string* why = nullptr);
// Where the platform saves as play goes on (SavesAsPlayGoes: a browser tab
// can be closed without a word), commits the files when they differ from
// the last ones this committed; elsewhere does nothing. Called where the
// game is whole: after each of the autoplayer's moves and at the end of
// each pass of the play screen. A failure is said on standard error, and
// the next call tries again.
void SaveAsPlayGoes();
// Claims the saved files for this run: Hold::HeldByAnother when another
// running copy of the game has them, Hold::Failed (the reason in `why`)
// when they cannot be claimed at all.
Hold HoldSavedFiles(std::string& why);
// True when the saved files' folder can be had and written, so that what is
// played can be kept; false, with the reason in `why`, when it cannot.
bool SavedFilesCanBeKept(std::string& why);

// Full paths of the files inside DataFolder().
std::string GameFilePath();
std::string SettingsFilePath();
std::string StatisticsFilePath();
