// The rules report what happened; whoever listens, the game goes the same
// way. The null presentation draws nothing and changes no roll.
#include "rules/feedback.h"

#include <cstring>

#include "autoplayer/autoplayer.h"
#include "platform/headless/headless.h"
#include "play/presentation.h"
#include "rules/game_state.h"
#include "rules/prefs.h"
#include "rules/random.h"
#include "scenarios/campaign.h"
#include "scenarios/tables.h"
#include "test_support.h"

namespace {

class FeedbackTest : public GameTest {};

struct Played {
  GameRecord record;
  int32_t nextRoll;
  int presents;
};

// Up to 400 autoplayer turns with every switch on, at the fastest speed,
// drawn on the play screen or not drawn at all.
Played PlayScenario(int position, uint64_t seed, bool drawn) {
  ResetProgramState();  // the play screen listens
  if (!drawn) UsePresentation(kNullPresentation);
  SeedRandom(seed);
  prefs.chosenCampaign = -1;
  prefs.chosenScenario = position;
  prefs.autoplayFlags = 31 | kSwitchSkipText;
  prefs.gameSpeed = 6;
  StartNewGame();
  for (int turn = 0; turn < 400 && !ruleState.scenarioOver; ++turn) {
    if (!AutoplayerTurn().acted) break;
  }
  Played played{game, RandomInt(1000000), PresentCount()};
  UsePlayScreen();
  return played;
}

TEST_F(FeedbackTest, NullPresentationPlaysTheSameGamesAndDrawsNothing) {
  for (int position = 0; position < kScenarioCount; ++position) {
    SCOPED_TRACE(kScenarioTable[kScenarioListOrder[position]].name);
    Played shown = PlayScenario(position, 40 + position, true);
    Played unseen = PlayScenario(position, 40 + position, false);
    ASSERT_GT(shown.record.moveCount, 0);
    EXPECT_GT(shown.presents, 0);
    EXPECT_EQ(unseen.presents, 0);
    EXPECT_EQ(std::memcmp(&shown.record, &unseen.record, sizeof shown.record), 0);
    EXPECT_EQ(unseen.nextRoll, shown.nextRoll);
  }
}

TEST_F(FeedbackTest, BeamRollDrawsOnlyForAColumnThatShowsAnEye) {
  FillColumns(Loc::Treasury, Enc::Empty, 0);
  EXPECT_EQ(BeamRoll(2), 0);                   // no eye: nothing asked of the queue
  game.columns[2].squares[6] = Enc::HypnoEye;  // on the bottom row it is still drawn with its beam
  QueueRolls({{30, 17}});
  EXPECT_EQ(BeamRoll(2), 17);
  game.powers[Power::MagicSight] = 3;  // seen through: no beam
  EXPECT_EQ(BeamRoll(2), 0);
}

}  // namespace
