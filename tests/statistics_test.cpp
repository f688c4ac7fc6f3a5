// The statistics of every scenario and campaign: what a won, a lost and an
// undone game leave, their file, and the high-scores table that shows them.
#include "scenarios/statistics.h"

#include <string>
#include <vector>

#include "pixel_probe.h"
#include "platform/headless/headless.h"
#include "play/banners.h"
#include "play/main_loop.h"
#include "play/saving.h"
#include "rules/game_state.h"
#include "save/byte_fields.h"
#include "save/saved_files.h"
#include "scenarios/campaign.h"
#include "scenarios/tables.h"
#include "scenarios/upkeep.h"
#include "screens/scores.h"
#include "test_support.h"
#include "ui/play_state.h"

namespace {

using Bytes = std::vector<uint8_t>;

class StatisticsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    AllowFreeRolls(5);
    prefs.autoplayFlags = kSwitchSkipText;  // no story page to wait on
  }
  // A new game of the given scenario row, or of campaign row `campaign`.
  static void Start(int32_t scenarioRow, int32_t campaign = -1) {
    prefs.chosenCampaign = campaign;
    for (int i = 0; i < kScenarioCount; ++i)
      if (kScenarioListOrder[i] == scenarioRow) prefs.chosenScenario = i;
    StartNewGame();
  }
  static void Move() {
    game.columns[0].columnFlags = 0;
    RunUpkeep();
  }
  static void WinningMove() {
    for (int c = 0; c < kBoardColumns; ++c) game.columns[c].columnFlags = kColumnFinished;
    RunUpkeep();
  }
  static const GameStatistics& Of(int entry) { return statistics.entries[entry]; }
};

TEST_F(StatisticsTest, AWinCountsOnceWithItsScoreMovesAndStreak) {
  Start(0);
  EXPECT_EQ(Of(0).played, 0) << "a game counts from its first move";
  Move();
  Move();
  game.stats[Stat::Gold] = 9;
  WinningMove();
  const GameStatistics& s = Of(0);
  EXPECT_EQ(s.played, 1);
  EXPECT_EQ(s.won, 1);
  EXPECT_EQ(s.wonWithoutUndo, 1);
  EXPECT_EQ(s.fewestMoves, 3);
  EXPECT_EQ(s.bestScore, Score());
  EXPECT_GT(s.bestScore, 0);
  EXPECT_EQ(s.streak, 1);
  EXPECT_EQ(s.bestStreak, 1);
  // The screen redrawn over the won board ends the scenario again: no second win.
  ScenarioEnded();
  NoteScenarioOver();
  EXPECT_EQ(Of(0).won, 1);
  // A replay after a win is no loss.
  Start(0);
  EXPECT_EQ(Of(0).streak, 1);
}

// Each win keeps the best of both records: a later, shorter win lowers the
// fewest moves and a longer one leaves them; the best score likewise only
// rises. The score is the stats total x 1000 / moves.
TEST_F(StatisticsTest, LaterWinsKeepTheFewestMovesAndTheBestScore) {
  struct Win {
    const char* name;
    int moves;
    int32_t gold;  // the whole stats total
    int32_t fewestAfter;
    int32_t bestScoreAfter;
  };
  const Win wins[] = {
      {"first win: 4 moves, score 2000", 4, 8, 4, 2000},
      {"shorter, lower score: 2 moves, 1000", 2, 2, 2, 2000},
      {"longer, higher score: 6 moves, 5000", 6, 30, 2, 5000},
      {"longer, lower score: 5 moves, 600", 5, 3, 2, 5000},
  };
  for (const Win& w : wins) {
    SCOPED_TRACE(w.name);
    Start(0);
    for (int m = 1; m < w.moves; ++m) Move();
    for (int32_t& count : game.stats) count = 0;
    game.stats[Stat::Gold] = w.gold;
    WinningMove();
    ASSERT_EQ(game.moveCount, w.moves);
    EXPECT_EQ(Of(0).fewestMoves, w.fewestAfter);
    EXPECT_EQ(Of(0).bestScore, w.bestScoreAfter);
  }
  EXPECT_EQ(Of(0).won, 4);
}

TEST_F(StatisticsTest, AGameLeftUnwonEndsTheStreakOfItsOwnEntry) {
  Start(5);
  Move();
  WinningMove();
  Start(5);
  Move();
  WinningMove();
  Start(5);
  Move();
  Start(1);  // the Thieves Den game left unwon
  EXPECT_EQ(Of(5).played, 3);
  EXPECT_EQ(Of(5).won, 2);
  EXPECT_EQ(Of(5).streak, 0);
  EXPECT_EQ(Of(5).bestStreak, 2);
  EXPECT_EQ(Of(1).played, 0);
  // A game never moved in is neither played nor lost.
  Start(5);
  EXPECT_EQ(Of(1).played, 0);
  EXPECT_EQ(Of(1).streak, 0);
}

TEST_F(StatisticsTest, ACampaignIsOneGameWonWithItsLastScenario) {
  const int entry = kScenarioCount + 0;  // Intro, two scenarios
  Start(0, 0);
  Move();
  WinningMove();
  EXPECT_EQ(Of(entry).played, 1);
  EXPECT_EQ(Of(entry).won, 0) << "the first of two scenarios";
  NextCampaignStep();
  Move();
  WinningMove();
  EXPECT_EQ(Of(entry).played, 1);
  EXPECT_EQ(Of(entry).won, 1);
  EXPECT_EQ(Of(entry).fewestMoves, game.moveCount);
  EXPECT_EQ(Of(game.scenarioIndex).played, 0) << "a campaign's scenarios count for the campaign";
}

TEST_F(StatisticsTest, ATakenBackMoveCostsTheWinWithoutUndo) {
  Start(0);
  Move();
  NoteMoveTakenBack();
  WinningMove();
  EXPECT_EQ(Of(0).won, 1);
  EXPECT_EQ(Of(0).wonWithoutUndo, 0);
  EXPECT_EQ(Of(0).streak, 1);
}

TEST_F(StatisticsTest, TheFileKeepsTheStatisticsAndADamagedOneCostsOnlyThem) {
  const std::string folder = MakeTempProgramFolder("statistics");
  Start(0);
  Move();
  WinningMove();
  Start(2);
  Move();
  prefs.currentScreen = Screen::Play;
  SaveFiles();
  const StatisticsRecord saved = statistics;
  const Bytes bytes = ReadBytes(folder + "Data/DGDS.dat");
  ASSERT_EQ(bytes.size(), static_cast<size_t>(kStatisticsFileSize));
  EXPECT_EQ(EncodeStatisticsFrom(saved), bytes);

  ResetStatistics();
  const LoadedFiles loaded = LoadSavedFiles();
  ASSERT_TRUE(loaded.game && loaded.settings);
  EXPECT_EQ(EncodeStatisticsFrom(statistics), bytes);
  EXPECT_EQ(statistics.currentEntry, 2);

  struct Damage {
    const char* why;
    int at;  // -1: the file cut short by one byte
    int32_t value;
  };
  const Damage damages[] = {
      {"cut short", -1, 0},
      {"more won than played", 4, 2},
      {"more won without undo than won", 8, 2},
      {"a win without a best score", 12, -1},
      {"a streak above the best streak", 20, 5},
      {"an entry past the table", 280, kStatisticsEntries},
      {"a flag the game never sets", 284, static_cast<int32_t>(kGameCounted | 8)},
      {"a counted game without an entry", 280, -1},
  };
  for (const Damage& d : damages) {
    Bytes damaged = bytes;
    if (d.at == -1) {
      damaged.pop_back();
    } else {
      byte_fields::PutInt(damaged, d.at, d.value);
    }
    WriteBytes(folder + "Data/DGDS.dat", damaged);
    statistics = saved;
    const GameRecord gameBefore = game;
    const LoadedFiles taken = LoadSavedFiles();
    EXPECT_TRUE(taken.game && taken.settings) << d.why << ": the game and the settings are kept";
    EXPECT_EQ(EncodeGameRecordFrom(game), EncodeGameRecordFrom(gameBefore)) << d.why;
    EXPECT_EQ(statistics.entries[0].played, 0) << d.why << ": fresh statistics";
    EXPECT_EQ(statistics.currentEntry, -1) << d.why;
  }
}

TEST_F(StatisticsTest, TheScoresScreenShowsEveryEntrysNumbers) {
  GameStatistics& treasury = statistics.entries[0];
  treasury = GameStatistics{12, 7, 5, 4321, 88, 2, 6};
  QueueKey("q");
  RunScoresScreen();
  // Treasury is the list's first scenario: its numbers are on the line below
  // its name, each right-aligned in seven characters from the fifth.
  const int y = 66 + 14;
  EXPECT_TRUE(TextShownAt("Treasury", 16, y, kForeground));
  const std::vector<std::string> numbers = {"12", "7", "5", "4321", "88", "2 (6)"};
  for (int c = 0; c < 6; ++c) {
    const int right = 5 + 7 * (c + 1);
    const int x = 16 + 8 * (right - static_cast<int>(numbers[c].size()));
    EXPECT_TRUE(TextShownAt(numbers[c], x, y + 10, kWhite)) << numbers[c];
  }
  // An entry never won shows no best score and no fewest moves.
  EXPECT_TRUE(TextShownAt("-", 16 + 8 * (5 + 7 * 4 - 1), y + 22 + 10, kWhite));
}

}  // namespace
