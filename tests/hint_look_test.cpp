// The hint's mark is a frame of its own colours, on the square and, for a
// spell, on the stat to cast it with: never the yellow of a count that went
// up, nor the autoplayer's yellow and red.
#include <set>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "play/effects.h"
#include "play/main_loop.h"
#include "rules/catalogue.h"
#include "rules/game_state.h"
#include "rules/prefs.h"
#include "scenarios/tables.h"
#include "test_support.h"
#include "ui/play_state.h"
#include "view/screen.h"

namespace {

constexpr int kBottom = 6;
constexpr int kStatsLeft = 244;

// The colours shown at two frame corners over every present.
std::set<uint32_t> squareCorner, statCorner;
int watchX = 0, watchY = 0, statX = 0, statY = 0;

void Watch(const Image& frame) {
  squareCorner.insert(frame.pixels[static_cast<size_t>(watchY * frame.width + watchX)]);
  statCorner.insert(frame.pixels[static_cast<size_t>(statY * frame.width + statX)]);
}

class HintLookTest : public GameTest {
 protected:
  void Hint(int32_t bottomKind, int col, int32_t spellStat) {
    StartCase();
    AllowFreeRolls(5);
    game.campaignIndex = -1;
    game.scenarioIndex = 0;
    FillColumns(Loc::Treasury, Enc::Door, 5);
    game.columns[col].squares[kBottom] = bottomKind;
    game.stats[Stat::Bombs] = 1;
    prefs.autoplayFlags = 0;
    prefs.currentScreen = Screen::Play;
    EnterPlayScreen();
    watchX = SquareX(col);
    watchY = SquareY(kBottom);
    statX = kStatsLeft;
    statY = 40 + 32 * spellStat;
    squareCorner.clear();
    statCorner.clear();
    SetPresentHook(Watch);
    QueueKey("I");
    QueueKey(kKeyClose);
    RunMainLoop();
    SetPresentHook(nullptr);
  }
};

TEST_F(HintLookTest, TheSquareMetIsFramedInTheHintsColours) {
  Hint(Enc::Chest, 2, Stat::Bombs);
  EXPECT_EQ(play.log.lines[0], "Hint: the Chest in column 3.");
  EXPECT_TRUE(squareCorner.count(kHintFrame) == 1 && squareCorner.count(kHintFrameBetween) == 1);
  EXPECT_EQ(squareCorner.count(kYellow), 0u);
  EXPECT_EQ(squareCorner.count(kRed), 0u);
  EXPECT_EQ(statCorner.count(kHintFrame), 0u);  // no spell: the stats are not marked
  EXPECT_NE(kHintFrame, kYellow);
}

TEST_F(HintLookTest, ASpellsHintMarksItsStatToo) {
  // Doors everywhere and no key: the hint is the bomb.
  Hint(Enc::Door, 0, Stat::Bombs);
  EXPECT_EQ(play.log.lines[0], "Hint: a bomb on the Door in column 1.");
  EXPECT_EQ(statCorner.count(kHintFrame), 1u);
  EXPECT_EQ(squareCorner.count(kHintFrame), 1u);
  EXPECT_EQ(statCorner.count(kYellow), 0u);
}

}  // namespace
