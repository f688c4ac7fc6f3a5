// The end of every move: the blank line, regeneration, fading highlights,
// the powers and the move counter, and the win.
#include "scenarios/upkeep.h"

#include <utility>
#include <vector>

#include "pixel_probe.h"
#include "play/board_view.h"
#include "rules/catalogue.h"
#include "rules/encounters.h"
#include "rules/game_state.h"
#include "rules/random.h"
#include "scenarios/tables.h"
#include "test_support.h"
#include "ui/messages.h"
#include "ui/play_state.h"

namespace {

using UpkeepTest = GameTest;

// The pixel colours CountBox and SkillBox give while a highlight turn is left (kRaised) and once
// none is (kPlain).
constexpr uint32_t kRaised = 0xFFFFFF00;
constexpr uint32_t kPlain = 0xFF708090;

// A Treasury board of Darkness, twelve squares into every column.
void FillBoard() { FillColumns(Loc::Treasury, Enc::Darkness, 12); }

// Marks columns 0 to count - 1. The bit is OR-ed in, so a column's other flags survive. A count of
// 7 finishes the whole board, 6 leaves one column open.
void FinishColumns(int count) {
  for (int c = 0; c < count; ++c) game.columns[c].columnFlags |= kColumnFinished;
}

// One upkeep from a given Toughness and Health. An empty rolls list means regeneration must not
// reach its roll.
struct RegenCase {
  int32_t toughness;
  int32_t health;
  std::vector<int32_t> rolls;  // RandomInt(100), when it is asked at all
  int32_t healthAfter;
};

TEST_F(UpkeepTest, ToughnessRegeneratesWhileHealthIsLow) {
  // The cases fit one rule: with Toughness above 0, a roll is made when ten times Health is below
  // Toughness, and a roll up to Toughness heals one point. Toughness 85 rolls at Health 8 (80 <
  // 85) but not at 9 (90); there 85 heals and 86 does not. Toughness 0 never rolls, even at Health
  // -5, while negative Health still heals, -4 to -3.
  const RegenCase cases[] = {
      {20, 1, {20}, 2}, {20, 1, {21}, 1}, {20, 2, {}, 2},   {85, 8, {85}, 9}, {85, 8, {86}, 8},
      {85, 9, {}, 9},   {0, -5, {}, -5},  {25, 2, {25}, 3}, {25, 3, {}, 3},   {50, -4, {1}, -3},
  };
  for (const RegenCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "Toughness " << c.toughness << ", Health " << c.health);
    StartCase();
    FillBoard();
    game.skills[Skill::Toughness] = c.toughness;
    game.stats[Stat::Health] = c.health;
    for (int32_t r : c.rolls) QueueRoll(100, r);
    RunUpkeep();
    EXPECT_EQ(game.stats[Stat::Health], c.healthAfter);
    ExpectAllRollsUsed();
  }
}

TEST_F(UpkeepTest, MoveWithoutAFlaggedMessageScrollsABlankLine) {
  FillBoard();
  ShowMessage("Earlier news", 1);
  // The flagged message above set this, so it is cleared as a finished move would leave it.
  // Otherwise the upkeep would scroll no blank line and the plain message would prove nothing.
  play.messageShown = false;
  ShowMessage("1 Torch needed.", 0);  // plain: still gets the blank line
  RunUpkeep();
  EXPECT_EQ(play.log.lines[0], "");
  EXPECT_EQ(play.log.lines[1], "1 Torch needed.");
  EXPECT_FALSE(play.messageShown);
}

TEST_F(UpkeepTest, FlaggedMessageKeepsTheLogStill) {
  FillBoard();
  ShowMessage("You picked the lock!", 1);
  RunUpkeep();
  EXPECT_EQ(play.log.lines[0], "You picked the lock!");
  // A scrolled blank line would have pushed the message down to here.
  EXPECT_EQ(play.log.lines[1], "");
  EXPECT_FALSE(play.messageShown);
}

TEST_F(UpkeepTest, HighlightsFadeAtTheEndOfTheNextMove) {
  FillBoard();
  game.stats[Stat::Health] = 10;
  ChangeStat(Stat::Keys, 2);
  ChangeSkill(Skill::Lockpicking, 5);
  // This upkeep ends the move that made the changes. It clears the turn's change but leaves one
  // highlight turn, so the boxes stay raised through the next move.
  RunUpkeep();
  EXPECT_EQ(play.display.statTurnChange[Stat::Keys], 0);
  EXPECT_EQ(play.display.statHighlightTurns[Stat::Keys], 1);
  EXPECT_EQ(play.display.skillHighlightTurns[Skill::Lockpicking], 1);
  EXPECT_EQ(CountBox(Stat::Keys), kRaised);
  EXPECT_EQ(SkillBox(Skill::Lockpicking), kRaised);

  RunUpkeep();
  EXPECT_EQ(play.display.statHighlightTurns[Stat::Keys], 0);
  EXPECT_EQ(play.display.skillHighlightTurns[Skill::Lockpicking], 0);
  EXPECT_EQ(CountBox(Stat::Keys), kPlain);
  EXPECT_EQ(SkillBox(Skill::Lockpicking), kPlain);
  // Fading touches only the display; the skill keeps its gain.
  EXPECT_EQ(game.skills[Skill::Lockpicking], 5);
}

TEST_F(UpkeepTest, CountsThePowersDownAndAddsTheMove) {
  FillBoard();
  game.powers[Power::MagicSight] = 1;
  game.powers[Power::Deflection] = 3;
  game.moveCount = 6;
  RunUpkeep();
  EXPECT_EQ(game.powers[Power::MagicSight], 0);
  EXPECT_EQ(game.powers[Power::Deflection], 2);
  EXPECT_EQ(game.moveCount, 7);
  EXPECT_EQ(LockDepth(), 0);
}

TEST_F(UpkeepTest, LockPickedInFourTriesCostsFourMovesInAll) {
  FillBoard();
  game.columns[3].squares[6] = Enc::Door;
  game.skills[Skill::Lockpicking] = 10;
  game.stats[Stat::Health] = 10;  // above the regeneration line
  game.powers[Power::Stasis] = 6;
  // With Lockpicking 10, the rolls 50, 99 and 11 fail and 3 succeeds. The three failed tries are
  // counted within MeetSquare and the upkeep adds the fourth move, so Stasis falls from 6 to 2.
  QueueRolls({{100, 50}, {100, 99}, {100, 11}, {100, 3}});
  ASSERT_EQ(MeetSquare(3, 6, 0), 1);
  RunUpkeep();
  EXPECT_EQ(game.moveCount, 4);
  EXPECT_EQ(game.powers[Power::Stasis], 2);
  EXPECT_EQ(play.log.lines[0], "Picked lock in 4 tries.");
}

TEST_F(UpkeepTest, WinningMoveStillCountsThenEndsTheScenario) {
  FillBoard();
  game.campaignIndex = -1;
  game.skills[Skill::Toughness] = 20;
  game.stats[Stat::Health] = 1;
  game.powers[Power::Stasis] = 2;
  FinishColumns(7);
  QueueRoll(100, 5);
  // Regeneration (5 is within Toughness 20), the power countdown and the move count must all still
  // happen on the move that wins.
  RunUpkeep();
  EXPECT_TRUE(ruleState.scenarioOver);
  EXPECT_EQ(game.stats[Stat::Health], 2);
  EXPECT_EQ(game.powers[Power::Stasis], 1);
  EXPECT_EQ(game.moveCount, 1);

  // Once over, the upkeep does nothing at all.
  game.stats[Stat::Health] = 1;
  RunUpkeep();
  EXPECT_EQ(game.moveCount, 1);
  EXPECT_EQ(game.powers[Power::Stasis], 1);
}

TEST_F(UpkeepTest, SixFinishedColumnsAreNoWin) {
  FillBoard();
  game.campaignIndex = -1;
  FinishColumns(6);
  RunUpkeep();
  EXPECT_FALSE(ruleState.scenarioOver);
  EXPECT_EQ(IsScenarioWon(), 0);
}

struct CampaignCase {
  int32_t campaign;
  int32_t step;
  bool complete;
};

TEST_F(UpkeepTest, WinningTheLastCampaignStepCompletesTheCampaign) {
  ASSERT_EQ(kCampaignTable[1].scenarioCount, 4);
  ASSERT_EQ(kCampaignTable[0].scenarioCount, 2);
  const CampaignCase cases[] = {
      {1, 0, false}, {1, 2, false}, {1, 3, true}, {0, 0, false}, {0, 1, true}, {-1, 0, false},
  };
  for (const CampaignCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "campaign " << c.campaign << ", step " << c.step);
    // A fresh start per case keeps the campaign bit set by one case from leaking into the next.
    StartCase();
    FillBoard();
    FinishColumns(7);
    game.campaignIndex = c.campaign;
    game.campaignStep = c.step;
    // This call also sets the campaign bit, so it has to come before recordFlags is read. The bit
    // needs the last step, scenarioCount - 1: step 3 of campaign 1, step 1 of campaign 0. Index -1
    // means no campaign.
    EXPECT_EQ(IsScenarioWon(), 1);
    EXPECT_EQ((game.recordFlags & kCampaignComplete) != 0, c.complete);
  }
}

TEST_F(UpkeepTest, UnfinishedBoardSetsNoCampaignBit) {
  FillBoard();
  FinishColumns(6);
  game.campaignIndex = 1;
  // Already the last step, so only the unfinished seventh column holds the bit back.
  game.campaignStep = 3;
  EXPECT_EQ(IsScenarioWon(), 0);
  EXPECT_EQ(game.recordFlags, 0u);
}

}  // namespace
