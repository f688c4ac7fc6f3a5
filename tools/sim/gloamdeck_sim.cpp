// gloamdeck-sim: plays many games with the autoplayer, headless and without
// pauses, and prints how they went. A designer's tool for tuning the tables.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "autoplayer/autoplayer.h"
#include "rules/feedback.h"
#include "rules/game_state.h"
#include "rules/prefs.h"
#include "rules/random.h"
#include "scenarios/campaign.h"
#include "scenarios/tables.h"

namespace {

constexpr int32_t kMoveCap = 5000;  // per scenario played
constexpr int kDefaultGames = 100;
constexpr uint32_t kDefaultSwitches = 31;
constexpr uint64_t kDefaultSeed = 1;

const char kUsage[] =
    "usage: gloamdeck-sim [--scenario NAME | --campaign NAME | --all] [--games N]\n"
    "                     [--switches MASK] [--seed S] [--verbose]\n"
    "\n"
    "Plays N games (default 100) of one scenario, one campaign, or of every\n"
    "scenario (--all, the default), with the autoplayer switches in MASK\n"
    "(0 to 31, default 31: bit 0 good stuff, 1 fairly easy, 2 obstacles,\n"
    "3 grief, 4 spells/skills), at the fastest game speed, story pages skipped.\n"
    "The random generator is seeded with S (default 1) before each line, so a\n"
    "line is the same whether run alone or with --all.\n"
    "\n"
    "A scenario is stopped as unfinished when it passes 5,000 moves, or when\n"
    "the autoplayer finds no move and the board is not won (stuck). A campaign\n"
    "is won when its last scenario is won. Mean moves and mean score are over\n"
    "all N games, the unfinished ones at the point where they stopped.\n"
    "--verbose adds a line telling the stuck games from those over the cap.\n"
    "\n"
    "Output, one line per scenario or campaign:\n"
    "  NAME: won W/N, unfinished U, mean moves M, mean score S\n";

struct Options {
  int campaign = -1;               // CampaignTable row, or -1
  int scenarioPosition = -1;       // position in ScenarioListOrder, or -1
  bool all = false;
  int games = kDefaultGames;
  uint32_t switches = kDefaultSwitches;
  uint64_t seed = kDefaultSeed;
  bool verbose = false;
};

[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "gloamdeck-sim: %s (try --help)\n", message.c_str());
  std::exit(2);
}

bool ParseWhole(const char* text, int64_t low, int64_t high, int64_t& out) {
  if (*text == '\0') return false;
  errno = 0;
  char* end = nullptr;
  long long value = std::strtoll(text, &end, 0);
  if (errno != 0 || *end != '\0' || value < low || value > high) return false;
  out = value;
  return true;
}

int ScenarioPositionOf(const std::string& name) {
  for (int pos = 0; pos < kScenarioCount; ++pos)
    if (name == kScenarioTable[kScenarioListOrder[pos]].name) return pos;
  return -1;
}

int CampaignOf(const std::string& name) {
  for (int row = 0; row < kCampaignCount; ++row)
    if (name == kCampaignTable[row].name) return row;
  return -1;
}

const char* NeedValue(int argc, char** argv, int& i) {
  if (i + 1 >= argc) Fail(std::string("missing value after ") + argv[i]);
  return argv[++i];
}

Options ParseArguments(int argc, char** argv) {
  Options o;
  int choices = 0;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    int64_t value = 0;
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      std::exit(0);
    } else if (arg == "--scenario") {
      const char* name = NeedValue(argc, argv, i);
      o.scenarioPosition = ScenarioPositionOf(name);
      if (o.scenarioPosition == -1) Fail(std::string("no scenario named \"") + name + "\"");
      ++choices;
    } else if (arg == "--campaign") {
      const char* name = NeedValue(argc, argv, i);
      o.campaign = CampaignOf(name);
      if (o.campaign == -1) Fail(std::string("no campaign named \"") + name + "\"");
      ++choices;
    } else if (arg == "--all") {
      o.all = true;
      ++choices;
    } else if (arg == "--games") {
      if (!ParseWhole(NeedValue(argc, argv, i), 1, 100000000, value)) Fail("--games wants a whole number from 1");
      o.games = static_cast<int>(value);
    } else if (arg == "--switches") {
      if (!ParseWhole(NeedValue(argc, argv, i), 0, 31, value)) Fail("--switches wants a mask from 0 to 31");
      o.switches = static_cast<uint32_t>(value);
    } else if (arg == "--seed") {
      if (!ParseWhole(NeedValue(argc, argv, i), 0, INT64_MAX, value)) Fail("--seed wants a whole number from 0");
      o.seed = static_cast<uint64_t>(value);
    } else if (arg == "--verbose") {
      o.verbose = true;
    } else {
      Fail("unknown argument \"" + arg + "\"");
    }
  }
  if (choices > 1) Fail("choose one of --scenario, --campaign and --all");
  if (choices == 0) o.all = true;
  return o;
}

// The rules and the autoplayer alone: nothing is drawn, nothing waits.
void SetUpProgram() {
  UsePresentation(kNullPresentation);
  ResetGameState();
  SetDefaultSettings();
}

enum class Outcome { Won, Stuck, OverCap };

struct Tally {
  int games = 0, won = 0, stuck = 0, overCap = 0;
  double moves = 0, score = 0;
};

// One scenario or campaign, from StartNewGame to its end or its stop.
Outcome PlayGame(int campaign, int scenarioPosition, uint32_t switches) {
  prefs.chosenCampaign = campaign;
  prefs.chosenScenario = scenarioPosition;
  prefs.autoplayFlags = switches | kSwitchSkipText;
  prefs.gameSpeed = 6;
  StartNewGame();
  int32_t stepStart = game.moveCount;
  for (;;) {
    if (prefs.scenarioOver) {
      if (campaign == -1) return Outcome::Won;
      if (!CampaignGoesOn()) return (game.recordFlags & kCampaignComplete) ? Outcome::Won : Outcome::Stuck;
      NextCampaignStep();
      stepStart = game.moveCount;
      continue;
    }
    // One turn at a time, so the cap always gets its say, even when the
    // autoplayer repeats a refused meeting.
    if (game.moveCount - stepStart > kMoveCap) return Outcome::OverCap;
    if (!AutoplayerTurn().acted) return Outcome::Stuck;
  }
}

Tally PlayMany(int campaign, int scenarioPosition, const Options& o) {
  SeedRandom(o.seed);
  Tally t;
  for (int g = 0; g < o.games; ++g) {
    Outcome outcome = PlayGame(campaign, scenarioPosition, o.switches);
    ++t.games;
    if (outcome == Outcome::Won) ++t.won;
    if (outcome == Outcome::Stuck) ++t.stuck;
    if (outcome == Outcome::OverCap) ++t.overCap;
    t.moves += game.moveCount;
    t.score += Score();
  }
  return t;
}

void PrintLine(const char* name, const Tally& t, bool verbose) {
  std::printf("%s: won %d/%d, unfinished %d, mean moves %.1f, mean score %.1f\n", name, t.won,
              t.games, t.stuck + t.overCap, t.moves / t.games, t.score / t.games);
  if (verbose) std::printf("  stuck %d, over the move cap %d\n", t.stuck, t.overCap);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  Options o = ParseArguments(argc, argv);
  SetUpProgram();
  if (o.campaign != -1) {
    PrintLine(kCampaignTable[o.campaign].name, PlayMany(o.campaign, 0, o), o.verbose);
  } else if (o.scenarioPosition != -1) {
    int row = kScenarioListOrder[o.scenarioPosition];
    PrintLine(kScenarioTable[row].name, PlayMany(-1, o.scenarioPosition, o), o.verbose);
  } else {
    for (int pos = 0; pos < kScenarioCount; ++pos) {
      int row = kScenarioListOrder[pos];
      PrintLine(kScenarioTable[row].name, PlayMany(-1, pos, o), o.verbose);
    }
  }
  return 0;
}
