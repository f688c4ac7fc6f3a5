// The saved files on disk.
#pragma once

#include <string>

std::string DataFolder();  // SavesFolder() + "Data"
bool LoadSavedFiles();     // true only when both files were found, whole and valid
void SaveFiles();

// Full paths of the two files inside DataFolder().
std::string GameFilePath();
std::string SettingsFilePath();
