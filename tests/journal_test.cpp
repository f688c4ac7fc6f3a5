// The journal: a scripted game's moves in words, built from the rules'
// reports; a move taken back takes its lines with it, and the same move
// again writes them again.
#include "ui/journal.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "autoplayer/autoplayer.h"
#include "build_info.h"
#include "pixel_probe.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "play/autoplay.h"
#include "play/main_loop.h"
#include "play/targeting.h"
#include "play/undo.h"
#include "rules/catalogue.h"
#include "rules/game_state.h"
#include "rules/prefs.h"
#include "scenarios/tables.h"
#include "scenarios/upkeep.h"
#include "screens/journal.h"
#include "test_support.h"
#include "ui/messages.h"
#include "ui/play_state.h"
#include "view/screen.h"

namespace {

constexpr int kBottom = 6;

std::vector<std::string> Journal() {
  std::vector<std::string> out;
  for (int i = 0; i < JournalLineCount(); ++i) out.push_back(JournalLine(i));
  return out;
}

// What the main loop does with a click that made a move.
void Play(const std::function<int()>& move) {
  if (ByHand(move) != 0) {
    RunUpkeep();
    RunAutoplayer();
  }
}

void Meet(int col) {
  Play([col] { return BoardClick(col, kBottom); });
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool HasStarting(const std::vector<std::string>& lines, const std::string& start) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
}

// The lines after the first n.
std::vector<std::string> From(const std::vector<std::string>& lines, size_t n) {
  return std::vector<std::string>(lines.begin() + static_cast<long>(n), lines.end());
}

class JournalTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartBoard();
  }
  void StartBoard() {
    AllowFreeRolls(7);
    game.campaignIndex = -1;
    game.scenarioIndex = 0;
    // Doors everywhere, which no sun can touch; a thief, a chest, a ghost
    // that can flee only onto the gold beside it, and a demon.
    FillColumns(Loc::Treasury, Enc::Door, 5);
    game.columns[0].squares[kBottom] = Enc::Chest;
    game.columns[1].squares[kBottom] = Enc::Thief;
    game.columns[2].squares[kBottom] = Enc::Ghost;
    game.columns[3].squares[kBottom] = Enc::Gold;
    game.columns[4].squares[kBottom] = Enc::Demon;
    game.stats[Stat::Health] = 30;
    game.stats[Stat::Suns] = 1;
    prefs.autoplayFlags = 0;
    prefs.currentScreen = Screen::Play;
    StartJournal("A new game begins on day 1.");
    EnterPlayScreen();
  }
};

TEST_F(JournalTest, AScriptedGameIsToldMoveByMove) {
  Play([] { return StatClick(Stat::Suns); });
  std::vector<std::string> j = Journal();
  EXPECT_EQ(j, (std::vector<std::string>{"A new game begins on day 1.",
                                         "Day 1, move 1, by the player:", "  Cast a Sun over the board.",
                                         "  Suns -1 (now 0).", "  It found nothing to strike."}));

  // Health is the only count left, so the thief takes health.
  Meet(1);
  j = Journal();
  EXPECT_TRUE(Has(j, "Day 1, move 2, by the player:"));
  EXPECT_TRUE(Has(j, "  Met the Thief in column 2."));
  const int32_t taken = 30 - game.stats[Stat::Health];
  ASSERT_TRUE(taken == 1 || taken == 2);
  EXPECT_TRUE(Has(j, "  The thief took " + std::to_string(taken) + " Health (now " +
                         std::to_string(game.stats[Stat::Health]) + ")."));
  EXPECT_FALSE(HasStarting(j, "  Health -"));
  const std::string entered = std::string(kEncounterDefs[game.columns[1].squares[0]].name);
  EXPECT_TRUE(j.back() == "  The " + entered + " entered column 2." ||
              (game.columns[1].squares[0] == Enc::TheEnd && j.back() == "  The End entered column 2."))
      << j.back();

  Meet(0);
  j = Journal();
  EXPECT_TRUE(Has(j, "  Met the Chest in column 1."));
  EXPECT_TRUE(Has(j, "  Gold +" + std::to_string(game.stats[Stat::Gold]) + " (now " +
                         std::to_string(game.stats[Stat::Gold]) + ")."));

  Meet(2);
  j = Journal();
  EXPECT_TRUE(Has(j, "  Met the Ghost in column 3."));
  EXPECT_TRUE(Has(j, "  The Ghost fled to column 4, row 7."));
  EXPECT_EQ(game.columns[3].squares[kBottom], Enc::Ghost);

  Meet(4);
  j = Journal();
  EXPECT_TRUE(Has(j, "  Met the Demon in column 5."));
  int demonCol = -1, demonRow = -1;
  for (int c = 0; c < kBoardColumns; ++c)
    for (int r = 0; r < kBoardRows; ++r)
      if (game.columns[c].squares[r] == Enc::Demon) demonCol = c, demonRow = r;
  ASSERT_NE(demonCol, -1);
  EXPECT_TRUE(Has(j, "  The Demon moved to column " + std::to_string(demonCol + 1) + ", row " +
                         std::to_string(demonRow + 1) + "."));
  EXPECT_EQ(game.moveCount, 5);

  // The autoplayer, let loose on the good stuff, follows the player's move.
  prefs.autoplayFlags = kSwitchGoodStuff;
  const size_t beforeLast = Journal().size();
  const RandomState luck = ruleState.generator;
  Meet(3);  // the ghost, now on the gold's square
  const std::vector<std::string> withAutoplayer = Journal();
  ASSERT_GT(game.moveCount, 6);
  EXPECT_TRUE(Has(withAutoplayer, "Day 2, move 6, by the player:"));
  EXPECT_TRUE(Has(withAutoplayer, "Day 2, move 7, by the autoplayer:"));

  // Taken back: the lines of the move and of the autoplayer's go with it.
  TakeBackMove();
  EXPECT_EQ(Journal().size(), beforeLast);
  EXPECT_EQ(Journal(),
            std::vector<std::string>(withAutoplayer.begin(), withAutoplayer.begin() + static_cast<long>(beforeLast)));
  EXPECT_TRUE(ruleState.generator == luck);
  // The same move again tells the same story.
  Meet(3);
  EXPECT_EQ(Journal(), withAutoplayer);
  EXPECT_FALSE(From(Journal(), beforeLast).empty());
}

TEST_F(JournalTest, TheFilthTheBoltTheBombAndTheHandAreTold) {
  // The filth in column 4 spreads up onto the door above it, and its acid
  // burns one of the only two counts above 0.
  game.columns[3].squares[kBottom] = Enc::OozingFilth;
  game.stats[Stat::Suns] = 0;
  game.stats[Stat::Torches] = 1;
  Meet(3);
  std::vector<std::string> j = Journal();
  EXPECT_TRUE(Has(j, "  Met the Oozing Filth in column 4."));
  EXPECT_TRUE(Has(j, "  The Oozing Filth spread to column 4, row 6."));
  EXPECT_TRUE(HasStarting(j, "  The filth's acid burned 1 Torch (now 0).") ||
              HasStarting(j, "  The filth's acid burned 1 Health (now "));

  // A bolt on column 6, a bomb on column 7's bottom, a hand on a chest.
  game.stats[Stat::Lightning] = 1;
  game.stats[Stat::Bombs] = 1;
  game.stats[Stat::Hands] = 1;
  game.columns[0].squares[2] = Enc::Chest;
  Play([] { return StatClick(Stat::Lightning); });
  Play([] { return BoardClick(5, 0); });
  Play([] { return StatClick(Stat::Bombs); });
  Play([] { return BoardClick(6, kBottom); });
  Play([] { return StatClick(Stat::Hands); });
  Play([] { return BoardClick(0, 2); });
  j = Journal();
  EXPECT_TRUE(Has(j, "  Lightning struck column 6."));
  EXPECT_TRUE(Has(j, "  Lightning bolts -1 (now 0)."));
  EXPECT_TRUE(Has(j, "  A bomb fell on column 7, row 7."));
  // Bombs always hit the square they fall on, a door here.
  EXPECT_TRUE(Has(j, "  It hit the Door in column 7, row 7."));
  EXPECT_TRUE(Has(j, "  A Hand reached for column 1, row 3."));
  EXPECT_TRUE(Has(j, "  Met the Chest in column 1, row 3 from afar."));
  EXPECT_TRUE(Has(j, "  Hands -1 (now 0)."));
}

TEST_F(JournalTest, WhereTheFilthSpreadsUnderAnEyeOnlyItsColumnIsTold) {
  // The eye two rows up hides the door the filth spreads onto.
  game.columns[3].squares[kBottom] = Enc::OozingFilth;
  game.columns[3].squares[kBottom - 2] = Enc::HypnoEye;
  game.stats[Stat::Suns] = 0;
  Meet(3);
  const std::vector<std::string> j = Journal();
  EXPECT_TRUE(Has(j, "  The Oozing Filth spread to a square hidden by a Hypno Eye in column 4."));
  EXPECT_FALSE(HasStarting(j, "  The Oozing Filth spread to column"));
}

TEST_F(JournalTest, ARefusedMeetingLeavesNoLines) {
  game.stats[Stat::Keys] = 0;
  const std::vector<std::string> before = Journal();
  Meet(5);  // a door without keys
  EXPECT_EQ(game.moveCount, 0);
  EXPECT_EQ(Journal(), before);
  Meet(0);
  const std::vector<std::string> after = Journal();
  EXPECT_EQ(after[1], "Day 1, move 1, by the player:");
  EXPECT_FALSE(HasStarting(after, "  Met the Door"));
  EXPECT_FALSE(HasStarting(after, "  1 Key needed"));
}

TEST_F(JournalTest, ABooksSkillIsWrittenOnceWithItsAmount) {
  game.columns[0].squares[kBottom] = Enc::Book;
  game.skills[Skill::Lockpicking] = 4;
  const std::vector<int32_t> before(std::begin(game.skills), std::end(game.skills));
  Meet(0);
  int taught = -1;
  for (int s = 0; s < kSkillCount; ++s)
    if (game.skills[s] != before[static_cast<size_t>(s)]) taught = s;
  ASSERT_NE(taught, -1);
  const std::string name = kSkillDefs[taught].name;
  const int32_t gain = game.skills[taught] - before[static_cast<size_t>(taught)];
  const std::vector<std::string> j = Journal();
  EXPECT_EQ(From(j, 1), (std::vector<std::string>{"Day 1, move 1, by the player:", "  Met the Book in column 1.",
                                                  "  " + name + " +" + std::to_string(gain) + "% (now " +
                                                      std::to_string(game.skills[taught]) + "%).",
                                                  j.back()}));
  EXPECT_EQ(j.back().rfind(" entered column 1."), j.back().size() - 18) << j.back();
}

// Under Stasis each monster that would act is held, and the journal says so;
// a ghost with nowhere to flee is only fought, Stasis or not.
TEST_F(JournalTest, AMonsterHeldByStasisIsTold) {
  struct Case {
    int col;
    int32_t kind;
    bool stasis;
    std::string line;  // empty: no line of Stasis at all
  };
  const Case cases[] = {
      {1, Enc::Thief, true, "  Stasis held the Thief: it stole nothing."},
      {1, Enc::MasterThief, true, "  Stasis held the Master Thief: it stole nothing."},
      {2, Enc::Ghost, true, "  Stasis held the Ghost: it could not flee."},
      {5, Enc::Ghost, true, ""},  // doors above and on both sides
      {4, Enc::Demon, true, "  Stasis held the Demon: it could not teleport."},
      {3, Enc::OozingFilth, true, "  Stasis held the Oozing Filth: it neither burned nor spread."},
      {1, Enc::Thief, false, ""},
      {4, Enc::Demon, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(kEncounterDefs[c.kind].name) + (c.stasis ? " under Stasis" : " without"));
    StartCase();
    StartBoard();
    game.columns[c.col].squares[kBottom] = c.kind;
    game.powers[Power::Stasis] = c.stasis ? 5 : 0;
    Meet(c.col);
    ASSERT_EQ(game.moveCount, 1);
    const std::vector<std::string> j = Journal();
    EXPECT_EQ(HasStarting(j, "  Stasis held"), !c.line.empty());
    EXPECT_TRUE(c.line.empty() || Has(j, c.line));
  }
}

TEST_F(JournalTest, AResumedGameSaysTheJournalStartsThere) {
  game.moveCount = 45;
  StartJournalForResumedGame();
  ASSERT_EQ(JournalLineCount(), 1);
  EXPECT_EQ(JournalLine(0), "The journal is not saved: it starts here, with the game resumed on day 12.");
}

}  // namespace

namespace {

// The journal screen over a journal of 60 one-line moves: 121 lines, of
// which the page shows 41.
class JournalScreenTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartJournal("First line.");
    for (int i = 0; i < 60; ++i) {
      BeginJournalMove(Mover::Player);
      JournalHears::Message("Line " + std::to_string(i) + ".");
      JournalHears::MoveEnded();
    }
  }
  static void Run(const std::vector<std::string>& keys, const std::string& closing = "J") {
    for (const std::string& key : keys) QueueKey(key);
    QueueKey(closing);
    RunJournalScreen();
  }
};

constexpr int kFirstRowY = 28, kLastRowY = 28 + 10 * 40, kTextLeft = 16;

// Whether the page's top row shows the journal's line: line 0 is the first
// line, line 2i + 1 heads move i and line 2i + 2 is its own.
bool TopRowShows(int line) {
  if (line == 0) return ShowsText("First line.", kTextLeft, kFirstRowY, kYellow, kBlack);
  const std::string text =
      line % 2 == 0 ? "  Line " + std::to_string((line - 2) / 2) + "." : "Day 1, move 1, by the player:";
  return ShowsText(text, kTextLeft, kFirstRowY, line % 2 == 0 ? kForeground : kYellow, kBlack);
}

TEST_F(JournalScreenTest, OpensOnTheNewestLinesAndScrollsEveryWay) {
  struct Case {
    std::vector<std::string> keys;
    int topLine;
  };
  const std::vector<Case> cases = {
      {{}, 80},
      {{kKeyUp}, 79},
      {{kKeyUp, kKeyUp, kKeyDown}, 79},
      {{kKeyDown}, 80},  // the newest line stays at the foot
      {{kKeyWheelUp}, 77},
      {{kKeyWheelUp, kKeyWheelDown}, 80},
      {{kKeyPageUp}, 40},
      {{kKeyPageUp, kKeyPageUp, kKeyPageUp}, 0},  // no further than the first line
      {{kKeyPageUp, kKeyPageUp, kKeyPageDown}, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.keys.size() << " keys, top line " << c.topLine);
    Run(c.keys);
    EXPECT_TRUE(TopRowShows(c.topLine));
    EXPECT_FALSE(TopRowShows(c.topLine + 1));
  }
  Run({});
  EXPECT_TRUE(ShowsText("  Line 59.", kTextLeft, kLastRowY, kForeground, kBlack));
  EXPECT_EQ(WindowTitle(), "Journal");
}

TEST_F(JournalScreenTest, ClosesOnJEscOkAndTheClosingKeys) {
  for (const std::string& key : {std::string("J"), std::string("j"), kKeyEsc}) {
    Run({}, key);
    EXPECT_EQ(QueuedKeysLeft(), 0) << key;
  }
  ExpectEveryClosingKeyCloses(RunJournalScreen);
  QueueClick(180 + 24, 466 + 8);
  RunJournalScreen();
  EXPECT_EQ(QueuedMiceLeft(), 0);
}

TEST_F(JournalScreenTest, ALongLineRunsOnUnderItsFirstWord) {
  BeginJournalMove(Mover::Autoplayer);
  JournalHears::Message("A line that is far too long to fit on one row of the page, so it wraps.");
  JournalHears::MoveEnded();
  Run({});
  EXPECT_TRUE(
      ShowsText("  A line that is far too long to fit on one row", kTextLeft, kLastRowY - 10, kForeground, kBlack));
  EXPECT_TRUE(ShowsText("    of the page, so it wraps.", kTextLeft, kLastRowY, kForeground, kBlack));
}

// Turning the wheel or paging over a story page or the title does not end
// the wait for the player: only a real key does.
TEST_F(JournalScreenTest, AWaitForAnyKeyIsNotEndedByScrolling) {
  QueueKey(kKeyWheelUp);
  QueueKey(kKeyPageDown);
  QueueKey("x");
  QueueKey("y");
  WaitForContinue("");
  EXPECT_EQ(QueuedKeysLeft(), 1);
}

// J on the play screen opens the journal under its own title; the play
// screen comes back after it.
std::vector<std::string> titlesSeen;

TEST_F(JournalScreenTest, JOpensItFromThePlayScreen) {
  AllowFreeRolls(1);  // a board of doors and no key: the look for a way out rolls
  game.campaignIndex = -1;
  FillColumns(Loc::Treasury, Enc::Door, 5);
  prefs.currentScreen = Screen::Play;
  EnterPlayScreen();
  titlesSeen.clear();
  SetPresentHook([](const Image&) { titlesSeen.push_back(WindowTitle()); });
  QueueKey("J");
  QueueKey(kKeyEsc);
  QueueKey(kKeyClose);
  RunMainLoop();
  SetPresentHook(nullptr);
  EXPECT_NE(std::find(titlesSeen.begin(), titlesSeen.end(), "Journal"), titlesSeen.end());
  EXPECT_EQ(WindowTitle(), "Gloamdeck " GLOAMDECK_VERSION);
}

}  // namespace
