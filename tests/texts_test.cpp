// Words the game says: The End named without "the" in a hint, a campaign's
// next board starting with an empty log, and a story page under the game's
// own window title.
#include <string>

#include "build_info.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "play/main_loop.h"
#include "rules/catalogue.h"
#include "rules/game_state.h"
#include "rules/prefs.h"
#include "scenarios/campaign.h"
#include "scenarios/tables.h"
#include "test_support.h"
#include "ui/messages.h"
#include "ui/play_state.h"

namespace {

constexpr int kBottom = 6;

class TextsTest : public GameTest {};

TEST_F(TextsTest, AHintNamesTheEndWithoutThe) {
  AllowFreeRolls(2);
  game.campaignIndex = -1;
  game.scenarioIndex = 0;
  FillColumns(Loc::Treasury, Enc::Door, 5);  // no key for any door
  game.columns[1].squares[kBottom] = Enc::TheEnd;
  prefs.currentScreen = Screen::Play;
  EnterPlayScreen();
  QueueKey("I");
  QueueKey(kKeyClose);
  RunMainLoop();
  EXPECT_EQ(play.log.lines[0], "Hint: The End in column 2.");
}

TEST_F(TextsTest, ACampaignsNextBoardStartsWithAnEmptyLog) {
  AllowFreeRolls(4);
  prefs.chosenCampaign = 0;
  prefs.autoplayFlags = kSwitchSkipText;
  StartNewGame();
  ASSERT_GE(kCampaignTable[0].scenarioCount, 2);
  ShowMessage("The last words of the first board.", 1);
  NextCampaignStep();
  EXPECT_EQ(game.campaignStep, 1);
  for (const std::string& line : play.log.lines) EXPECT_EQ(line, "");
}

TEST_F(TextsTest, AStoryPageShowsUnderTheGamesOwnTitle) {
  AllowFreeRolls(4);
  prefs.chosenCampaign = 0;
  prefs.autoplayFlags = 0;
  SetWindowTitle("Select a game");  // the first page comes from that screen
  QueueKey(" ");
  StartNewGame();
  EXPECT_EQ(QueuedKeysLeft(), 0);  // the page was shown and waited for its key
  EXPECT_EQ(WindowTitle(), "Gloamdeck " GLOAMDECK_VERSION);
}

}  // namespace
