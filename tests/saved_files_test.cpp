#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "play/board_view.h"
#include "play/main_loop.h"
#include "play/play_state.h"
#include "platform/canvas.h"
#include "platform/platform.h"
#include "rules/game_state.h"
#include "rules/encounters.h"
#include "rules/random.h"
#include "play/saving.h"
#include "rules/upkeep.h"
#include "save/saved_files.h"
#include "scenarios/board_building.h"
#include "scenarios/campaign.h"
#include "scenarios/tables.h"
#include "test_support.h"

using Bytes = std::vector<uint8_t>;
using SavedFilesTest = GameTest;

// A save that dies just before its rename, as a crash or a power cut would
// stop it. The game reaches rename() only through WriteFileAtomically, so the
// test program puts its own rename in front of the C library's: while
// `dieAtRename` is set it ends the process on the spot, otherwise it does
// what the library does.
namespace {
bool dieAtRename = false;
}
extern "C" int rename(const char* from, const char* to) noexcept {
  if (dieAtRename) ::_exit(0);
  return ::renameat(AT_FDCWD, from, AT_FDCWD, to);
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
         std::memcmp(a.stats, b.stats, sizeof a.stats) == 0 &&
         std::memcmp(a.skills, b.skills, sizeof a.skills) == 0 &&
         std::memcmp(a.powers, b.powers, sizeof a.powers) == 0 && a.campaignIndex == b.campaignIndex &&
         a.campaignStep == b.campaignStep && a.scenarioIndex == b.scenarioIndex &&
         a.recordFlags == b.recordFlags && a.moveCount == b.moveCount && a.scoreRank == b.scoreRank;
}

bool SamePrefs(const Prefs& a, const Prefs& b) {
  return a.gameSpeed == b.gameSpeed && a.currentScreen == b.currentScreen && a.reserved1 == b.reserved1 &&
         std::memcmp(a.chosenHeroName, b.chosenHeroName, sizeof a.chosenHeroName) == 0 &&
         a.scenarioOver == b.scenarioOver && a.reserved2 == b.reserved2 &&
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

// A load that must be refused: over a state unlike the saved one, it returns
// false and leaves game and prefs as they were.
void ExpectRefused(const std::string& why) {
  SetUpOtherState();
  const GameRecord before = game;
  const Prefs beforePrefs = prefs;
  EXPECT_FALSE(LoadSavedFiles()) << why;
  EXPECT_TRUE(SameGame(game, before)) << why;
  EXPECT_TRUE(SamePrefs(prefs, beforePrefs)) << why;
}

}  // namespace

TEST_F(SavedFilesTest, DefaultSettingsAreWrittenAsTheirFiftyTwoBytes) {
  const std::string folder = MakeTempProgramFolder("defaults");
  ASSERT_FALSE(std::filesystem::exists(folder + "Data"));
  SetDefaultSettings();
  SaveFiles();
  const Bytes expected = {
      2, 0, 0, 0,                                               // gameSpeed
      1, 0, 0, 0,                                               // currentScreen
      0, 0, 0, 0,                                               // reserved
      'A', 'l', 'i', 's', 't', 'a', 'i', 'r', 0, 0, 0, 0, 0,    // chosenHeroName,
      0, 0, 0, 0, 0, 0, 0, 0,                                   //   21 bytes in all
      0,                                                        // flags byte
      0, 0,                                                     // padding
      0x81, 0x84, 0x1E, 0x00,                                   // reserved: 2000001
      0, 0, 0, 0,                                               // chosenScenario
      0, 0, 0, 0,                                               // chosenCampaign
      0, 0, 0, 0,                                               // autoplayFlags
  };
  ASSERT_EQ(expected.size(), 52u);
  EXPECT_EQ(ReadBytes(folder + "Data/DGDG.dat"), expected);
  EXPECT_EQ(ReadBytes(folder + "Data/DGDP.dat").size(), 484u);
}

TEST_F(SavedFilesTest, ACampaignAtItsThirdScenarioComesBackByteForByte) {
  AllowFreeRolls(3);
  const std::string folder = MakeTempProgramFolder("third");
  SetUpThirdScenarioOfBackAndForth();
  prefs.scenarioOver = true;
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
  prefs.scenarioOver = false;
  ASSERT_TRUE(LoadSavedFiles());
  EXPECT_TRUE(SameGame(game, savedGame));
  EXPECT_TRUE(SamePrefs(prefs, savedPrefs));
  FillRect(0, 0, 407, 487, 0xFF123456);
  SeedRandom(99);
  RedrawPlayScreen();
  EXPECT_TRUE(Canvas().pixels == shown) << "the play screen is drawn otherwise after loading";
  SaveFiles();
  EXPECT_EQ(ReadBytes(folder + "Data/DGDP.dat"), gameBytes);
  EXPECT_EQ(ReadBytes(folder + "Data/DGDG.dat"), settingsBytes);
}

TEST_F(SavedFilesTest, WithoutBothFilesNothingIsRead) {
  struct Case {
    const char* name;
    bool keepGame;
    bool keepSettings;
  };
  const Case cases[] = {{"game file only", true, false}, {"settings file only", false, true}, {"neither", false, false}};
  for (const Case& c : cases) {
    AllowFreeRolls(5);
    const std::string folder = MakeTempProgramFolder("one");
    SetUpThirdScenarioOfBackAndForth();
    SaveFiles();
    if (!c.keepGame) std::filesystem::remove(folder + "Data/DGDP.dat");
    if (!c.keepSettings) std::filesystem::remove(folder + "Data/DGDG.dat");
    ExpectRefused(c.name);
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
      {"hero name with a byte above 126", kGame, [](Bytes& b) { b[3] = 200; }},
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
  for (const Damage& d : damages) {
    WriteWith(good, d);
    ExpectRefused(d.name);
  }
  // The undamaged pair still loads, so each refusal above is its damage's.
  WriteBytes(good.folder + "Data/DGDP.dat", good.game);
  WriteBytes(good.folder + "Data/DGDG.dat", good.settings);
  EXPECT_TRUE(LoadSavedFiles());
}

// What the game itself can leave behind, or never reads, is taken.
TEST_F(SavedFilesTest, StatesTheGameCanReachAreTaken) {
  const Damage accepted[] = {
      {"stat counts at both limits", kGame, [](Bytes& b) {
         SetIntAt(b, 376, -kCountLimit);
         SetIntAt(b, 376 + 8, kCountLimit);
       }},
      {"a power below 0 and one at the limit", kGame, [](Bytes& b) {
         SetIntAt(b, 444 + 4, -5);
         SetIntAt(b, 444 + 8, kCountLimit);
       }},
      {"moveCount at the limit", kGame, IntAtIs(476, kCountLimit)},
      {"skill at 95 and at 0", kGame, [](Bytes& b) {
         SetIntAt(b, 416, 95);
         SetIntAt(b, 420, 0);
       }},
      {"the longest drawnCount", kGame, IntAtIs(kColumn3 + 4, kCountLimit)},
      {"a single scenario keeps an old step", kGame, [](Bytes& b) {
         SetIntAt(b, 460, -1);
         SetIntAt(b, 464, 99);
       }},
      {"a twenty-character name", kGame, [](Bytes& b) {
         std::memset(b.data(), 'N', 20);
         b[20] = 0;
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
    ASSERT_TRUE(LoadSavedFiles()) << d.name;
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
  gameBytes[16] = 'z';  // after "Brave Sir Robin" and its zero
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
  ASSERT_TRUE(LoadSavedFiles());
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
      {"a gold find", [&] { game.stats[Stat::Gold] = kCountLimit; bottom = Enc::Gold; },
       [] { MeetSquare(kCol, 6, 0); }, [] { return game.stats[Stat::Gold]; }, kCountLimit},
      {"a trap", [&] { game.stats[Stat::Health] = -kCountLimit; bottom = Enc::Trap; },
       [] { MeetSquare(kCol, 6, 0); }, [] { return game.stats[Stat::Health]; }, -kCountLimit},
      {"an upkeep", [] { game.moveCount = kCountLimit; }, [] { RunUpkeep(); },
       [] { return game.moveCount; }, kCountLimit},
      {"a flower's sight", [&] { game.powers[Power::MagicSight] = kCountLimit; bottom = Enc::Flower; },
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
    ASSERT_TRUE(LoadSavedFiles()) << c.name;
    c.play();
    EXPECT_EQ(c.count(), c.expected) << c.name;
    SaveFiles();
    SetUpOtherState();
    EXPECT_TRUE(LoadSavedFiles()) << c.name << ": the game saved after play is refused";
  }
  // Every count at the limit over a single move: more than a score can show.
  for (int s = 0; s < kStatCount; ++s) game.stats[s] = kCountLimit;
  game.moveCount = 1;
  EXPECT_EQ(Score(), INT32_MAX);
}

TEST_F(SavedFilesTest, ASaveStoppedBeforeItsRenameLeavesTheOldFilesWhole) {
  AllowFreeRolls(19);
  const std::string folder = MakeTempProgramFolder("stopped");
  SetUpThirdScenarioOfBackAndForth();
  SaveFiles();
  const GameRecord oldGame = game;
  const Prefs oldPrefs = prefs;
  const Bytes oldGameBytes = ReadBytes(folder + "Data/DGDP.dat");
  const Bytes oldSettingsBytes = ReadBytes(folder + "Data/DGDG.dat");

  // The next save has something new to write, and dies at its first rename.
  game.moveCount = 158;
  game.stats[Stat::Gold] = 1;
  prefs.gameSpeed = 1;
  const Bytes newGameBytes = EncodeGameRecord();
  EXPECT_EXIT(
      {
        dieAtRename = true;
        SaveFiles();
        ::_exit(1);  // not reached when the save goes through rename
      },
      ::testing::ExitedWithCode(0), "");

  EXPECT_EQ(ReadBytes(folder + "Data/DGDP.dat"), oldGameBytes);
  EXPECT_EQ(ReadBytes(folder + "Data/DGDG.dat"), oldSettingsBytes);
  // The new game file was written whole to its temporary, which is left
  // behind beside the old one and does not disturb the next start.
  std::vector<std::string> others;
  for (const auto& entry : std::filesystem::directory_iterator(folder + "Data")) {
    const std::string name = entry.path().filename().string();
    if (name != "DGDP.dat" && name != "DGDG.dat") others.push_back(name);
  }
  ASSERT_EQ(others.size(), 1u);
  EXPECT_EQ(others[0].rfind("DGDP.dat", 0), 0u) << others[0];
  EXPECT_EQ(ReadBytes(folder + "Data/" + others[0]), newGameBytes);
  SetUpOtherState();
  ASSERT_TRUE(LoadSavedFiles());
  EXPECT_TRUE(SameGame(game, oldGame));
  EXPECT_TRUE(SamePrefs(prefs, oldPrefs));

  // A save that goes through replaces both files.
  game.moveCount = 158;
  SaveFiles();
  EXPECT_EQ(IntAt(ReadBytes(folder + "Data/DGDP.dat"), 476), 158);
}
