#include "scenarios/campaign.h"

#include <cstring>
#include <string>

#include "pixel_probe.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "play/main_loop.h"
#include "play/mouse.h"
#include "rules/game_state.h"
#include "scenarios/tables.h"
#include "scenarios/upkeep.h"
#include "test_support.h"
#include "ui/messages.h"
#include "ui/play_state.h"
#include "view/buttons.h"
#include "view/screen.h"

using CampaignTest = GameTest;

namespace {

constexpr int kIntro = 0;

// The result banner's text line: board left + 8, board top + 193 + 12.
bool ResultBannerShows(const std::string& text) { return TextShownAt(text, 16, 245, kForeground); }

void FinishEveryColumn() {
  for (int col = 0; col < 7; ++col) game.columns[col].columnFlags |= kColumnFinished;
}

// Moves through the upkeep, the last of them the one that finds the board won.
void PlayMovesAndWin(int moves) {
  for (int i = 1; i < moves; ++i) RunUpkeep();
  FinishEveryColumn();
  RunUpkeep();
}

void StartCampaignWithoutStory(int campaign) {
  prefs.chosenCampaign = campaign;
  prefs.autoplayFlags |= kSwitchSkipText;
  StartNewGame();
}

}  // namespace

TEST_F(CampaignTest, ScoreIsStatsPerThousandMovesHalvesToEven) {
  struct Case {
    int32_t total;
    int32_t moves;
    int32_t score;
  };
  const Case cases[] = {
      {25, 40, 625}, {1, 16, 62},  // 62.5 goes down to the even 62
      {3, 16, 188},                // 187.5 goes up to the even 188
      {5, 0, 0},                   // before the first move
      {-3, 10, 0},                 // a negative total counts as 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.total) + " after " + std::to_string(c.moves));
    for (int i = 0; i < kStatCount; ++i) game.stats[i] = 0;
    game.stats[Stat::Gold] = c.total + 2;
    game.stats[Stat::Health] = -2;  // the total counts every stat, signs included
    game.moveCount = c.moves;
    EXPECT_EQ(Score(), c.score);
  }
}

TEST_F(CampaignTest, NewGameStartsAFreshWeakHeroOnTheChosenScenario) {
  AllowFreeRolls(3);
  game.stats[Stat::Gold] = 40;
  game.skills[Skill::Toughness] = 30;
  game.powers[Power::Stasis] = 4;
  game.moveCount = 77;
  game.recordFlags = kCampaignComplete;
  play.mode = 2;
  play.messageShown = true;
  playButtons.continueGame.hidden = false;
  ShowMessage("old news", 0);
  ruleState.scenarioOver = true;
  std::strcpy(prefs.chosenHeroName, "Morwen");
  prefs.chosenCampaign = -1;
  prefs.chosenScenario = 1;  // second in the list: Thieves Den, row 5

  StartNewGame();

  EXPECT_STREQ(game.heroName, "Morwen");
  for (int i = 0; i < kStatCount; ++i) {
    bool one = i == Stat::Keys || i == Stat::Torches || i == Stat::Health;
    EXPECT_EQ(game.stats[i], one ? 1 : 0) << kStatDefs[i].name;
  }
  for (int i = 0; i < kSkillCount; ++i) EXPECT_EQ(game.skills[i], 0);
  for (int i = 0; i < kPowerCount; ++i) EXPECT_EQ(game.powers[i], 0);
  EXPECT_EQ(game.moveCount, 0);
  EXPECT_EQ(game.campaignIndex, -1);
  EXPECT_EQ(game.scenarioIndex, 5);
  EXPECT_EQ(game.recordFlags & kCampaignComplete, 0u);
  EXPECT_EQ(game.scoreRank, -1);
  EXPECT_EQ(play.mode, 0);
  EXPECT_FALSE(play.messageShown);
  EXPECT_TRUE(playButtons.continueGame.hidden);
  EXPECT_EQ(play.log.lines[0], "");
  EXPECT_FALSE(ruleState.scenarioOver);
}

TEST_F(CampaignTest, StoryPageWaitsUnlessRestartOrSkipTextIsOn) {
  struct Case {
    uint32_t flags;
    bool waits;
  };
  const Case cases[] = {{0, true}, {kSwitchRestart, false}, {kSwitchSkipText, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    AllowFreeRolls(5);
    HeadlessReset();
    prefs.chosenCampaign = kIntro;
    prefs.autoplayFlags = c.flags;
    // The page waits for Space; with no page the key stays unread.
    QueueKey(" ");
    int presentsBefore = PresentCount();
    StartNewGame();
    EXPECT_EQ(QueuedKeysLeft(), c.waits ? 0 : 1);
    EXPECT_EQ(PresentCount() > presentsBefore, c.waits);  // nothing is drawn without a page
    EXPECT_EQ(game.campaignIndex, kIntro);
    EXPECT_EQ(game.campaignStep, 0);
    EXPECT_EQ(game.scenarioIndex, 1);  // Intro opens with Easy
    EXPECT_EQ(game.columns[0].location, Loc::Easy);
  }
}

TEST_F(CampaignTest, CampaignCarriesTheHeroAndItsMovesIntoTheNextScenario) {
  AllowFreeRolls(9);
  StartCampaignWithoutStory(kIntro);
  game.stats[Stat::Keys] = 10;
  game.stats[Stat::Torches] = 0;
  game.stats[Stat::Health] = 0;
  game.stats[Stat::Gold] = 15;
  game.skills[Skill::Lockpicking] = 20;

  PlayMovesAndWin(30);
  EXPECT_TRUE(ruleState.scenarioOver);
  EXPECT_TRUE(ResultBannerShows("Campaign..."));
  EXPECT_FALSE(playButtons.continueGame.hidden);
  EXPECT_EQ(playButtons.continueGame.caption, "Continue ");
  EXPECT_EQ(game.recordFlags & kCampaignComplete, 0u);

  NextCampaignStep();
  EXPECT_TRUE(playButtons.continueGame.hidden);
  EXPECT_FALSE(ruleState.scenarioOver);
  EXPECT_EQ(game.campaignStep, 1);
  EXPECT_EQ(game.scenarioIndex, 0);  // then Treasury
  EXPECT_EQ(game.columns[3].columnFlags & kColumnFinished, 0u);
  EXPECT_EQ(game.stats[Stat::Keys], 10);
  EXPECT_EQ(game.stats[Stat::Gold], 15);
  EXPECT_EQ(game.skills[Skill::Lockpicking], 20);
  EXPECT_EQ(game.moveCount, 30);

  PlayMovesAndWin(10);
  EXPECT_EQ(game.moveCount, 40);
  EXPECT_EQ(Score(), 625);  // 25 over the 40 moves of both scenarios
  EXPECT_TRUE(TextShownAt("Score: 625", 16, 29, kForeground));
  EXPECT_TRUE(ResultBannerShows("Campaign Won!"));
  EXPECT_TRUE(playButtons.continueGame.hidden);
  EXPECT_NE(game.recordFlags & kCampaignComplete, 0u);
}

TEST_F(CampaignTest, SingleScenarioEndsWithCongratulationsAndNoContinue) {
  AllowFreeRolls(4);
  prefs.chosenCampaign = -1;
  prefs.chosenScenario = 0;
  StartNewGame();
  FillRect(0, 0, 300, 300, kWhite);
  PlayMovesAndWin(4);
  EXPECT_TRUE(ResultBannerShows("Congratulations!"));
  EXPECT_TRUE(TextShownAt("Score: 750", 16, 29, kForeground));  // 3 stats over 4 moves
  EXPECT_TRUE(playButtons.continueGame.hidden);
  // The score banner is the strip just above the board, y 27 to 38; the
  // result banner covers the bottom row, y 233 to 262.
  EXPECT_EQ(Pixel(8, 27), kBackground);
  EXPECT_EQ(Pixel(231, 38), kBackground);
  EXPECT_EQ(Pixel(8, 26), kWhite);
  EXPECT_EQ(Pixel(232, 38), kWhite);
  EXPECT_EQ(Pixel(8, 233), kBackground);
  EXPECT_EQ(Pixel(231, 262), kBackground);
  EXPECT_EQ(Pixel(231, 263), kWhite);
}

TEST_F(CampaignTest, SpaceAndEnterContinueOnlyWhileContinueShows) {
  struct Case {
    int32_t campaign;  // -1: a single scenario
    int32_t step;
    int32_t stepAfter;
  };
  const Case cases[] = {{-1, 0, 0}, {kIntro, 1, 1}, {kIntro, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.campaign) + " step " + std::to_string(c.step));
    AllowFreeRolls(6);
    HeadlessReset();
    StartCampaignWithoutStory(c.campaign);
    if (c.step == 1) NextCampaignStep();
    PlayMovesAndWin(3);
    int32_t scenario = game.scenarioIndex;
    QueueKey(" ");
    QueueKey(kKeyEnter);
    QueueKey(kKeyClose);
    RunMainLoop();
    EXPECT_EQ(game.campaignStep, c.stepAfter);
    if (c.stepAfter == c.step) {
      EXPECT_EQ(game.scenarioIndex, scenario);
      EXPECT_TRUE(ruleState.scenarioOver);
    } else {
      // Space continued; Enter then found the new board playing and did nothing.
      EXPECT_FALSE(ruleState.scenarioOver);
      EXPECT_EQ(game.moveCount, 3);
    }
  }
}

TEST_F(CampaignTest, RandomEntriesDrawUntilTheDifficultyMatches) {
  // Rolls name rows 0 to 6 as 1 to 7: Treasury 1, Easy 1, Ruins 3, Dungeon 4,
  // Magic Portals 4, Thieves Den 1, Bandit Camp 3.
  QueueRolls({{7, 1}, {7, 4}, {7, 7}});
  EXPECT_EQ(ResolveCampaignEntry(-22), 6);
  QueueRolls({{7, 3}, {7, 5}});
  EXPECT_EQ(ResolveCampaignEntry(-23), 4);
  QueueRolls({{7, 4}, {7, 6}});
  EXPECT_EQ(ResolveCampaignEntry(-30), 5);  // out of the scale: difficulty 1
  EXPECT_EQ(ResolveCampaignEntry(3), 3);    // a plain row draws nothing
}
