// The start menu, driven by scripted keys and clicks.
#include "screens/select_game.h"

#include <cstring>
#include <string>
#include <vector>

#include "pixel_probe.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "play/main_loop.h"
#include "play/mouse.h"
#include "play/saving.h"
#include "rules/game_state.h"
#include "save/saved_files.h"
#include "scenarios/tables.h"
#include "test_support.h"
#include "ui/play_state.h"
#include "view/buttons.h"
#include "view/screen.h"

namespace {

class SelectGameTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Boards are built from random draws, and a campaign's story page would
    // wait for a key of its own; neither is this screen's business.
    AllowFreeRolls(7);
    prefs.autoplayFlags |= kSwitchSkipText;
  }

  static void SetHeroName(const char* name) {
    std::memset(prefs.chosenHeroName, 0, sizeof prefs.chosenHeroName);
    std::strncpy(prefs.chosenHeroName, name, sizeof prefs.chosenHeroName - 1);
  }

  static void Run(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) QueueKey(key);
    RunSelectGameScreen();
  }
};

constexpr int kListRowY = 32;  // top of the game list's first row
constexpr int kCursorY = 182;

int CursorX(int n) { return 16 + 8 * n + 3; }

TEST_F(SelectGameTest, DefaultSettingsOpenOnIntroWithAlistair) {
  Run({kKeyEnter});
  EXPECT_EQ(WindowTitle(), "Select a game");
  EXPECT_EQ(prefs.currentScreen, Screen::SelectGame);
  // Campaign mode: the first selector cell is the light one, the list has
  // three rows, and the first of them (Intro) is highlighted.
  EXPECT_EQ(Pixel(10, 10), kButtonFrame);
  EXPECT_EQ(Pixel(88, 10), kDimGrey);
  EXPECT_EQ(selectGameButtons.list.height, 30);
  EXPECT_EQ(Pixel(396, kListRowY + 1), kButtonFrame);
  EXPECT_EQ(Pixel(396, kListRowY + 11), kBlack);
  EXPECT_TRUE(ShowsText("Intro", 268, kListRowY + 2, kDimGrey, kButtonFrame));
  EXPECT_TRUE(ShowsText("Intro", 16, 40, kYellow, kBlack));
  EXPECT_TRUE(ShowsText("Alistair", 16, 178, kForeground, kBlack));
  EXPECT_EQ(Pixel(CursorX(8), kCursorY), kYellow);
  // Enter started the highlighted campaign with that hero.
  EXPECT_EQ(prefs.chosenCampaign, 0);
  EXPECT_EQ(game.campaignIndex, 0);
  EXPECT_STREQ(game.heroName, "Alistair");
  EXPECT_STREQ(prefs.chosenHeroName, "Alistair");
}

struct ChoiceCase {
  const char* what;
  int32_t campaign;  // the saved choice the screen opens on
  int32_t scenario;
  std::vector<std::string> keys;  // Enter follows
  int32_t wantCampaign;
  int32_t wantScenario;
};

TEST_F(SelectGameTest, ArrowKeysWrapAndEachModeKeepsItsRow) {
  ASSERT_STREQ(kCampaignTable[2].name, "Thieves");
  ASSERT_STREQ(kScenarioTable[kScenarioListOrder[0]].name, "Treasury");
  ASSERT_STREQ(kScenarioTable[kScenarioListOrder[6]].name, "Dungeon");
  const ChoiceCase cases[] = {
      {"Up on Intro gives Thieves", 0, 0, {kKeyUp}, 2, 0},
      {"Down on Thieves gives Intro", 2, 0, {kKeyDown}, 0, 0},
      {"Down on Dungeon gives Treasury", -1, 6, {kKeyDown}, -1, 0},
      {"Up on Treasury gives Dungeon", -1, 0, {kKeyUp}, -1, 6},
      {"Right switches to scenarios", 0, 5, {kKeyRight}, -1, 5},
      {"Left wraps to scenarios", 0, 5, {kKeyLeft}, -1, 5},
      {"Right wraps to campaigns", -1, 5, {kKeyRight}, 0, 5},
      {"campaign row kept across a switch", 0, 3, {kKeyDown, kKeyRight, kKeyDown, kKeyLeft}, 1, 3},
      {"scenario row kept across a switch", 0, 3, {kKeyDown, kKeyRight, kKeyDown, kKeyLeft, kKeyRight}, -1, 4},
      {"a negative saved scenario reads as 0", -1, -4, {}, -1, 0},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.what);
    prefs.chosenCampaign = c.campaign;
    prefs.chosenScenario = c.scenario;
    std::vector<std::string> keys = c.keys;
    keys.push_back(kKeyEnter);
    Run(keys);
    EXPECT_EQ(prefs.chosenCampaign, c.wantCampaign);
    EXPECT_EQ(prefs.chosenScenario, c.wantScenario);
    EXPECT_EQ(game.campaignIndex, c.wantCampaign);
    if (c.wantCampaign == -1) {
      EXPECT_EQ(game.scenarioIndex, kScenarioListOrder[c.wantScenario]);
    }
  }
}

TEST_F(SelectGameTest, DescriptionPanelShowsNameDifficultyAndScenarioCount) {
  ASSERT_STREQ(kScenarioTable[kScenarioListOrder[6]].name, "Dungeon");
  struct Case {
    int32_t campaign;
    int32_t scenario;
    const char* name;
    const char* difficulty;
    const char* count;  // campaigns only
  };
  const Case cases[] = {
      {1, 0, "Back and Forth", DifficultyName(kCampaignTable[1].difficulty), "4 scenarios"},
      {2, 0, "Thieves", DifficultyName(kCampaignTable[2].difficulty), "2 scenarios"},
      {-1, 6, "Dungeon", DifficultyName(kScenarioTable[kScenarioListOrder[6]].difficulty), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prefs.chosenCampaign = c.campaign;
    prefs.chosenScenario = c.scenario;
    Run({kKeyEnter});
    EXPECT_TRUE(ShowsText(c.name, 16, 40, kYellow, kBlack));
    EXPECT_TRUE(ShowsText(c.difficulty, 16, 92, kWhite, kBlack));
    if (c.count != nullptr) {
      EXPECT_TRUE(ShowsText(c.count, 16, 102, kWhite, kBlack));
    } else {
      EXPECT_EQ(CountColour(16, 102, 250, 109, kBlack), 235 * 8);  // a scenario has no count line
    }
  }
}

// Every scenario has its line, in two lines of the panel at most.
TEST_F(SelectGameTest, ScenarioPanelTellsWhatTheBoardHolds) {
  for (int row = 0; row < kScenarioCount; ++row) {
    SCOPED_TRACE(kScenarioTable[kScenarioListOrder[row]].name);
    prefs.chosenCampaign = -1;
    prefs.chosenScenario = row;
    Run({kKeyEnter});
    EXPECT_GE(ReadText(16, 60, 25, kForeground, kBlack).size(), 12u);
    EXPECT_GE(ReadText(16, 72, 25, kForeground, kBlack).size(), 1u) << "the line goes on";
    EXPECT_EQ(CountColour(16, 84, 250, 91, kBlack), 235 * 8) << "nothing runs into the difficulty";
  }
  prefs.chosenScenario = 6;
  Run({kKeyEnter});
  EXPECT_EQ(ReadText(16, 60, 24, kForeground, kBlack), "A cellar and six long");
}

// The list's tick on a won row, in the row's text colour.
bool TickShown(int row, uint32_t colour) { return Pixel(389, kListRowY + 10 * row + 6) == colour; }

TEST_F(SelectGameTest, WonScenariosAndCampaignsAreMarkedFromTheStatistics) {
  MakeTempProgramFolder("select_won");
  ASSERT_TRUE(MakeFolder(DataFolder()));
  StatisticsRecord fixture{};
  auto won = [&](int entry, int32_t wins) {
    fixture.entries[entry] = GameStatistics{wins + 1, wins, 0, 500, 80, 0, 1};
  };
  won(0, 3);                      // Treasury, list row 0
  won(3, 1);                      // Dungeon, list row 6
  fixture.entries[2].played = 5;  // Ruins, list row 3: played, never won
  won(kScenarioCount + 2, 2);     // Thieves
  WriteBytes(StatisticsFilePath(), EncodeStatisticsFrom(fixture));
  LoadSavedFiles();
  ASSERT_EQ(statistics.entries[0].won, 3) << StatisticsFilePath();

  prefs.chosenCampaign = -1;
  prefs.chosenScenario = 0;
  Run({kKeyEnter});
  EXPECT_TRUE(TickShown(0, kDimGrey)) << "on the highlighted row";
  EXPECT_TRUE(TickShown(6, kButtonFrame));
  for (int row : {1, 2, 3, 4, 5}) EXPECT_TRUE(TickShown(row, kBlack)) << row;
  EXPECT_TRUE(ShowsText("Won 3 times.", 16, 114, kWhite, kBlack));

  prefs.chosenScenario = 6;
  Run({kKeyEnter});
  EXPECT_TRUE(ShowsText("Won 1 time.", 16, 114, kWhite, kBlack));
  EXPECT_TRUE(TickShown(0, kButtonFrame));
  EXPECT_TRUE(TickShown(6, kDimGrey));

  prefs.chosenScenario = 3;
  Run({kKeyEnter});
  EXPECT_EQ(CountColour(16, 114, 250, 121, kBlack), 235 * 8) << "played is not won";

  prefs.chosenCampaign = 0;
  Run({kKeyEnter});
  EXPECT_TRUE(TickShown(0, kButtonFrame)) << "Intro, highlighted: its face, no tick";
  EXPECT_TRUE(TickShown(1, kBlack));
  EXPECT_TRUE(TickShown(2, kButtonFrame)) << "Thieves";
  EXPECT_EQ(CountColour(16, 114, 250, 121, kBlack), 235 * 8);
  prefs.chosenCampaign = 2;
  Run({kKeyEnter});
  EXPECT_TRUE(ShowsText("Won 2 times.", 16, 114, kWhite, kBlack));
}

struct NameCase {
  const char* what;
  const char* stored;
  std::vector<std::string> keys;  // Enter follows
  const char* want;
};

TEST_F(SelectGameTest, NameEntry) {
  const NameCase cases[] = {
      {"an eighteenth character is refused, Backspace takes the seventeenth",
       "Alistair",
       {"A", "B", "C", "D", "E", "F", "G", "H", "I", "Z", kKeyBackspace},
       "AlistairABCDEFGH"},
      {"keys that are no printable character are ignored", "  Ann ", {"\t", "\xff;", "\x01", "e"}, "Anne"},
      {"Backspace on an empty name does nothing", "Bo", {kKeyBackspace, kKeyBackspace, kKeyBackspace, "K"}, "K"},
      {"a name of spaces is stored empty", "Bo", {kKeyBackspace, kKeyBackspace, " ", " "}, ""},
      {"a long stored name takes no more characters",
       "ABCDEFGHIJKLMNOPQRST",
       {"X", kKeyBackspace, "Y"},
       "ABCDEFGHIJKLMNOPQRS"},
      // Typed as UTF-8, kept as Latin-1: one byte a character.
      {"letters beyond ASCII are kept as Latin-1", "Zo", {"\xc3\xab", " ", "\xc3\x9f", "\xc2\xbf"}, "Zo\xeb \xdf\xbf"},
      {"a stored Latin-1 name is kept as it was", "S\xf8ren", {"\xc3\xa6"}, "S\xf8ren\xe6"},
      {"a character outside Latin-1 is not stored", "Zo", {"\xd0\x96", "\xe2\x82\xac", "\xf0\x9f\x90\x89", "e"}, "Zoe"},
      {"a Latin-1 control character is ignored", "Zo", {"\xc2\x85", "\xc3\xab"}, "Zo\xeb"},
      {"the seventeenth character may be beyond ASCII",
       "ABCDEFGHIJKLMNOP",
       {"\xc3\x96", "\xc3\x96"},
       "ABCDEFGHIJKLMNOP\xd6"},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetHeroName(c.stored);
    std::vector<std::string> keys = c.keys;
    keys.push_back(kKeyEnter);
    Run(keys);
    EXPECT_STREQ(prefs.chosenHeroName, c.want);
    EXPECT_STREQ(game.heroName, c.want);
  }
}

TEST_F(SelectGameTest, SeventeenthCellIsClearedByBackspace) {
  Run({"A", "B", "C", "D", "E", "F", "G", "H", "I", "Z", kKeyBackspace, kKeyEnter});
  // "AlistairABCDEFGH" stands in the box; the seventeenth cell is empty but
  // for the cursor, which now sits there.
  EXPECT_TRUE(ShowsText("AlistairABCDEFGH", 16, 178, kForeground, kBlack));
  EXPECT_EQ(CountColour(16 + 8 * 16, 173, 16 + 8 * 16 + 15, 191, kForeground), 0);
  EXPECT_EQ(Pixel(CursorX(16), kCursorY), kYellow);
}

// The name shows as it will be kept, and a character it cannot keep is
// answered beside the label until the name next changes.
TEST_F(SelectGameTest, ACharacterBeyondLatin1IsRefusedWhereThePlayerSeesIt) {
  static constexpr int kNoteX = 104;
  static constexpr int kNoteY = 162;
  static constexpr const char* note = "Letter not allowed";
  struct Step {
    std::string key;
    bool noted;
    const char* shown;
  };
  SetHeroName("Zo");
  const Step steps[] = {
      {"\xc3\xab", false, "Zo\xeb"},                                       // e with diaeresis
      {"\xd0\x96", true, "Zo\xeb"},                                        // a Cyrillic letter
      {"\xe2\x82\xac", true, "Zo\xeb"},                                    // the euro sign: Latin-1 has none
      {kKeyBackspace, false, "Zo"},     {"\xf0\x9f\x90\x89", true, "Zo"},  // a dragon
      {"\xc3\xb1", false, "Zo\xf1"},                                       // n with tilde
  };
  std::vector<std::string> keys;
  for (const Step& step : steps) keys.push_back(step.key);
  keys.push_back(kKeyEnter);
  // The present hook has no access to the test: keep what each frame shows
  // beside the label and in the name box, in order.
  struct Seen {
    bool noted;
    int yellow;        // pixels of the note's colour where it stands
    std::string name;  // the name box read back, the cursor's cell unreadable
  };
  static std::vector<Seen> seen;
  seen.clear();
  SetPresentHook([](const Image&) {
    seen.push_back({ShowsText(note, kNoteX, kNoteY, kYellow, kBackground),
                    CountColour(kNoteX, kNoteY, kNoteX + 8 * 18 - 1, kNoteY + 7, kYellow),
                    ReadText(16, 178, 17, kForeground, kBlack)});
  });
  Run(keys);
  SetPresentHook(nullptr);
  // Two presents open the screen; each key then presents once, and the
  // game's start may present after them.
  ASSERT_GE(seen.size(), 2 + std::size(steps));
  EXPECT_EQ(seen[1].yellow, 0) << "nothing to say at first";
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    const Seen& frame = seen[2 + i];
    EXPECT_EQ(frame.noted, steps[i].noted);
    if (!steps[i].noted) {
      EXPECT_EQ(frame.yellow, 0) << "no trace of the note";
    }
    EXPECT_EQ(frame.name, std::string(steps[i].shown) + kUnreadable);
  }
  EXPECT_STREQ(prefs.chosenHeroName, "Zo\xf1");
}

TEST_F(SelectGameTest, CursorBlinksEvery280Milliseconds) {
  struct Case {
    uint64_t enterAtMs;  // after the screen opened; Enter itself does not blink
    uint32_t colour;
    int presents;  // two to open (the set-up, then list and panel), one for each change of the cursor
  };
  for (const Case& c : {Case{279, kYellow, 2}, Case{281, kDimGrey, 3}, Case{559, kDimGrey, 3}, Case{561, kYellow, 4},
                        Case{1401, kDimGrey, 7}}) {
    SCOPED_TRACE(c.enterAtMs);
    int before = PresentCount();
    QueueKeyAt(VirtualMs() + c.enterAtMs, kKeyEnter);
    RunSelectGameScreen();
    EXPECT_EQ(Pixel(CursorX(8), kCursorY), c.colour);
    EXPECT_EQ(PresentCount() - before, c.presents) << "the idle screen wakes for the blink only";
  }
}

// After 10 s without a key or click the cursor shows steadily and the screen
// presents nothing more; the next key starts the blink again. Phases change
// at 280 ms steps: the 35th, at 9800 ms, turns it grey, and the next, at
// 10080 ms, brings it back to yellow and stops.
TEST_F(SelectGameTest, CursorStopsBlinkingAfterTenSecondsWithoutInput) {
  struct Case {
    std::vector<std::pair<uint64_t, std::string>> keys;  // after the screen opened; Enter last
    int cursorAt;                                        // the name's length
    uint32_t colour;
    int presents;
    uint64_t clickAtMs = 0;  // a click on the list's chosen row, when not 0
  };
  const Case cases[] = {
      {{{10079, kKeyEnter}}, 8, kDimGrey, 2 + 35},
      {{{10081, kKeyEnter}}, 8, kYellow, 2 + 36},
      {{{600000, kKeyEnter}}, 8, kYellow, 2 + 36},  // then idle for good
      // A letter at 20 s is drawn and starts the blink: grey 280 ms later.
      {{{20000, "a"}, {20279, kKeyEnter}}, 9, kYellow, 2 + 36 + 1},
      {{{20000, "a"}, {20281, kKeyEnter}}, 9, kDimGrey, 2 + 36 + 2},
      // Arrows are input too, though they take no part in the blink.
      {{{5000, kKeyDown}, {15079, kKeyEnter}}, 8, kDimGrey, 2 + 1 + 53},
      // So is a click, here one that changes nothing but the pressed look.
      {{{20281, kKeyEnter}}, 8, kDimGrey, 2 + 36 + 2 + 1, 20000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys.back().first);
    StartCase();
    AllowFreeRolls(7);
    prefs.autoplayFlags |= kSwitchSkipText;
    const uint64_t opened = VirtualMs();
    for (const auto& [atMs, key] : c.keys) QueueKeyAt(opened + atMs, key);
    if (c.clickAtMs != 0) {
      QueueMouseAt(opened + c.clickAtMs, 300, kListRowY + 5, kLeftButton);
      QueueMouseAt(opened + c.clickAtMs, 300, kListRowY + 5, 0);
    }
    int before = PresentCount();
    RunSelectGameScreen();
    EXPECT_EQ(Pixel(CursorX(c.cursorAt), kCursorY), c.colour);
    EXPECT_EQ(PresentCount() - before, c.presents);
  }
}

TEST_F(SelectGameTest, ClicksChooseModeAndRowAndStart) {
  prefs.chosenScenario = 1;
  QueueClick(8 + 78 + 20, 16);              // the "Scenario" cell
  QueueClick(300, kListRowY + 10 * 4 + 5);  // the fifth scenario
  QueueClick(300, kListRowY + 10 * 4 + 5);  // the same row again: no change
  QueueClick(204 + 24, 200 + 8);            // Start
  EXPECT_EQ(RunSelectGameScreen(), SelectGameChoice::Started);
  EXPECT_EQ(prefs.chosenCampaign, -1);
  EXPECT_EQ(prefs.chosenScenario, 4);
  EXPECT_EQ(game.scenarioIndex, kScenarioListOrder[4]);
  EXPECT_EQ(selectGameButtons.list.height, 70);
  EXPECT_EQ(selectGameButtons.start.caption, "Start");
  EXPECT_EQ(selectGameButtons.exit.caption, "Exit");
}

// Leaving is the player's choice, handed back: the screen itself neither
// starts a game nor ends the program.
TEST_F(SelectGameTest, EscExitAndTheCloseRequestReturnExitWithoutAGame) {
  const std::vector<void (*)()> ways = {
      [] { QueueKey(kKeyEsc); },
      [] { QueueClick(140 + 24, 200 + 8); },
      [] { QueueKey(kKeyClose); },
  };
  for (size_t i = 0; i < ways.size(); ++i) {
    SCOPED_TRACE(i);
    game.moveCount = 7;  // a game in hand that a start would replace
    ways[i]();
    EXPECT_EQ(RunSelectGameScreen(), SelectGameChoice::Exit);
    EXPECT_EQ(game.moveCount, 7);
    EXPECT_EQ(prefs.currentScreen, Screen::SelectGame);
    EXPECT_EQ(pressedTarget, -1);
  }
}

using SelectGameDeathTest = SelectGameTest;

TEST_F(SelectGameDeathTest, EscEndsTheProgramAfterWritingBothFiles) {
  MakeTempProgramFolder("select_game_exit");
  const std::string gameFile = JoinPath(DataFolder(), "DGDP.dat");
  const std::string settingsFile = JoinPath(DataFolder(), "DGDG.dat");
  EXPECT_EXIT(
      {
        QueueKey("Z");  // typed, then discarded by the exit
        QueueKey(kKeyEsc);
        SelectGame();
      },
      ::testing::ExitedWithCode(0), "");
  std::vector<uint8_t> gameBytes, settingsBytes;
  // Each file whole, of its own size.
  ASSERT_TRUE(ReadFileOfSize(gameFile, kGameFileSize, gameBytes));
  ASSERT_TRUE(ReadFileOfSize(settingsFile, kSettingsFileSize, settingsBytes));
  ASSERT_TRUE(DecodePrefs(settingsBytes));
  EXPECT_EQ(prefs.currentScreen, Screen::SelectGame);
  EXPECT_STREQ(prefs.chosenHeroName, "Alistair");
}

TEST_F(SelectGameDeathTest, ExitButtonAndCloseRequestEndTheProgram) {
  MakeTempProgramFolder("select_game_exit_button");
  EXPECT_EXIT(
      {
        QueueClick(140 + 24, 200 + 8);
        SelectGame();
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_TRUE(FileExists(JoinPath(DataFolder(), "DGDG.dat")));
  EXPECT_EXIT(
      {
        QueueKey(kKeyClose);
        SelectGame();
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
