#include "save/saved_files.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "play/board_view.h"
#include "play/main_loop.h"
#include "play/saving.h"
#include "rules/columns.h"
#include "rules/encounters.h"
#include "rules/game_state.h"
#include "rules/random.h"
#include "scenarios/board_building.h"
#include "scenarios/campaign.h"
#include "scenarios/tables.h"
#include "scenarios/upkeep.h"
#include "test_support.h"
#include "ui/play_state.h"
#include "view/screen.h"

using Bytes = std::vector<uint8_t>;
using SavedFilesTest = GameTest;

// A save stopped part-way, as a crash or a kill would stop it. The game
// reaches rename(), fsync() and unlink() only through its file code, so the
// test program puts its own in front of the C library's: once `stepsLeft`
// such calls have been made the process ends on the spot, before the next;
// while it is -1 they do what the library does.
namespace {
int stepsLeft = -1;
bool StopHere() { return stepsLeft >= 0 && stepsLeft-- == 0; }
}  // namespace
extern "C" int rename(const char* from, const char* to) noexcept {
  if (StopHere()) ::_exit(0);
  return ::renameat(AT_FDCWD, from, AT_FDCWD, to);
}
extern "C" int fsync(int fd) noexcept {
  if (StopHere()) ::_exit(0);
  return static_cast<int>(::syscall(SYS_fsync, fd));
}
extern "C" int unlink(const char* path) noexcept {
  if (StopHere()) ::_exit(0);
  return ::unlinkat(AT_FDCWD, path, 0);
}

namespace {

int32_t IntAt(const Bytes& bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value |= static_cast<uint32_t>(bytes.at(at + i)) << (8 * i);
  return static_cast<int32_t>(value);
}

void SetIntAt(Bytes& bytes, size_t at, int32_t value) {
  for (size_t i = 0; i < 4; ++i) bytes.at(at + i) = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

void SetName(char (&field)[21], const char* text) {
  std::memset(field, 0, sizeof field);
  std::strncpy(field, text, 20);
}

bool SameGame(const GameRecord& a, const GameRecord& b) {
  return std::memcmp(a.heroName, b.heroName, sizeof a.heroName) == 0 &&
         std::memcmp(a.columns, b.columns, sizeof a.columns) == 0 &&
         std::memcmp(a.stats, b.stats, sizeof a.stats) == 0 && std::memcmp(a.skills, b.skills, sizeof a.skills) == 0 &&
         std::memcmp(a.powers, b.powers, sizeof a.powers) == 0 && a.campaignIndex == b.campaignIndex &&
         a.campaignStep == b.campaignStep && a.scenarioIndex == b.scenarioIndex && a.recordFlags == b.recordFlags &&
         a.moveCount == b.moveCount && a.scoreRank == b.scoreRank;
}

bool SamePrefs(const Prefs& a, const Prefs& b) {
  return a.gameSpeed == b.gameSpeed && a.currentScreen == b.currentScreen && a.reserved1 == b.reserved1 &&
         std::memcmp(a.chosenHeroName, b.chosenHeroName, sizeof a.chosenHeroName) == 0 && a.reserved2 == b.reserved2 &&
         a.chosenScenario == b.chosenScenario && a.chosenCampaign == b.chosenCampaign &&
         a.autoplayFlags == b.autoplayFlags;
}

// Back and Forth at its third scenario, some way into it: a hero with
// scars, skills and a power in force, columns advanced, one finished.
void SetUpThirdScenarioOfBackAndForth() {
  SetName(game.heroName, "Brave Sir Robin");
  game.campaignIndex = 1;
  game.campaignStep = 2;
  BuildScenario(kCampaignTable[1].entries[2]);
  for (int i = 0; i < 5; ++i) AdvanceColumn(2);
  for (int i = 0; i < 3; ++i) AdvanceColumn(5);
  game.columns[4].columnFlags = kColumnFinished;
  const int32_t stats[kStatCount] = {2, 0, 1234, 3, 1, 0, 2, 1, -3};
  for (int s = 0; s < kStatCount; ++s) game.stats[s] = stats[s];
  game.skills[Skill::Lockpicking] = 35;
  game.skills[Skill::Toughness] = 95;
  game.powers[Power::MagicSight] = 4;
  game.moveCount = 157;
  game.scoreRank = -1;
  prefs.gameSpeed = 5;
  prefs.currentScreen = Screen::Play;
  SetName(prefs.chosenHeroName, "Brave Sir Robin");
  prefs.chosenCampaign = 1;
  prefs.chosenScenario = 3;
  prefs.autoplayFlags = kSwitchGoodStuff | kSwitchSkipText;
  prefs.reserved2 = 7654321;
}

// Something unlike the saved state, to see that a refused load leaves it be.
void SetUpOtherState() {
  ResetGameState();
  SetName(game.heroName, "Untouched");
  game.moveCount = 42;
  game.campaignIndex = -1;
  SetDefaultSettings();
  prefs.gameSpeed = 0;
  prefs.currentScreen = Screen::Help;
}

bool BothLoaded() {
  const LoadedFiles loaded = LoadSavedFiles();
  return loaded.game && loaded.settings;
}

// A load over a state unlike the saved one: a file that must be refused
// leaves its record as it was, and a good one beside it is taken all the
// same, as `taken` expects.
void ExpectRefused(const std::string& why, const LoadedFiles& taken = {}) {
  SetUpOtherState();
  const GameRecord before = game;
  const Prefs beforePrefs = prefs;
  const bool overBefore = ruleState.scenarioOver;
  const LoadedFiles loaded = LoadSavedFiles();
  EXPECT_EQ(loaded.game, taken.game) << why;
  EXPECT_EQ(loaded.settings, taken.settings) << why;
  EXPECT_EQ(SameGame(game, before), !taken.game) << why;
  EXPECT_EQ(SamePrefs(prefs, beforePrefs), !taken.settings) << why;
  if (!taken.settings) {
    EXPECT_EQ(ruleState.scenarioOver, overBefore) << why;
  }
}

}  // namespace

TEST_F(SavedFilesTest, DefaultSettingsAreWrittenAsTheirFiftyTwoBytes) {
  const std::string folder = MakeTempProgramFolder("defaults");
  ASSERT_FALSE(std::filesystem::exists(folder + "Data"));
  SetDefaultSettings();
  SaveFiles();
  const Bytes expected = {
      2,    0,    0,    0,                                        // gameSpeed
      1,    0,    0,    0,                                        // currentScreen
      0,    0,    0,    0,                                        // reserved
      'A',  'l',  'i',  's',  't', 'a', 'i', 'r', 0, 0, 0, 0, 0,  // chosenHeroName,
      0,    0,    0,    0,    0,   0,   0,   0,                   //   21 bytes in all
      0,                                                          // flags byte
      0,    0,                                                    // padding
      0x81, 0x84, 0x1E, 0x00,                                     // reserved: 2000001
      0,    0,    0,    0,                                        // chosenScenario
      0,    0,    0,    0,                                        // chosenCampaign
      0,    0,    0,    0,                                        // autoplayFlags
  };
  ASSERT_EQ(expected.size(), 52u);
  EXPECT_EQ(ReadBytes(folder + "Data/DGDG.dat"), expected);
  EXPECT_EQ(ReadBytes(folder + "Data/DGDP.dat").size(), 484u);
}

TEST_F(SavedFilesTest, ACampaignAtItsThirdScenarioComesBackByteForByte) {
  AllowFreeRolls(3);
  const std::string folder = MakeTempProgramFolder("third");
  SetUpThirdScenarioOfBackAndForth();
  ruleState.scenarioOver = true;
  const GameRecord savedGame = game;
  const Prefs savedPrefs = prefs;
  // The play screen as the player left it; a Hypno Eye's beam takes a roll,
  // so both redraws start from the same seed.
  SeedRandom(99);
  RedrawPlayScreen();
  const std::vector<uint32_t> shown = Canvas().pixels;
  SaveFiles();
  const Bytes gameBytes = ReadBytes(folder + "Data/DGDP.dat");
  const Bytes settingsBytes = ReadBytes(folder + "Data/DGDG.dat");
  ASSERT_EQ(gameBytes.size(), 484u);
  ASSERT_EQ(settingsBytes.size(), 52u);

  // The fields lie at their documented offsets.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(gameBytes.data())), "Brave Sir Robin");
  for (int col = 0; col < kBoardColumns; ++col) {
    const size_t at = 24 + 44 * static_cast<size_t>(col);
    EXPECT_EQ(IntAt(gameBytes, at), savedGame.columns[col].location) << "column " << col;
    EXPECT_EQ(IntAt(gameBytes, at + 4), savedGame.columns[col].drawnCount) << "column " << col;
    for (int row = 0; row < kBoardRows; ++row)
      EXPECT_EQ(IntAt(gameBytes, at + 8 + 4 * static_cast<size_t>(row)), savedGame.columns[col].squares[row]);
    EXPECT_EQ(IntAt(gameBytes, at + 40), col == 4 ? 1 : 0) << "column " << col;
  }
  EXPECT_EQ(IntAt(gameBytes, 24 + 44 * 2 + 4), 5);
  EXPECT_EQ(IntAt(gameBytes, 376 + 4 * Stat::Gold), 1234);
  EXPECT_EQ(IntAt(gameBytes, 376 + 4 * Stat::Health), -3);
  EXPECT_EQ(IntAt(gameBytes, 416 + 4 * Skill::Toughness), 95);
  EXPECT_EQ(IntAt(gameBytes, 444 + 4 * Power::MagicSight), 4);
  EXPECT_EQ(IntAt(gameBytes, 460), 1);
  EXPECT_EQ(IntAt(gameBytes, 464), 2);
  EXPECT_EQ(IntAt(gameBytes, 468), kCampaignTable[1].entries[2]);
  EXPECT_EQ(IntAt(gameBytes, 476), 157);
  EXPECT_EQ(IntAt(gameBytes, 480), -1);
  EXPECT_EQ(IntAt(settingsBytes, 0), 5);
  EXPECT_EQ(IntAt(settingsBytes, 4), 2);
  EXPECT_EQ(settingsBytes[33], 1);
  EXPECT_EQ(IntAt(settingsBytes, 36), 7654321);
  EXPECT_EQ(IntAt(settingsBytes, 40), 3);
  EXPECT_EQ(IntAt(settingsBytes, 44), 1);
  EXPECT_EQ(IntAt(settingsBytes, 48), static_cast<int32_t>(kSwitchGoodStuff | kSwitchSkipText));

  // Read back into a program that has forgotten everything.
  ResetGameState();
  SetDefaultSettings();
  ruleState.scenarioOver = false;
  ASSERT_TRUE(BothLoaded());
  EXPECT_TRUE(SameGame(game, savedGame));
  EXPECT_TRUE(SamePrefs(prefs, savedPrefs));
  EXPECT_TRUE(ruleState.scenarioOver);
  FillRect(0, 0, 407, 487, 0xFF123456);
  SeedRandom(99);
  RedrawPlayScreen();
  EXPECT_TRUE(Canvas().pixels == shown) << "the play screen is drawn otherwise after loading";
  SaveFiles();
  EXPECT_EQ(ReadBytes(folder + "Data/DGDP.dat"), gameBytes);
  EXPECT_EQ(ReadBytes(folder + "Data/DGDG.dat"), settingsBytes);
}

TEST_F(SavedFilesTest, AMissingFileCostsOnlyItself) {
  struct Case {
    const char* name;
    bool keepGame;
    bool keepSettings;
  };
  const Case cases[] = {
      {"game file only", true, false}, {"settings file only", false, true}, {"neither", false, false}};
  for (const Case& c : cases) {
    AllowFreeRolls(5);
    const std::string folder = MakeTempProgramFolder("one");
    SetUpThirdScenarioOfBackAndForth();
    SaveFiles();
    if (!c.keepGame) std::filesystem::remove(folder + "Data/DGDP.dat");
    if (!c.keepSettings) std::filesystem::remove(folder + "Data/DGDG.dat");
    ExpectRefused(c.name, {c.keepGame, c.keepSettings});
  }
  // And no Data folder at all.
  MakeTempProgramFolder("nodata");
  ExpectRefused("no Data folder");
}

namespace {

enum File { kGame, kSettings };
struct Damage {
  const char* name;
  File file;
  std::function<void(Bytes&)> change;
};

std::function<void(Bytes&)> IntAtIs(size_t at, int32_t value) {
  return [=](Bytes& b) { SetIntAt(b, at, value); };
}

constexpr size_t kColumn3 = 24 + 44 * 3;

// A good pair of files, saved from a campaign at its third scenario, and the
// same pair written back with one damage applied.
struct GoodFiles {
  std::string folder;
  Bytes game, settings;
};

GoodFiles SaveGoodFiles(const std::string& name) {
  GoodFiles good;
  good.folder = MakeTempProgramFolder(name);
  SetUpThirdScenarioOfBackAndForth();
  SaveFiles();
  good.game = ReadBytes(good.folder + "Data/DGDP.dat");
  good.settings = ReadBytes(good.folder + "Data/DGDG.dat");
  return good;
}

// Writes the good pair with d applied; returns the two files as written.
std::pair<Bytes, Bytes> WriteWith(const GoodFiles& good, const Damage& d) {
  Bytes gameBytes = good.game;
  Bytes settingsBytes = good.settings;
  d.change(d.file == kGame ? gameBytes : settingsBytes);
  WriteBytes(good.folder + "Data/DGDP.dat", gameBytes);
  WriteBytes(good.folder + "Data/DGDG.dat", settingsBytes);
  return {gameBytes, settingsBytes};
}

}  // namespace

TEST_F(SavedFilesTest, ADamagedFileCountsAsMissing) {
  const Damage damages[] = {
      {"game file empty", kGame, [](Bytes& b) { b.clear(); }},
      {"game file too short", kGame, [](Bytes& b) { b.pop_back(); }},
      {"game file too long", kGame, [](Bytes& b) { b.push_back(0); }},
      {"hero name without its zero", kGame, [](Bytes& b) { std::memset(b.data(), 'x', 21); }},
      {"hero name with a control character", kGame, [](Bytes& b) { b[3] = 7; }},
      {"hero name with delete, which the font lacks", kGame, [](Bytes& b) { b[3] = 127; }},
      {"hero name with a Latin-1 control character", kGame, [](Bytes& b) { b[3] = 159; }},
      {"location below 0", kGame, IntAtIs(kColumn3, -1)},
      {"location past the table", kGame, IntAtIs(kColumn3, 9)},
      {"negative drawnCount", kGame, IntAtIs(kColumn3 + 4, -1)},
      {"drawnCount that overflows the end test", kGame, IntAtIs(kColumn3 + 4, INT32_MAX - 6)},
      {"square kind below 0", kGame, IntAtIs(kColumn3 + 8 + 4 * 6, -1)},
      {"square kind past the catalogue", kGame, IntAtIs(kColumn3 + 8, 24)},
      {"last column's bottom square", kGame, IntAtIs(24 + 44 * 6 + 8 + 4 * 6, 1000)},
      {"unknown column flag", kGame, IntAtIs(kColumn3 + 40, 2)},
      {"skill below 0", kGame, IntAtIs(416, -1)},
      {"skill above 95", kGame, IntAtIs(416 + 4 * 5, 96)},
      {"campaign past the table", kGame, IntAtIs(460, 3)},
      {"campaign below -1", kGame, IntAtIs(460, -2)},
      {"step past the campaign", kGame, IntAtIs(464, 4)},
      {"negative step", kGame, IntAtIs(464, -1)},
      {"scenario past the table", kGame, IntAtIs(468, 7)},
      {"negative scenario", kGame, IntAtIs(468, -1)},
      {"unknown record flag", kGame, IntAtIs(472, 3)},
      {"negative moveCount", kGame, IntAtIs(476, -1)},
      {"moveCount past the limit", kGame, IntAtIs(476, kCountLimit + 1)},
      {"stat past the limit", kGame, IntAtIs(376 + 4 * Stat::Gold, kCountLimit + 1)},
      {"stat below the limit", kGame, IntAtIs(376 + 4 * Stat::Health, -kCountLimit - 1)},
      {"power past the limit", kGame, IntAtIs(444 + 4 * Power::Stasis, kCountLimit + 1)},
      {"power below the limit", kGame, IntAtIs(444, INT32_MIN)},
      {"drawnCount past the limit", kGame, IntAtIs(kColumn3 + 4, kCountLimit + 1)},
      {"settings file too short", kSettings, [](Bytes& b) { b.pop_back(); }},
      {"settings file too long", kSettings, [](Bytes& b) { b.push_back(0); }},
      {"game speed below 0", kSettings, IntAtIs(0, -1)},
      {"game speed above 6", kSettings, IntAtIs(0, 7)},
      {"screen 0", kSettings, IntAtIs(4, 0)},
      {"screen past the last", kSettings, IntAtIs(4, 7)},
      {"chosen name without its zero", kSettings, [](Bytes& b) { std::memset(b.data() + 12, 'x', 21); }},
      {"unknown bit in the flags byte", kSettings, [](Bytes& b) { b[33] = 3; }},
      {"negative chosenScenario", kSettings, IntAtIs(40, -1)},
      {"chosenScenario past the list", kSettings, IntAtIs(40, 7)},
      {"chosenCampaign below -1", kSettings, IntAtIs(44, -2)},
      {"chosenCampaign past the table", kSettings, IntAtIs(44, 3)},
      {"unknown autoplay switch", kSettings, IntAtIs(48, 0x80)},
  };
  AllowFreeRolls(11);
  const GoodFiles good = SaveGoodFiles("damaged");
  // Each file is judged on its own: the undamaged one beside it is taken.
  for (const Damage& d : damages) {
    WriteWith(good, d);
    ExpectRefused(d.name, {d.file != kGame, d.file != kSettings});
  }
  // The undamaged pair still loads, so each refusal above is its damage's.
  WriteBytes(good.folder + "Data/DGDP.dat", good.game);
  WriteBytes(good.folder + "Data/DGDG.dat", good.settings);
  EXPECT_TRUE(BothLoaded());
}

// What the game itself can leave behind, or never reads, is taken.
TEST_F(SavedFilesTest, StatesTheGameCanReachAreTaken) {
  const Damage accepted[] = {
      {"stat counts at both limits", kGame,
       [](Bytes& b) {
         SetIntAt(b, 376, -kCountLimit);
         SetIntAt(b, 376 + 8, kCountLimit);
       }},
      {"a power below 0 and one at the limit", kGame,
       [](Bytes& b) {
         SetIntAt(b, 444 + 4, -5);
         SetIntAt(b, 444 + 8, kCountLimit);
       }},
      {"moveCount at the limit", kGame, IntAtIs(476, kCountLimit)},
      {"skill at 95 and at 0", kGame,
       [](Bytes& b) {
         SetIntAt(b, 416, 95);
         SetIntAt(b, 420, 0);
       }},
      {"the longest drawnCount", kGame, IntAtIs(kColumn3 + 4, kCountLimit)},
      {"a single scenario keeps an old step", kGame,
       [](Bytes& b) {
         SetIntAt(b, 460, -1);
         SetIntAt(b, 464, 99);
       }},
      {"a twenty-character name", kGame,
       [](Bytes& b) {
         std::memset(b.data(), 'N', 20);
         b[20] = 0;
       }},
      {"names in Latin-1 letters", kGame,
       [](Bytes& b) {
         const char name[] = "Zo\xeb \xde\xf3rr \xa0\xff";  // the top half's first and last among them
         std::memset(b.data(), 0, 21);
         std::memcpy(b.data(), name, sizeof name);
       }},
      {"a chosen name in Latin-1 letters", kSettings,
       [](Bytes& b) {
         const char name[] = "S\xf8ren \xc6";
         std::memset(b.data() + 12, 0, 21);
         std::memcpy(b.data() + 12, name, sizeof name);
       }},
      {"any score rank", kGame, IntAtIs(480, 12345)},
      {"every switch", kSettings, IntAtIs(48, 0x7F)},
      {"a single scenario chosen", kSettings, IntAtIs(44, -1)},
      {"every screen", kSettings, IntAtIs(4, 6)},
  };
  AllowFreeRolls(13);
  const GoodFiles good = SaveGoodFiles("accepted");
  for (const Damage& d : accepted) {
    const auto [gameBytes, settingsBytes] = WriteWith(good, d);
    SetUpOtherState();
    ASSERT_TRUE(BothLoaded()) << d.name;
    // Written back, the files are the same bytes again.
    SaveFiles();
    EXPECT_EQ(ReadBytes(good.folder + "Data/DGDP.dat"), gameBytes) << d.name;
    EXPECT_EQ(ReadBytes(good.folder + "Data/DGDG.dat"), settingsBytes) << d.name;
  }
}

// Bytes the game never reads come back as it would write them: padding,
// what follows a text's zero and the reserved word at 8 as zero; the spare
// words and the spare column and the reserved word at 36 as loaded.
TEST_F(SavedFilesTest, UnreadBytesAreCarriedOrCleanedAsTheirFieldSays) {
  AllowFreeRolls(17);
  const std::string folder = MakeTempProgramFolder("unread");
  SetUpThirdScenarioOfBackAndForth();
  SaveFiles();
  Bytes gameBytes = ReadBytes(folder + "Data/DGDP.dat");
  Bytes settingsBytes = ReadBytes(folder + "Data/DGDG.dat");
  Bytes cleanGame = gameBytes;
  Bytes cleanSettings = settingsBytes;
  gameBytes[16] = 'z';   // after "Brave Sir Robin" and its zero
  gameBytes[22] = 0x55;  // padding
  settingsBytes[28] = 'z';
  settingsBytes[35] = 0x55;
  SetIntAt(settingsBytes, 8, 99);
  for (size_t at : {size_t{24 + 44 * 2 + 8 + 28}, size_t{24 + 44 * 7}, size_t{24 + 44 * 7 + 20}, size_t{376 + 36},
                    size_t{416 + 24}, size_t{444 + 12}}) {
    SetIntAt(gameBytes, at, 77);
    SetIntAt(cleanGame, at, 77);
  }
  WriteBytes(folder + "Data/DGDP.dat", gameBytes);
  WriteBytes(folder + "Data/DGDG.dat", settingsBytes);
  SetUpOtherState();
  ASSERT_TRUE(BothLoaded());
  EXPECT_EQ(game.columns[7].location, 77);
  EXPECT_EQ(prefs.reserved1, 0);
  SaveFiles();
  EXPECT_EQ(ReadBytes(folder + "Data/DGDP.dat"), cleanGame);
  EXPECT_EQ(ReadBytes(folder + "Data/DGDG.dat"), cleanSettings);
}

// A count loaded at its limit and pushed further by play stays at the limit,
// so the game saved afterwards is one the next start takes again.
TEST_F(SavedFilesTest, CountsAtTheLimitStayThereThroughPlayAndComeBack) {
  struct Case {
    const char* name;
    std::function<void()> setUp;
    std::function<void()> play;
    std::function<int32_t()> count;
    int32_t expected;
  };
  constexpr int kCol = 0;  // not finished in the saved campaign
  int32_t& bottom = game.columns[kCol].squares[6];
  const Case cases[] = {
      {"a gold find",
       [&] {
         game.stats[Stat::Gold] = kCountLimit;
         bottom = Enc::Gold;
       },
       [] { MeetSquare(kCol, 6, 0); }, [] { return game.stats[Stat::Gold]; }, kCountLimit},
      {"a trap",
       [&] {
         game.stats[Stat::Health] = -kCountLimit;
         bottom = Enc::Trap;
       },
       [] { MeetSquare(kCol, 6, 0); }, [] { return game.stats[Stat::Health]; }, -kCountLimit},
      {"an upkeep", [] { game.moveCount = kCountLimit; }, [] { RunUpkeep(); }, [] { return game.moveCount; },
       kCountLimit},
      {"a flower's sight",
       [&] {
         game.powers[Power::MagicSight] = kCountLimit;
         bottom = Enc::Flower;
       },
       [] { MeetSquare(kCol, 6, 0); }, [] { return game.powers[Power::MagicSight]; }, kCountLimit},
      {"an advance", [] { game.columns[kCol].drawnCount = kCountLimit; }, [] { AdvanceColumn(kCol); },
       [] { return game.columns[kCol].drawnCount; }, kCountLimit},
  };
  AllowFreeRolls(23);
  for (const Case& c : cases) {
    MakeTempProgramFolder("limits");
    SetUpThirdScenarioOfBackAndForth();
    c.setUp();
    SaveFiles();
    SetUpOtherState();
    ASSERT_TRUE(BothLoaded()) << c.name;
    c.play();
    EXPECT_EQ(c.count(), c.expected) << c.name;
    SaveFiles();
    SetUpOtherState();
    EXPECT_TRUE(BothLoaded()) << c.name << ": the game saved after play is refused";
  }
  // Every count at the limit over a single move: more than a score can show.
  for (int s = 0; s < kStatCount; ++s) game.stats[s] = kCountLimit;
  game.moveCount = 1;
  EXPECT_EQ(Score(), INT32_MAX);
}

// Every file in the Data folder other than the three saved files.
std::vector<std::string> OtherFiles(const std::string& folder) {
  std::vector<std::string> others;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name != "DGDP.dat" && name != "DGDG.dat" && name != "DGDS.dat") others.push_back(name);
  }
  return others;
}

// Stopped after each step in turn, a save leaves, once the next start has
// read the files, either the whole old pair or the whole new one, and
// nothing else beside them.
TEST_F(SavedFilesTest, ASaveStoppedAtAnyStepLeavesTheOldPairOrTheNew) {
  AllowFreeRolls(19);
  const std::string folder = MakeTempProgramFolder("stopped");
  const std::string data = folder + "Data/";
  SetUpThirdScenarioOfBackAndForth();
  SaveFiles();
  const Bytes oldGame = ReadBytes(data + "DGDP.dat");
  const Bytes oldSettings = ReadBytes(data + "DGDG.dat");
  game.moveCount = 158;
  game.stats[Stat::Gold] = 1;
  prefs.gameSpeed = 1;
  const GameRecord newRecord = game;
  const Prefs newPrefs = prefs;
  const Bytes newGame = EncodeGameRecord();
  const Bytes newSettings = EncodePrefs();

  bool oldSeen = false;
  bool newSeen = false;
  for (int step = 0;; ++step) {
    ASSERT_LT(step, 50) << "the save never went through";
    WriteBytes(data + "DGDP.dat", oldGame);
    WriteBytes(data + "DGDG.dat", oldSettings);
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      game = newRecord;
      prefs = newPrefs;
      stepsLeft = step;
      SaveFiles();
      ::_exit(1);  // the save went through without being stopped
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    const bool wentThrough = WIFEXITED(status) && WEXITSTATUS(status) == 1;

    // The next start.
    LoadSavedFiles();
    const bool isOld = ReadBytes(data + "DGDP.dat") == oldGame && ReadBytes(data + "DGDG.dat") == oldSettings;
    const bool isNew = ReadBytes(data + "DGDP.dat") == newGame && ReadBytes(data + "DGDG.dat") == newSettings;
    EXPECT_TRUE(isOld || isNew) << "stopped after " << step << " steps: old and new files mixed";
    EXPECT_EQ(OtherFiles(data), std::vector<std::string>{}) << "stopped after " << step << " steps";
    oldSeen = oldSeen || isOld;
    newSeen = newSeen || isNew;
    if (wentThrough) {
      EXPECT_TRUE(isNew);
      break;
    }
  }
  // Stops fell both before the commit marker and after it.
  EXPECT_TRUE(oldSeen);
  EXPECT_TRUE(newSeen);
}

// Where a file is missing or damaged, or the two disagree, the start takes
// the reading that can be played.
TEST_F(SavedFilesTest, TheStartSettlesWhatTheFilesSay) {
  struct Case {
    const char* name;
    LoadedFiles loaded;
    bool over;           // scenarioOver in the settings loaded
    bool everyFinished;  // the board's columns all finished
    int32_t screen;      // currentScreen afterwards
    bool overAfter;
    int32_t speed;  // gameSpeed afterwards: 5 kept, 2 the default
  };
  const Case cases[] = {
      {"good game, damaged settings: the board is resumed", {true, false}, false, false, Screen::Play, false, 2},
      {"damaged game, good settings: a new game is chosen", {false, true}, true, false, Screen::SelectGame, false, 5},
      {"a finished scenario's bit over a board in play", {true, true}, true, false, Screen::Play, false, 5},
      {"a finished scenario still showing its result", {true, true}, true, true, Screen::Play, true, 5},
      {"neither: the first start", {false, false}, false, false, Screen::SelectGame, false, 2},
  };
  for (const Case& c : cases) {
    StartCase();
    AllowFreeRolls(29);
    SetUpThirdScenarioOfBackAndForth();
    for (int col = 0; col < kBoardColumns; ++col)
      game.columns[col].columnFlags = c.everyFinished || col == 4 ? kColumnFinished : 0;
    ruleState.scenarioOver = c.over;
    const GameRecord before = game;
    SettleLoadedFiles(c.loaded);
    EXPECT_EQ(prefs.currentScreen, c.screen) << c.name;
    EXPECT_EQ(ruleState.scenarioOver, c.overAfter) << c.name;
    EXPECT_EQ(prefs.gameSpeed, c.speed) << c.name;
    EXPECT_TRUE(SameGame(game, before)) << c.name;
  }
}

// A file of any other size than its record's is damaged, and is not read:
// a huge one costs neither memory nor time, and the other file is taken.
TEST_F(SavedFilesTest, AFileOfAnAbsurdSizeIsNotRead) {
  AllowFreeRolls(31);
  const GoodFiles good = SaveGoodFiles("absurd");
  const uintmax_t gib = uintmax_t{1} << 30;
  struct Case {
    const char* file;
    uintmax_t size;
    LoadedFiles taken;
  };
  const Case cases[] = {{"DGDP.dat", gib, {false, true}}, {"DGDG.dat", 6 * gib, {true, false}}};
  for (const Case& c : cases) {
    WriteBytes(good.folder + "Data/DGDP.dat", good.game);
    WriteBytes(good.folder + "Data/DGDG.dat", good.settings);
    std::filesystem::resize_file(good.folder + "Data/" + c.file, c.size);  // sparse: no disk used
    ExpectRefused(std::string(c.file) + " of " + std::to_string(c.size) + " bytes", c.taken);
  }
}

// A save that fails is said on standard error and ends the program with 1:
// a Data folder that cannot be made, and a full disk.
TEST_F(SavedFilesTest, AFailedSaveIsSaidAndEndsWithOne) {
  AllowFreeRolls(37);
  const std::string folder = MakeTempProgramFolder("failed");
  SetUpThirdScenarioOfBackAndForth();
  WriteBytes(folder + "Data", {1});  // a file where the folder should be
  QueueKey(kKeyEnter);               // closes the notice
  EXPECT_FALSE(ShutDown());
  ASSERT_EQ(PanelsSeen().size(), 1u);
  EXPECT_EQ(PanelsSeen()[0].title, "Not saved");
  EXPECT_EQ(PanelsSeen()[0].text.rfind("The game could not be saved: cannot make the folder ", 0), 0u)
      << PanelsSeen()[0].text;
  LoadTiles();  // ShutDown freed them
  QueueKey(kKeyEnter);
  EXPECT_EXIT(ExitGame(), ::testing::ExitedWithCode(1), "could not be saved \\(cannot make the folder");
  std::filesystem::remove(folder + "Data");
  SaveFiles();
  const Bytes oldGame = ReadBytes(folder + "Data/DGDP.dat");
  game.moveCount = 999;
  EXPECT_EXIT(
      {
        // Writes past 300 bytes fail: the 484 of the game file cannot be
        // written, the message still can.
        rlimit small;
        small.rlim_cur = small.rlim_max = 300;
        ::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &small);
        QueueKey(kKeyEnter);
        ExitGame();
      },
      ::testing::ExitedWithCode(1), "could not be saved \\(cannot write .*DGDP.dat.new");
  EXPECT_EQ(ReadBytes(folder + "Data/DGDP.dat"), oldGame);
  EXPECT_EQ(OtherFiles(folder + "Data/"), std::vector<std::string>{});
}

// A second copy started on the same files says so and ends with 1 before it
// touches anything: not even what a stopped save left is cleared. The files
// are the Data folder's, whatever path leads to it.
TEST_F(SavedFilesTest, ASecondRunningCopyIsRefusedAndChangesNothing) {
  AllowFreeRolls(41);
  const std::string folder = MakeTempProgramFolder("second");
  SetUpThirdScenarioOfBackAndForth();
  SaveFiles();
  WriteBytes(folder + "Data/DGDP.dat.new", {1, 2, 3});
  std::filesystem::rename(folder + "Data", folder + "Elsewhere");
  std::filesystem::create_directory_symlink(folder + "Elsewhere", folder + "Data");
  // The first copy, holding the folder as a running game does.
  const int first = ::open((folder + "Elsewhere").c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(first, 0);
  ASSERT_EQ(::flock(first, LOCK_EX | LOCK_NB), 0);
  // Started from a menu, the player sees it too: a notice with OK.
  QueueKey(kKeyEnter);
  EXPECT_EXIT(
      {
        std::atexit([] {
          for (const SeenPanel& panel : PanelsSeen())
            std::fprintf(stderr, "panel %s: %s\n", panel.title.c_str(), panel.text.c_str());
        });
        StartProgram();
      },
      ::testing::ExitedWithCode(1),
      "already running on the saved files in .*Data\n"
      "panel Already running: Gloamdeck is already running\\.\n$");
  ::close(first);
  EXPECT_EQ(OtherFiles(folder + "Data/"), std::vector<std::string>{"DGDP.dat.new"});
  EXPECT_EQ(ReadBytes(folder + "Data/DGDP.dat"), EncodeGameRecord());
  EXPECT_EQ(ReadBytes(folder + "Data/DGDG.dat"), EncodePrefs());
}

// Files that cannot be claimed cannot be kept to one copy: the start says
// why and ends with 1, rather than run as if they were claimed.
TEST_F(SavedFilesTest, SavedFilesThatCannotBeClaimedEndTheStart) {
  const std::string folder = MakeTempProgramFolder("unclaimed");
  WriteBytes(folder + "Data", {1});  // a file where the folder should be
  EXPECT_EXIT(StartProgram(), ::testing::ExitedWithCode(1), "saved files cannot be claimed \\(cannot make the folder");
  std::filesystem::remove(folder + "Data");
  std::filesystem::create_directory_symlink(folder + "nowhere", folder + "Data");
  EXPECT_EXIT(StartProgram(), ::testing::ExitedWithCode(1), "saved files cannot be claimed");
}
