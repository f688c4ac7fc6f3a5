// gloamdeck-frames: plays a few scripted games headless through the real main
// loop and prints a fingerprint of every frame presented, so a change that
// should not alter what the player sees can be checked frame by frame.
// Output: "GAME FRAME HASH" per presented frame, then "GAME end ..." per game.
#include <cstdint>
#include <cstdio>
#include <string>

#include "autoplayer/autoplayer.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "play/main_loop.h"
#include "rules/catalogue.h"
#include "rules/game_state.h"
#include "rules/random.h"
#include "scenarios/campaign.h"
#include "scenarios/tables.h"
#include "ui/play_state.h"
#include "view/screen.h"

namespace {

const char* currentGame = "";
int frameIndex = 0;

// FNV-1a over pairs of pixels in four interleaved lanes (fast enough to
// fingerprint thousands of frames): the frames are compared, not kept.
void HashFrame(const Image& frame) {
  uint64_t lanes[4] = {14695981039346656037ull, 1, 2, 3};
  const uint32_t* p = frame.pixels.data();
  size_t n = frame.pixels.size() / 2;
  for (size_t i = 0; i < n; ++i) {
    uint64_t pair = (static_cast<uint64_t>(p[2 * i + 1]) << 32) | p[2 * i];
    lanes[i & 3] = (lanes[i & 3] ^ pair) * 1099511628211ull;
  }
  uint64_t h = lanes[0];
  for (int k = 1; k < 4; ++k) h = (h ^ lanes[k]) * 1099511628211ull;
  std::printf("%s %d %016llx\n", currentGame, frameIndex++, static_cast<unsigned long long>(h));
}

// The script's own choices, apart from the game's random generator.
struct Script {
  uint64_t state;
  int Next(int n) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<int>((state >> 33) % static_cast<uint64_t>(n));
  }
};

int PositionOf(const char* name) {
  for (int pos = 0; pos < kScenarioCount; ++pos)
    if (std::string(name) == kScenarioTable[kScenarioListOrder[pos]].name) return pos;
  return 0;
}

// A clean run whose frames are hashed under `name`.
void BeginRecording(const char* name, uint64_t seed) {
  HeadlessReset();
  ResetRunState();
  SetPresentHook(HashFrame);
  currentGame = name;
  frameIndex = 0;
  SeedRandom(seed);
}

void StartGame(const char* name, const char* scenario, uint64_t seed, uint32_t switches, int speed) {
  BeginRecording(name, seed);
  prefs.chosenCampaign = -1;
  prefs.chosenScenario = PositionOf(scenario);
  prefs.autoplayFlags = switches | kSwitchSkipText;
  prefs.gameSpeed = speed;
  StartNewGame();
  EnterPlayScreen();
}

void EndGame() {
  SetPresentHook(nullptr);
  std::printf("%s end moves %d score %d presents %d over %d\n", currentGame, game.moveCount, Score(), PresentCount(),
              ruleState.scenarioOver ? 1 : 0);
}

// One pass of the main loop that presses, a second that releases and ends.
void Click(int x, int y) {
  QueueMouse(x, y, kLeftButton);
  QueueMouse(x, y, 0);
  QueueKey("");
  QueueKey(kKeyClose);
  RunMainLoop();
}

void Key(const std::string& key) {
  QueueKey(key);
  QueueKey(kKeyClose);
  RunMainLoop();
  while (QueuedKeysLeft() > 0) ReadKey();
}

// The board grid and the stats column, in window pixels.
constexpr int kGridLeft = 8, kGridTop = 40;
int CellMiddle(int index) { return 16 + 32 * index; }

// By hand: bottom squares, stats (not Gold, whose screen waits for keys),
// targets anywhere on the board, hovering, Esc and the speed keys.
void PlayByHand(const char* name, const char* scenario, uint64_t seed, int actions) {
  StartGame(name, scenario, seed, 0, 2);
  Script script{seed};
  for (int a = 0; a < actions && !ruleState.scenarioOver; ++a) {
    int roll = script.Next(100);
    if (roll < 55) {
      int c = script.Next(kBoardColumns);
      while (IsFinished(c)) c = (c + 1) % kBoardColumns;
      int32_t moves = game.moveCount;
      Click(kGridLeft + CellMiddle(c), kGridTop + CellMiddle(6));
      if (game.moveCount == moves) {
        // Refused: supply the hero so the game goes on.
        game.stats[Stat::Keys] += 2;
        game.stats[Stat::Health] += 5;
      }
    } else if (roll < 72) {
      int stat = script.Next(kStatCount - 1);
      if (stat >= Stat::Gold) ++stat;
      Click(260, kGridTop + CellMiddle(stat));
    } else if (roll < 87) {
      Click(kGridLeft + CellMiddle(script.Next(kBoardColumns)), kGridTop + CellMiddle(script.Next(kBoardRows)));
    } else if (roll < 95) {
      QueueMouse(script.Next(kScreenWidth), script.Next(kScreenHeight), 0);
      Key("");
    } else {
      const char* keys[] = {"\x1b", "+", "-"};
      Key(keys[script.Next(3)]);
    }
  }
  EndGame();
}

// The autoplayer, one turn at a time as the simulator plays it.
void PlayByAutoplayer(const char* name, const char* scenario, uint64_t seed, uint32_t switches, int moves) {
  StartGame(name, scenario, seed, switches, 3);
  for (int m = 0; m < moves && !ruleState.scenarioOver; ++m) {
    if (!AutoplayerTurn().acted) break;
  }
  EndGame();
}

// The modal screens opened from the play screen and closed again.
void VisitScreens(const char* name) {
  StartGame(name, "Easy", 3, 0, 2);
  const char* const sessions[][4] = {
      {"H", "\xffP", "\xffM", "\x1b"},
      {"P", "+", "\x1b", ""},
      {"S", "\x1b", "", ""},
      {"T", "\x1b", "", ""},
  };
  for (const auto& session : sessions) {
    for (const char* key : session)
      if (*key != '\0') QueueKey(key);
    QueueKey(kKeyClose);
    RunMainLoop();
    while (QueuedKeysLeft() > 0) ReadKey();
  }
  EndGame();
}

// A campaign with its story pages: the sun and the hand cast by hand, every
// column met to the scenario's end, then on to the next step.
void PlayCampaign(const char* name, uint64_t seed) {
  BeginRecording(name, seed);
  prefs.chosenCampaign = 0;
  prefs.autoplayFlags = 0;
  prefs.gameSpeed = 2;
  QueueKey(" ");  // the first story page
  StartNewGame();
  EnterPlayScreen();
  game.stats[Stat::Suns] = 2;
  game.stats[Stat::Hands] = 2;
  Click(260, kGridTop + CellMiddle(Stat::Suns));
  Click(260, kGridTop + CellMiddle(Stat::Hands));
  Click(kGridLeft + CellMiddle(3), kGridTop + CellMiddle(4));
  Click(260, kGridTop + CellMiddle(Stat::Hands));
  Click(kGridLeft + CellMiddle(5), kGridTop + CellMiddle(2));
  Click(260, kGridTop + CellMiddle(Stat::Suns));
  for (int clicks = 0; clicks < 2000 && !ruleState.scenarioOver; ++clicks) {
    int c = 0;
    while (IsFinished(c)) ++c;
    int32_t moves = game.moveCount;
    Click(kGridLeft + CellMiddle(c), kGridTop + CellMiddle(6));
    if (game.moveCount == moves) {
      game.stats[Stat::Keys] += 2;
      game.stats[Stat::Torches] += 2;
      game.stats[Stat::Health] += 5;
    }
  }
  // Space continues the campaign; the next story page waits for its own.
  QueueKey(" ");
  QueueKey(" ");
  QueueKey(kKeyClose);
  RunMainLoop();
  while (QueuedKeysLeft() > 0) ReadKey();
  EndGame();
}

}  // namespace

int main() {
  HeadlessReset();
  ResetRunState();
  LoadTiles();
  PlayByHand("hand-dungeon", "Dungeon", 11, 260);
  PlayByHand("hand-portals", "Magic Portals", 12, 200);
  PlayByAutoplayer("auto-bandits", "Bandit Camp", 5, 31, 400);
  PlayByAutoplayer("auto-ruins", "Ruins", 6, 7, 400);
  VisitScreens("screens");
  PlayCampaign("campaign", 21);
  return 0;
}
