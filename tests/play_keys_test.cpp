// Keyboard play through the real main loop: the cursor shows as the mouse's
// hover does, Return and 1 to 7 act as clicks, and the hint changes nothing.
#include "play/play_keys.h"

#include <string>
#include <vector>

#include "pixel_probe.h"
#include "platform/canvas.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "play/main_loop.h"
#include "play/targeting.h"
#include "rules/catalogue.h"
#include "rules/game_state.h"
#include "rules/random.h"
#include "save/saved_files.h"
#include "scenarios/tables.h"
#include "test_support.h"
#include "ui/messages.h"
#include "ui/play_state.h"
#include "view/screen.h"

namespace {

constexpr int kBottom = 6;

constexpr int kStatX = 244 + 16;

// The pointer at rest in the description area: over no square or stat.
constexpr int kRestX = 300, kRestY = 420;

// Where the keys are pressed from: the pointer at rest in the window, or
// outside it, where every read reports a press on nothing.
struct Pointer {
  const char* name;
  int x, y;
  uint32_t buttons;
};
constexpr Pointer kPointers[] = {{"pointer at rest", kRestX, kRestY, 0}, {"pointer outside", -1, -1, kAllButtons}};

class PlayKeysTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartBoard();
  }
  // The same board every time, fit to be played by key or by mouse.
  void StartBoard() {
    StartCase();
    AllowFreeRolls(3);
    game.campaignIndex = -1;
    game.scenarioIndex = 0;
    FillColumns(Loc::Treasury, Enc::Gold, 12);
    game.columns[2].squares[kBottom] = Enc::Chest;
    game.columns[4].squares[kBottom] = Enc::Door;  // no key: refused
    game.stats[Stat::Health] = 5;
    prefs.currentScreen = Screen::Play;
    EnterPlayScreen();
  }
  // One key per pass after a pass for the pointer; then the close request.
  static void Run(int mouseX, int mouseY, const std::vector<std::string>& keys, uint32_t buttons = 0) {
    QueueMouse(mouseX, mouseY, buttons);
    QueueKey("");
    for (const std::string& key : keys) QueueKey(key);
    QueueKey(kKeyClose);
    RunMainLoop();
  }
};

TEST_F(PlayKeysTest, TheCursorShowsAsTheMouseHoverAndGivesWayWhenTheMouseMoves) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;
    int hoverX, hoverY;  // where the mouse alone shows the same
  };
  const Case cases[] = {
      {"first arrow: the middle bottom square", {kKeyUp}, SquareCentreX(3), SquareCentreY(kBottom)},
      {"up and left", {kKeyUp, kKeyUp, kKeyLeft}, SquareCentreX(2), SquareCentreY(5)},
      {"held at the board's edges",
       {kKeyDown, kKeyDown, kKeyLeft, kKeyLeft, kKeyLeft, kKeyLeft},
       SquareCentreX(0),
       SquareCentreY(6)},
      {"right of the board: the stats column",
       {kKeyDown, kKeyRight, kKeyRight, kKeyRight, kKeyRight},
       kStatX,
       SquareCentreY(6)},
      {"down the stats to Health",
       {kKeyRight, kKeyRight, kKeyRight, kKeyRight, kKeyRight, kKeyDown, kKeyDown, kKeyDown},
       kStatX,
       40 + 32 * 8 + 16},
      {"above the top row: the column's count",
       {kKeyUp, kKeyLeft, kKeyUp, kKeyUp, kKeyUp, kKeyUp, kKeyUp, kKeyUp, kKeyUp, kKeyUp},
       SquareCentreX(2),
       33},
      {"above the stats: the day",
       {kKeyRight, kKeyRight, kKeyRight, kKeyRight, kKeyRight, kKeyUp, kKeyUp, kKeyUp, kKeyUp, kKeyUp, kKeyUp, kKeyUp,
        kKeyUp},
       340,
       23},
      {"below the last column: the mode indicator",
       {kKeyUp, kKeyRight, kKeyRight, kKeyRight, kKeyDown, kKeyDown},
       216,
       288},
      {"from the indicator left: back on the board",
       {kKeyUp, kKeyRight, kKeyRight, kKeyRight, kKeyDown, kKeyLeft},
       SquareCentreX(5),
       SquareCentreY(kBottom)},
  };
  for (const Case& c : cases) {
    StartBoard();
    Run(kRestX, kRestY, {});
    Run(c.hoverX, c.hoverY, {});
    const std::vector<uint32_t> byMouse = Canvas().pixels;

    for (const Pointer& p : kPointers) {
      StartBoard();
      Run(p.x, p.y, c.keys, p.buttons);
      EXPECT_EQ(Canvas().pixels, byMouse) << c.name << ", " << p.name;
    }

    // The mouse moves: from there on all is as if the mouse had been there.
    StartBoard();
    Run(kRestX, kRestY, {});
    Run(c.hoverX, c.hoverY, {});
    Run(SquareCentreX(5), SquareCentreY(1), {});
    const std::vector<uint32_t> mouseElsewhere = Canvas().pixels;
    StartBoard();
    Run(kRestX, kRestY, c.keys);
    Run(SquareCentreX(5), SquareCentreY(1), {});
    EXPECT_EQ(Canvas().pixels, mouseElsewhere) << c.name;
  }
}

// The first arrow takes the cursor from the square or stat the mouse left
// highlighted, in the window or gone out of it, not from where the cursor
// was before.
TEST_F(PlayKeysTest, TheCursorStartsWhereTheHighlightIsShown) {
  struct Case {
    const char* name;
    int fromX, fromY;  // the mouse's highlight
    std::vector<std::string> keys;
    int hoverX, hoverY;  // where the mouse alone shows the same
  };
  const Case cases[] = {
      {"a square", SquareCentreX(5), SquareCentreY(1), {kKeyUp, kKeyLeft}, SquareCentreX(4), SquareCentreY(1)},
      {"a stat", kStatX, SquareCentreY(2), {kKeyDown, kKeyDown}, kStatX, SquareCentreY(3)},
      {"a column's count", SquareCentreX(5), 33, {kKeyUp, kKeyDown}, SquareCentreX(5), SquareCentreY(0)},
      {"the day", 340, 23, {kKeyDown, kKeyDown}, kStatX, SquareCentreY(0)},
      {"the mode indicator", 216, 288, {kKeyUp, kKeyUp}, SquareCentreX(6), SquareCentreY(kBottom)},
  };
  for (const Case& c : cases) {
    StartBoard();
    Run(c.hoverX, c.hoverY, {});
    Run(-1, -1, {}, kAllButtons);
    const std::vector<uint32_t> byMouse = Canvas().pixels;

    StartBoard();
    Run(c.fromX, c.fromY, {});
    Run(-1, -1, c.keys, kAllButtons);
    EXPECT_EQ(Canvas().pixels, byMouse) << c.name;
  }
}

// C steps from the cursor's square onto the chances under its description,
// shown and lit as the pointer coming down onto them shows them.
TEST_F(PlayKeysTest, TheCursorStepsOntoASquaresChances) {
  struct Point {
    int x, y;
  };
  auto chance = [](int i) { return Point{i == 3 ? 271 + 16 : 143 + 32 * i + 16, 432}; };
  auto square = [](int col, int row) { return Point{SquareCentreX(col), SquareCentreY(row)}; };
  struct Case {
    const char* name;
    std::vector<std::string> keys;
    std::vector<Point> byMouse;  // the pointer's way to the same sight
    std::string words;           // the strip's line, where this board makes it plain
  };
  const std::string doorShield = "Shield spell: 0% chance to clear it.";
  const std::string bomb = "Bomb: 100% aimed here, 75% beside, 50% corner.";
  const Case cases[] = {
      {"C alone: the cursor's first square, its first chance", {"C"}, {square(3, kBottom), chance(0)}, ""},
      {"the door's shield chance", {kKeyUp, kKeyRight, "C"}, {square(4, kBottom), chance(0)}, doorShield},
      {"Right along to the bomb, and held there",
       {kKeyUp, kKeyRight, "C", kKeyRight, kKeyRight, kKeyRight, kKeyRight},
       {square(4, kBottom), chance(3)},
       bomb},
      {"Right then Left", {"C", kKeyRight, kKeyRight, kKeyLeft}, {square(3, kBottom), chance(1)}, ""},
      {"Down and Return change nothing there",
       {kKeyUp, kKeyRight, "C", kKeyDown, kKeyEnter, "C"},
       {square(4, kBottom), chance(0)},
       doorShield},
      {"Up: back on the square", {kKeyUp, kKeyRight, "C", kKeyUp}, {square(4, kBottom)}, "Door"},
      {"Esc: back on the square", {kKeyUp, kKeyRight, "C", kKeyEsc}, {square(4, kBottom)}, "Door"},
      {"Up, then Up again: the square above", {"C", kKeyUp, kKeyUp}, {square(3, 5)}, ""},
      {"a square higher up", {kKeyUp, kKeyUp, kKeyUp, "C", kKeyRight}, {square(3, 4), chance(1)}, ""},
      {"on a stat: nothing",
       {kKeyUp, kKeyRight, kKeyRight, kKeyRight, kKeyRight, "C"},
       {{kStatX, 40 + 32 * 6 + 16}},
       ""},
      {"on a count: nothing",
       {kKeyUp, kKeyUp, kKeyUp, kKeyUp, kKeyUp, kKeyUp, kKeyUp, kKeyUp, "C"},
       {{SquareCentreX(3), 33}},
       ""},
  };
  for (const Case& c : cases) {
    StartBoard();
    Run(kRestX, kRestY, {});
    for (const Point& pt : c.byMouse) Run(pt.x, pt.y, {});
    const std::vector<uint32_t> byMouse = Canvas().pixels;

    for (const Pointer& p : kPointers) {
      StartBoard();
      Run(p.x, p.y, c.keys, p.buttons);
      EXPECT_EQ(Canvas().pixels, byMouse) << c.name << ", " << p.name;
      EXPECT_EQ(game.moveCount, 0) << c.name << ", " << p.name;
      if (!c.words.empty()) {
        EXPECT_EQ(ReadText(15, 406, 48, kForeground, kBlack).substr(0, c.words.size()), c.words)
            << c.name << ", " << p.name;
      }
    }
  }
  // The mouse left on a chance as the pointer goes out of the window: C
  // takes the cursor onto that chance, and Right moves along.
  StartBoard();
  Run(SquareCentreX(4), SquareCentreY(kBottom), {});
  Run(chance(1).x, chance(1).y, {});
  Run(-1, -1, {"C", kKeyRight}, kAllButtons);
  EXPECT_EQ(ReadText(15, 406, 48, kForeground, kBlack).substr(0, 14), "Lightning bolt");

  // With a spell armed, Esc on the chances steps back and leaves it armed;
  // the next Esc cancels it as ever.
  StartBoard();
  game.stats[Stat::Bombs] = 1;
  Run(kRestX, kRestY, {kKeyUp, kKeyRight, kKeyRight, kKeyRight, kKeyRight, kKeyEnter, kKeyLeft, "C", kKeyEsc});
  EXPECT_EQ(play.mode, Mode::Bomb);
  Run(kRestX, kRestY, {kKeyEsc});
  EXPECT_EQ(play.mode, Mode::Normal);
}

TEST_F(PlayKeysTest, ReturnOnTheCursorAndTheColumnKeysActAsClicks) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;
    int clickX, clickY;
    int moves;
  };
  const Case cases[] = {
      {"3: the chest", {"3"}, SquareCentreX(2), SquareCentreY(kBottom), 1},
      {"5: the door, refused", {"5"}, SquareCentreX(4), SquareCentreY(kBottom), 0},
      {"Return on the chest", {kKeyUp, kKeyLeft, kKeyEnter}, SquareCentreX(2), SquareCentreY(kBottom), 1},
      {"Return above the bottom row", {kKeyUp, kKeyUp, kKeyEnter}, SquareCentreX(3), SquareCentreY(5), 0},
      {"Return on the Keys stat",
       {kKeyUp, kKeyRight, kKeyRight, kKeyRight, kKeyRight, kKeyUp, kKeyUp, kKeyUp, kKeyUp, kKeyUp, kKeyUp, kKeyEnter},
       kStatX,
       SquareCentreY(0),
       0},
      {"Return on a count",
       {kKeyUp, kKeyUp, kKeyUp, kKeyUp, kKeyUp, kKeyUp, kKeyUp, kKeyUp, kKeyEnter},
       SquareCentreX(3),
       33,
       0},
  };
  for (const Case& c : cases) {
    StartBoard();
    QueueClick(c.clickX, c.clickY);
    Run(kRestX, kRestY, {"", ""});
    const std::vector<uint8_t> byClick = EncodeGameRecord();
    const MessageLog logByClick = play.log;

    for (const Pointer& p : kPointers) {
      StartBoard();
      Run(p.x, p.y, c.keys, p.buttons);
      EXPECT_EQ(game.moveCount, c.moves) << c.name << ", " << p.name;
      EXPECT_EQ(EncodeGameRecord(), byClick) << c.name << ", " << p.name;
      for (int i = 0; i < 4; ++i) EXPECT_EQ(play.log.lines[i], logByClick.lines[i]) << c.name << ", " << p.name;
    }
  }
  // A count only tells, even with a bomb ready to drop where Return points.
  StartBoard();
  game.stats[Stat::Bombs] = 1;
  Run(kRestX, kRestY, {kKeyUp, kKeyRight, kKeyRight, kKeyRight, kKeyRight, kKeyEnter});
  ASSERT_EQ(play.mode, Mode::Bomb);
  const std::vector<uint8_t> armed = EncodeGameRecord();
  Run(kRestX, kRestY, {kKeyLeft, kKeyUp, kKeyUp, kKeyUp, kKeyUp, kKeyUp, kKeyUp, kKeyUp, kKeyEnter});
  EXPECT_EQ(play.mode, Mode::Bomb);
  EXPECT_EQ(EncodeGameRecord(), armed);
  // Without a cursor Return does nothing; nor do the keys once the scenario is over.
  StartBoard();
  Run(kRestX, kRestY, {kKeyEnter});
  EXPECT_EQ(game.moveCount, 0);
  StartBoard();
  ruleState.scenarioOver = true;
  const std::vector<uint8_t> over = EncodeGameRecord();
  Run(kRestX, kRestY, {"3", kKeyUp, kKeyEnter});
  EXPECT_EQ(EncodeGameRecord(), over);
}

TEST_F(PlayKeysTest, TheHintNamesTheAutoplayersChoiceAndChangesNothing) {
  struct Case {
    const char* name;
    int32_t kinds[kBoardColumns];  // the bottom squares
    bool over;
    const char* message;
  };
  const int32_t D = Enc::Darkness, C = Enc::Chest, L = Enc::Door, H = Enc::HypnoEye;
  const Case cases[] = {
      {"the best column", {D, D, C, D, D, D, D}, false, "Hint: the Chest in column 3."},
      {"every category allowed, switches off or not", {D, D, D, D, D, D, D}, false, "Hint: the Darkness in column 1."},
      // No key for any door: nothing to meet, so the grief pass casts.
      {"a spell where nothing can be met", {L, L, L, L, L, L, L}, false, "Hint: a bomb on the Door in column 1."},
      {"the scenario over", {D, D, C, D, D, D, D}, true, "No move to suggest."},
  };
  for (const Case& c : cases) {
    StartBoard();
    prefs.autoplayFlags = 0;
    for (int col = 0; col < kBoardColumns; ++col) {
      for (int row = 0; row < kBottom; ++row) game.columns[col].squares[row] = Enc::Empty;
      game.columns[col].squares[kBottom] = c.kinds[col];
    }
    // An eye above the bottom of column 7: its beam is drawn at random.
    game.columns[6].squares[2] = H;
    game.stats[Stat::Torches] = 3;
    game.stats[Stat::Bombs] = 1;
    ruleState.scenarioOver = c.over;
    const std::vector<uint8_t> before = EncodeGameRecord();
    const RandomState luck = ruleState.generator;
    const uint32_t switches = prefs.autoplayFlags;
    QueueKey("I");
    QueueKey(kKeyClose);
    RunMainLoop();
    EXPECT_EQ(play.log.lines[0], c.message) << c.name;
    EXPECT_EQ(EncodeGameRecord(), before) << c.name;
    EXPECT_TRUE(ruleState.generator == luck) << c.name;
    EXPECT_EQ(prefs.autoplayFlags, switches) << c.name;
  }
}

}  // namespace
