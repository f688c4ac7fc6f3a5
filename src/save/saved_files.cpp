// The two saved files, written and read field by field at fixed offsets in
// little-endian order, so the bytes do not depend on the compiler's struct
// layout. A file that is not exactly what this program writes counts as
// missing: the caller then starts from the default settings, and a damaged
// file can never put an out-of-range index into the game.
//
// What is checked is what the game reads: every index into a table, the
// squares of the board, the flag words (a bit the game never sets means the
// file is not ours), the texts. What the game never reads is carried as
// loaded and not judged: the spare words and the spare column, which it
// always writes as zero, and the reserved word at 36. The counts (stats,
// powers, moves, drawn squares) are taken within the limit that play holds
// them to, so whatever the game saved it takes again. The score rank is
// never read: it is carried.

#include "save/saved_files.h"

#include <cstring>
#include <iterator>

#include "save/byte_fields.h"
#include "scenarios/tables.h"

using namespace byte_fields;

namespace {

constexpr int kNameBytes = 21;  // up to 20 characters, then zero bytes

// Game file offsets.
constexpr int kHeroNameAt = 0;
constexpr int kColumnsAt = 24;
constexpr int kColumnBytes = 44;
constexpr int kStatsAt = 376;
constexpr int kSkillsAt = 416;
constexpr int kPowersAt = 444;
constexpr int kCampaignIndexAt = 460;
constexpr int kCampaignStepAt = 464;
constexpr int kScenarioIndexAt = 468;
constexpr int kRecordFlagsAt = 472;
constexpr int kMoveCountAt = 476;
constexpr int kScoreRankAt = 480;

// Offsets within a column record.
constexpr int kLocationAt = 0;
constexpr int kDrawnCountAt = 4;
constexpr int kSquaresAt = 8;
constexpr int kColumnFlagsAt = 40;

// Settings file offsets.
constexpr int kGameSpeedAt = 0;
constexpr int kCurrentScreenAt = 4;
constexpr int kReserved1At = 8;
constexpr int kChosenHeroNameAt = 12;
constexpr int kFlagsByteAt = 33;
constexpr int kReserved2At = 36;
constexpr int kChosenScenarioAt = 40;
constexpr int kChosenCampaignAt = 44;
constexpr int kAutoplayFlagsAt = 48;

constexpr uint8_t kScenarioOverBit = 1u;
constexpr uint32_t kAllSwitches = 0x7Fu;  // autoplayFlags bits 0 to 6
constexpr int32_t kHighestSpeed = kGameSpeedCount - 1;

// At most 20 characters, then zero bytes, whatever lies in memory after the
// text's end.
void PutText(Bytes& bytes, int at, const char (&text)[kNameBytes]) {
  for (int i = 0; i < kNameBytes - 1 && text[i] != '\0'; ++i) bytes[at + i] = static_cast<uint8_t>(text[i]);
}

// A text must end within its 21 bytes and hold only characters the name box
// can produce and the font can draw: printable ASCII and printable Latin-1.
bool GetText(const Bytes& bytes, int at, char (&out)[kNameBytes]) {
  char text[kNameBytes] = {};
  for (int i = 0; i < kNameBytes; ++i) {
    const uint8_t c = bytes[at + i];
    if (c == 0) {
      std::memcpy(out, text, sizeof text);
      return true;
    }
    if (c < 32 || (c >= 127 && c < 160)) return false;
    text[i] = static_cast<char>(c);
  }
  return false;
}

void PutColumn(Bytes& bytes, int at, const Column& column) {
  PutInt(bytes, at + kLocationAt, column.location);
  PutInt(bytes, at + kDrawnCountAt, column.drawnCount);
  PutInts(bytes, at + kSquaresAt, column.squares);
  PutWord(bytes, at + kColumnFlagsAt, column.columnFlags);
}

Column GetColumn(const Bytes& bytes, int at) {
  Column column{};
  column.location = GetInt(bytes, at + kLocationAt);
  column.drawnCount = GetInt(bytes, at + kDrawnCountAt);
  GetInts(bytes, at + kSquaresAt, column.squares);
  column.columnFlags = GetWord(bytes, at + kColumnFlagsAt);
  return column;
}

// Only the seven board columns are played; the spare one is carried.
bool ColumnIsValid(const Column& column) {
  if (!InRange(column.location, 0, kLocationCount - 1)) return false;
  if (!InRange(column.drawnCount, 0, kCountLimit)) return false;
  for (int row = 0; row < kBoardRows; ++row)
    if (!InRange(column.squares[row], 0, kEncounterCount - 1)) return false;
  return (column.columnFlags & ~kColumnFinished) == 0;
}

bool CampaignPositionIsValid(const GameRecord& record) {
  if (!InRange(record.scenarioIndex, 0, kScenarioCount - 1)) return false;
  if (record.campaignIndex == -1) return true;  // the step is left from an old campaign; unused
  if (!InRange(record.campaignIndex, 0, kCampaignCount - 1)) return false;
  return InRange(record.campaignStep, 0, kCampaignTable[record.campaignIndex].scenarioCount - 1);
}

bool IsCount(int32_t value) { return InRange(value, -kCountLimit, kCountLimit); }

bool GameRecordIsValid(const GameRecord& record) {
  for (int col = 0; col < kBoardColumns; ++col)
    if (!ColumnIsValid(record.columns[col])) return false;
  for (int stat = 0; stat < kStatCount; ++stat)
    if (!IsCount(record.stats[stat])) return false;
  for (int skill = 0; skill < kSkillCount; ++skill)
    if (!InRange(record.skills[skill], 0, kSkillCap)) return false;
  for (int power = 0; power < kPowerCount; ++power)
    if (!IsCount(record.powers[power])) return false;
  if (!CampaignPositionIsValid(record)) return false;
  if ((record.recordFlags & ~kCampaignComplete) != 0) return false;
  return InRange(record.moveCount, 0, kCountLimit);
}

bool PrefsAreValid(const Prefs& settings) {
  if (!InRange(settings.gameSpeed, 0, kHighestSpeed)) return false;
  if (!InRange(settings.currentScreen, Screen::SelectGame, Screen::Trading)) return false;
  // A new game indexes the scenario list with it, even without the screen.
  if (!InRange(settings.chosenScenario, 0, kScenarioCount - 1)) return false;
  if (!InRange(settings.chosenCampaign, -1, kCampaignCount - 1)) return false;
  return (settings.autoplayFlags & ~kAllSwitches) == 0;
}

}  // namespace

std::vector<uint8_t> EncodeGameRecordFrom(const GameRecord& record) {
  Bytes bytes(kGameFileSize, 0);  // padding included
  PutText(bytes, kHeroNameAt, record.heroName);
  for (int col = 0; col < std::ssize(record.columns); ++col)
    PutColumn(bytes, kColumnsAt + kColumnBytes * col, record.columns[col]);
  PutInts(bytes, kStatsAt, record.stats);
  PutInts(bytes, kSkillsAt, record.skills);
  PutInts(bytes, kPowersAt, record.powers);
  PutInt(bytes, kCampaignIndexAt, record.campaignIndex);
  PutInt(bytes, kCampaignStepAt, record.campaignStep);
  PutInt(bytes, kScenarioIndexAt, record.scenarioIndex);
  PutWord(bytes, kRecordFlagsAt, record.recordFlags);
  PutInt(bytes, kMoveCountAt, record.moveCount);
  PutInt(bytes, kScoreRankAt, record.scoreRank);
  return bytes;
}

bool DecodeGameRecordInto(const std::vector<uint8_t>& bytes, GameRecord& out) {
  if (bytes.size() != static_cast<size_t>(kGameFileSize)) return false;
  GameRecord record{};
  if (!GetText(bytes, kHeroNameAt, record.heroName)) return false;
  for (int col = 0; col < std::ssize(record.columns); ++col)
    record.columns[col] = GetColumn(bytes, kColumnsAt + kColumnBytes * col);
  GetInts(bytes, kStatsAt, record.stats);
  GetInts(bytes, kSkillsAt, record.skills);
  GetInts(bytes, kPowersAt, record.powers);
  record.campaignIndex = GetInt(bytes, kCampaignIndexAt);
  record.campaignStep = GetInt(bytes, kCampaignStepAt);
  record.scenarioIndex = GetInt(bytes, kScenarioIndexAt);
  record.recordFlags = GetWord(bytes, kRecordFlagsAt);
  record.moveCount = GetInt(bytes, kMoveCountAt);
  record.scoreRank = GetInt(bytes, kScoreRankAt);
  if (!GameRecordIsValid(record)) return false;
  out = record;
  return true;
}

std::vector<uint8_t> EncodePrefsFrom(const Prefs& settings, bool scenarioOver) {
  Bytes bytes(kSettingsFileSize, 0);  // padding included
  PutInt(bytes, kGameSpeedAt, settings.gameSpeed);
  PutInt(bytes, kCurrentScreenAt, settings.currentScreen);
  PutInt(bytes, kReserved1At, 0);
  PutText(bytes, kChosenHeroNameAt, settings.chosenHeroName);
  bytes[kFlagsByteAt] = scenarioOver ? kScenarioOverBit : 0;
  PutInt(bytes, kReserved2At, settings.reserved2);
  PutInt(bytes, kChosenScenarioAt, settings.chosenScenario);
  PutInt(bytes, kChosenCampaignAt, settings.chosenCampaign);
  PutWord(bytes, kAutoplayFlagsAt, settings.autoplayFlags);
  return bytes;
}

bool DecodePrefsInto(const std::vector<uint8_t>& bytes, Prefs& out, bool& scenarioOver) {
  if (bytes.size() != static_cast<size_t>(kSettingsFileSize)) return false;
  Prefs settings{};
  settings.gameSpeed = GetInt(bytes, kGameSpeedAt);
  settings.currentScreen = GetInt(bytes, kCurrentScreenAt);
  settings.reserved1 = 0;  // ignored on reading
  if (!GetText(bytes, kChosenHeroNameAt, settings.chosenHeroName)) return false;
  if ((bytes[kFlagsByteAt] & ~kScenarioOverBit) != 0) return false;
  settings.reserved2 = GetInt(bytes, kReserved2At);
  settings.chosenScenario = GetInt(bytes, kChosenScenarioAt);
  settings.chosenCampaign = GetInt(bytes, kChosenCampaignAt);
  settings.autoplayFlags = GetWord(bytes, kAutoplayFlagsAt);
  if (!PrefsAreValid(settings)) return false;
  out = settings;
  scenarioOver = (bytes[kFlagsByteAt] & kScenarioOverBit) != 0;
  return true;
}

std::vector<uint8_t> EncodeGameRecord() { return EncodeGameRecordFrom(game); }
std::vector<uint8_t> EncodePrefs() { return EncodePrefsFrom(prefs, ruleState.scenarioOver); }
bool DecodeGameRecord(const std::vector<uint8_t>& bytes) { return DecodeGameRecordInto(bytes, game); }
bool DecodePrefs(const std::vector<uint8_t>& bytes) { return DecodePrefsInto(bytes, prefs, ruleState.scenarioOver); }
