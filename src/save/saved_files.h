// The game file and the settings file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int kGameFileSize = 484;
constexpr int kSettingsFileSize = 52;

std::string DataFolder();  // ProgramFolder() + "Data"
bool LoadSavedFiles();     // true only when both files were found, whole and valid
void SaveFiles();

// The byte layouts, field by field, little-endian.
std::vector<uint8_t> EncodeGameRecord();
std::vector<uint8_t> EncodePrefs();
// Decode into the records; false (records untouched) when the size is wrong
// or any value is out of its range.
bool DecodeGameRecord(const std::vector<uint8_t>& bytes);
bool DecodePrefs(const std::vector<uint8_t>& bytes);
