// The game file and the settings file: their byte layouts and checks.
#pragma once

#include <cstdint>
#include <vector>

#include "rules/game_state.h"
#include "rules/prefs.h"
#include "scenarios/statistics.h"

constexpr int kGameFileSize = 484;
constexpr int kSettingsFileSize = 52;
constexpr int kStatisticsFileSize = 288;

// The byte layouts, field by field, little-endian.
std::vector<uint8_t> EncodeGameRecord();
std::vector<uint8_t> EncodePrefs();
// Decode into the records; false (records untouched) when the size is wrong
// or any value is out of its range.
bool DecodeGameRecord(const std::vector<uint8_t>& bytes);
bool DecodePrefs(const std::vector<uint8_t>& bytes);

// The same on records given by the caller, so that both files can be checked
// before either is taken. On false `out` is untouched. The settings file
// carries the game's scenarioOver beside the settings.
std::vector<uint8_t> EncodeGameRecordFrom(const GameRecord& record);
std::vector<uint8_t> EncodePrefsFrom(const Prefs& settings, bool scenarioOver);
bool DecodeGameRecordInto(const std::vector<uint8_t>& bytes, GameRecord& out);
bool DecodePrefsInto(const std::vector<uint8_t>& bytes, Prefs& out, bool& scenarioOver);

// The statistics file, on the same terms: 288 bytes.
std::vector<uint8_t> EncodeStatisticsFrom(const StatisticsRecord& record);
bool DecodeStatisticsInto(const std::vector<uint8_t>& bytes, StatisticsRecord& out);
