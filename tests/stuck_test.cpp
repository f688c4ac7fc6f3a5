// A game that cannot go on says so in the log, once; never while a move or
// a way to one exists.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "play/main_loop.h"
#include "play/play_keys.h"
#include "rules/catalogue.h"
#include "rules/game_state.h"
#include "rules/prefs.h"
#include "scenarios/tables.h"
#include "test_support.h"
#include "ui/play_state.h"

namespace {

constexpr int kBottom = 6;
// The words run over two lines of the log, read downwards.
const std::string kStuck = "Stuck: U takes a move back, R replays,";
const std::string kStuckGoesOn = "N starts anew.";

int TimesSaid() { return static_cast<int>(std::count(std::begin(play.log.lines), std::end(play.log.lines), kStuck)); }

bool JustSaid() { return play.log.lines[1] == kStuck && play.log.lines[0] == kStuckGoesOn; }

class StuckTest : public GameTest {
 protected:
  // The first scenario trains but does not trade; every count at 0.
  void StartCase(int32_t kind) {
    GameTest::StartCase();
    AllowFreeRolls(3);
    game.campaignIndex = -1;
    game.scenarioIndex = 0;
    FillColumns(Loc::Treasury, kind, 5);
    prefs.autoplayFlags = 0;
    prefs.currentScreen = Screen::Play;
  }
  static void RunKeys(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) QueueKey(key);
    QueueKey("");
    QueueKey("");
    QueueKey(kKeyClose);
    RunMainLoop();
  }
};

TEST_F(StuckTest, SaidOnlyWhereNothingCanMoveTheGameOn) {
  struct Case {
    const char* what;
    int32_t kind;
    int32_t stat, count;   // a count given to the hero (-1: none)
    int32_t skill, level;  // a skill (-1: none)
    int32_t power, moves;  // a power in force (-1: none)
    bool stuck;
  };
  const std::vector<Case> cases = {
      {"doors, no keys", Enc::Door, -1, 0, -1, 0, -1, 0, true},
      {"doors, a key", Enc::Door, Stat::Keys, 1, -1, 0, -1, 0, false},
      {"doors, lockpicking", Enc::Door, -1, 0, Skill::Lockpicking, 1, -1, 0, false},
      {"skeletons at 0 health", Enc::Skeleton, -1, 0, -1, 0, -1, 0, true},
      {"skeletons, 1 health", Enc::Skeleton, Stat::Health, 1, -1, 0, -1, 0, false},
      {"skeletons at 0 health, a Sun", Enc::Skeleton, Stat::Suns, 1, -1, 0, -1, 0, false},
      {"skeletons at 0 health, a Shield", Enc::Skeleton, Stat::Shields, 1, -1, 0, -1, 0, false},
      {"skeletons at 0 health, a bolt", Enc::Skeleton, Stat::Lightning, 1, -1, 0, -1, 0, false},
      {"skeletons at 0 health, a Bomb", Enc::Skeleton, Stat::Bombs, 1, -1, 0, -1, 0, false},
      {"skeletons at 0 health, a Hand", Enc::Skeleton, Stat::Hands, 1, -1, 0, -1, 0, false},
      // The cheapest training, Thief protection, costs 15.
      {"skeletons, gold to train", Enc::Skeleton, Stat::Gold, 15, -1, 0, -1, 0, false},
      {"skeletons, too little gold", Enc::Skeleton, Stat::Gold, 14, -1, 0, -1, 0, true},
      {"traps at 0 health", Enc::Trap, -1, 0, -1, 0, -1, 0, false},
      {"darkness, no torches", Enc::Darkness, -1, 0, -1, 0, -1, 0, true},
      {"darkness, magic sight", Enc::Darkness, -1, 0, -1, 0, Power::MagicSight, 3, false},
      {"thieves, nothing to steal", Enc::Thief, -1, 0, -1, 0, -1, 0, true},
      {"thieves, a key to steal", Enc::Thief, Stat::Keys, 1, -1, 0, -1, 0, false},
      // The hint will not fight a demon held by Stasis; the rules will.
      {"demons under stasis, health to fight", Enc::Demon, Stat::Health, 5, -1, 0, Power::Stasis, 3, false},
      {"demons under stasis, no health", Enc::Demon, -1, 0, -1, 0, Power::Stasis, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartCase(c.kind);
    if (c.stat != -1) game.stats[c.stat] = c.count;
    if (c.skill != -1) game.skills[c.skill] = c.level;
    if (c.power != -1) game.powers[c.power] = c.moves;
    EnterPlayScreen();
    EXPECT_EQ(GameIsStuck(), c.stuck);
    RunKeys({});
    EXPECT_EQ(TimesSaid(), c.stuck ? 1 : 0);
    EXPECT_EQ(JustSaid(), c.stuck);
  }
}

TEST_F(StuckTest, SaidOnceWhenAMoveLeavesNoneAndAgainAfterUndo) {
  StartCase(Enc::Door);
  game.stats[Stat::Keys] = 1;
  EnterPlayScreen();
  RunKeys({});
  EXPECT_EQ(TimesSaid(), 0);
  // The last key opens the bottom door of column 1: the door above it comes
  // down, and no key is left for it.
  RunKeys({"1"});
  ASSERT_EQ(game.moveCount, 1);
  EXPECT_EQ(TimesSaid(), 1);
  EXPECT_TRUE(JustSaid());
  // Passes later, and a refused meeting, say nothing more.
  RunKeys({"2", "", ""});
  EXPECT_EQ(TimesSaid(), 1);
  EXPECT_FALSE(JustSaid());
  RunKeys({"U"});
  EXPECT_EQ(game.stats[Stat::Keys], 1);
  EXPECT_FALSE(GameIsStuck());
  RunKeys({"1"});
  EXPECT_TRUE(JustSaid());
}

TEST_F(StuckTest, LookingChangesNothingOfTheGame) {
  // Doors and no key, and a demon held by Stasis that the hint will not
  // fight: the look tries the doors, which roll for the lock, and the fight.
  StartCase(Enc::Door);
  game.columns[3].squares[kBottom] = Enc::Demon;
  game.powers[Power::Stasis] = 3;
  game.stats[Stat::Health] = 5;
  EnterPlayScreen();
  const GameRecord before = game;
  const RandomState luck = ruleState.generator;
  const int presents = PresentCount();
  EXPECT_FALSE(GameIsStuck());
  EXPECT_EQ(std::memcmp(&before, &game, sizeof game), 0);
  EXPECT_TRUE(ruleState.generator == luck);
  EXPECT_EQ(PresentCount(), presents);  // nothing shown
}

TEST_F(StuckTest, AWonScenarioIsNotStuck) {
  StartCase(Enc::Door);
  for (int c = 0; c < kBoardColumns; ++c) game.columns[c].columnFlags |= kColumnFinished;
  ruleState.scenarioOver = true;
  EXPECT_FALSE(GameIsStuck());
}

}  // namespace
