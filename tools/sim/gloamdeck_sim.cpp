// gloamdeck-sim: plays many games with the autoplayer, headless and without
// pauses, and prints how they went. A designer's tool for tuning the tables.
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "autoplayer/autoplayer.h"
#include "rules/feedback.h"
#include "rules/game_state.h"
#include "rules/prefs.h"
#include "rules/random.h"
#include "scenarios/campaign.h"
#include "scenarios/tables.h"

namespace {

// A turn starts as long as no more than 5,000 moves have gone by since the scenario began, so the
// stop comes at 5,001 or later. A campaign gets a new allowance for each scenario in it.
constexpr int32_t kMoveCap = 5000;  // per scenario played
constexpr int kDefaultGames = 100;
constexpr uint32_t kDefaultSwitches = 31;
constexpr uint64_t kDefaultSeed = 1;

const char kUsage[] =
    "usage: gloamdeck-sim [--scenario NAME | --campaign NAME | --all] [--games N]\n"
    "                     [--switches MASK] [--seed S] [--verbose]\n"
    "                     [--jobs N] [--csv FILE]\n"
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
    "--jobs N plays up to N lines at once (default: one per core); the output\n"
    "is the same for every N. A line's games share one random sequence, so\n"
    "each line runs on one core. While it runs, a progress line goes to\n"
    "standard error when that is a terminal. --csv FILE also writes one row\n"
    "per game: scenario (or campaign), seed, game, won, moves, score, stopped\n"
    "(won, stuck or cap).\n"
    "\n"
    "Output, one line per scenario or campaign:\n"
    "  NAME: won W/N, unfinished U, mean moves M, mean score S\n";

// ParseArguments lets at most one of campaign, scenarioPosition and all be chosen. LinesFor tells
// the cases apart by the -1 values: when both are -1, every scenario is played.
struct Options {
  int campaign = -1;          // kCampaignTable row, or -1
  int scenarioPosition = -1;  // position in kScenarioListOrder, or -1
  bool all = false;
  int games = kDefaultGames;
  uint32_t switches = kDefaultSwitches;
  uint64_t seed = kDefaultSeed;
  bool verbose = false;
  int jobs = 0;  // 0: one per core
  std::string csv;
};

[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "gloamdeck-sim: %s (try --help)\n", message.c_str());
  std::exit(2);
}

// Base 0 lets a mask be written as 31, 0x1F or 037. The empty text is refused first because
// strtoll would give 0 for it with end already at the terminator, which passes the later tests.
// errno is cleared because strtoll sets it on overflow but never resets it. out changes only on
// success.
bool ParseWhole(const char* text, int64_t low, int64_t high, int64_t& out) {
  if (*text == '\0') return false;
  errno = 0;
  char* end = nullptr;
  long long value = std::strtoll(text, &end, 0);
  if (errno != 0 || *end != '\0' || value < low || value > high) return false;
  out = value;
  return true;
}

// The result is a position in kScenarioListOrder, not a row of kScenarioTable;
// prefs.chosenScenario is given this same position. -1 means no such name.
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

// Moves the caller's i on to the value, so the loop in ParseArguments does not read it again as an
// option. It does not look at the value: "--seed -1" gets as far as ParseWhole and fails there on
// the range.
const char* NeedValue(int argc, char** argv, int& i) {
  if (i + 1 >= argc) Fail(std::string("missing value after ") + argv[i]);
  return argv[++i];
}

Options ParseArguments(int argc, char** argv) {
  Options o;
  // Counts the selecting options as they appear, so naming the same one twice is refused too.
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
    } else if (arg == "--jobs") {
      if (!ParseWhole(NeedValue(argc, argv, i), 1, 1024, value)) Fail("--jobs wants a whole number from 1 to 1024");
      o.jobs = static_cast<int>(value);
    } else if (arg == "--csv") {
      o.csv = NeedValue(argc, argv, i);
      if (o.csv.empty()) Fail("--csv wants a file name");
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

// The rules and the autoplayer alone: nothing is drawn, nothing waits. The
// records are per thread, so each thread sets up its own.
void SetUpThread() {
  ResetGameState();
  SetDefaultSettings();
}

enum class Outcome { Won, Stuck, OverCap };
// Indexed by the value of Outcome, so the two lists must keep the same order.
const char* const kOutcomeNames[] = {"won", "stuck", "cap"};

struct GameResult {
  Outcome outcome;
  int32_t moves;
  int32_t score;
};

// One line of output: a scenario or a campaign, played o.games times.
struct Line {
  const char* name;
  int campaign;          // kCampaignTable row, or -1
  int scenarioPosition;  // position in kScenarioListOrder (0 for a campaign)
  std::vector<GameResult> games;
  // Set after the last write to games; until then only the worker may touch that vector. An atomic
  // member also means a Line can be neither copied nor moved, so a vector of them has to be built
  // at its full size and cannot grow.
  std::atomic<bool> done{false};
};

// Shared by all workers, but it feeds only the progress line. No other data depends on its order,
// which is why relaxed additions are enough.
std::atomic<int64_t> gamesPlayed{0};

// One scenario or campaign, from StartNewGame to its end or its stop.
Outcome PlayGame(int campaign, int scenarioPosition, uint32_t switches) {
  prefs.chosenCampaign = campaign;
  prefs.chosenScenario = scenarioPosition;
  // The skip-text switch is added here and is not part of the user's mask, because a story page
  // has nobody to dismiss it.
  prefs.autoplayFlags = switches | kSwitchSkipText;
  prefs.gameSpeed = 6;
  StartNewGame();
  // The cap is measured from this mark. It is taken again after each campaign step, so a long
  // first scenario does not use up the moves of the second.
  int32_t stepStart = game.moveCount;
  for (;;) {
    // Tested before the cap, so a scenario finished on the very move that passes the limit still
    // counts as finished.
    if (ruleState.scenarioOver) {
      if (campaign == -1) return Outcome::Won;
      // A campaign that stops without its complete flag is counted with the stuck games, even
      // though the autoplayer still had a scenario that ended.
      if (!CampaignGoesOn()) return (game.recordFlags & kCampaignComplete) ? Outcome::Won : Outcome::Stuck;
      NextCampaignStep();
      stepStart = game.moveCount;
      continue;
    }
    // One turn at a time, so the cap always gets its say.
    if (game.moveCount - stepStart > kMoveCap) return Outcome::OverCap;
    if (!AutoplayerTurn().acted) return Outcome::Stuck;
  }
}

void PlayLine(Line& line, const Options& o) {
  // Seeded once per line, not per game: game 2 goes on from where game 1 left the sequence. Adding
  // games therefore leaves the earlier ones as they were, while splitting a line between threads
  // would change its results.
  SeedRandom(o.seed);
  line.games.reserve(static_cast<size_t>(o.games));
  for (int g = 0; g < o.games; ++g) {
    Outcome outcome = PlayGame(line.campaign, line.scenarioPosition, o.switches);
    // Moves and score are read from the live game state, so this must come before the next
    // PlayGame starts a new game over it.
    line.games.push_back({outcome, game.moveCount, Score()});
    gamesPlayed.fetch_add(1, std::memory_order_relaxed);
  }
  // The release store pairs with the acquire load in main: once main sees done, it also sees every
  // result pushed before it.
  line.done.store(true, std::memory_order_release);
}

// Unfinished is the sum of stuck and over the cap: 60 won, 30 stuck and 10 capped print as won
// 60/100, unfinished 40. The line must have at least one game, which the lower limit of --games
// ensures, or the means would divide by zero.
void PrintLine(const Line& line, bool verbose) {
  int won = 0, stuck = 0, overCap = 0;
  // Sums are kept as doubles because --games allows up to 100,000,000 games, whose moves could
  // overflow a 32-bit total.
  double moves = 0, score = 0;
  for (const GameResult& r : line.games) {
    won += r.outcome == Outcome::Won;
    stuck += r.outcome == Outcome::Stuck;
    overCap += r.outcome == Outcome::OverCap;
    moves += r.moves;
    score += r.score;
  }
  int n = static_cast<int>(line.games.size());
  std::printf("%s: won %d/%d, unfinished %d, mean moves %.1f, mean score %.1f\n", line.name, won, n, stuck + overCap,
              moves / n, score / n);
  if (verbose) std::printf("  stuck %d, over the move cap %d\n", stuck, overCap);
  std::fflush(stdout);
}

// Replaces a file already at that path. It reads every line's games without looking at done, so
// call it only after the workers have ended.
bool WriteCsv(const std::string& path, const std::vector<Line>& lines, uint64_t seed) {
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (f == nullptr) return false;
  std::fprintf(f, "scenario,seed,game,won,moves,score,stopped\n");
  for (const Line& line : lines) {
    for (size_t g = 0; g < line.games.size(); ++g) {
      const GameResult& r = line.games[g];
      std::fprintf(f, "%s,%llu,%zu,%d,%d,%d,%s\n", line.name, static_cast<unsigned long long>(seed), g + 1,
                   r.outcome == Outcome::Won ? 1 : 0, r.moves, r.score, kOutcomeNames[static_cast<int>(r.outcome)]);
    }
  }
  // fclose writes out the rows still in the buffer, so a failure at that moment also has to make
  // the result false.
  return std::fclose(f) == 0;
}

std::vector<Line> LinesFor(const Options& o) {
  // The full size is given at once because lines cannot be moved into place later.
  std::vector<Line> lines(o.campaign != -1 || o.scenarioPosition != -1 ? 1 : kScenarioCount);
  if (o.campaign != -1) {
    lines[0].name = kCampaignTable[o.campaign].name;
    lines[0].campaign = o.campaign;
    lines[0].scenarioPosition = 0;
  } else if (o.scenarioPosition != -1) {
    lines[0].name = kScenarioTable[kScenarioListOrder[o.scenarioPosition]].name;
    lines[0].campaign = -1;
    lines[0].scenarioPosition = o.scenarioPosition;
  } else {
    for (int pos = 0; pos < kScenarioCount; ++pos) {
      lines[pos].name = kScenarioTable[kScenarioListOrder[pos]].name;
      lines[pos].campaign = -1;
      lines[pos].scenarioPosition = pos;
    }
  }
  return lines;
}

// The carriage return makes each report overwrite the one before. The count only grows and the
// total is fixed, so a shorter text never leaves old digits behind.
void ShowProgress(int64_t total) {
  std::fprintf(stderr, "\r%lld/%lld games", static_cast<long long>(gamesPlayed.load()), static_cast<long long>(total));
  std::fflush(stderr);
}

void ClearProgress() { std::fputs("\r\033[K", stderr); }

}  // namespace

int main(int argc, char** argv) {
  Options o = ParseArguments(argc, argv);
  // Done once, before any worker exists, so that no game starts with another presentation.
  UsePresentation(kNullPresentation);
  std::vector<Line> lines = LinesFor(o);
  int cores = static_cast<int>(std::thread::hardware_concurrency());
  // hardware_concurrency may return 0 when the number is unknown; one worker is used then. The
  // next line limits the workers to the number of lines, so a single scenario runs on one thread
  // whatever --jobs says.
  int jobs = o.jobs > 0 ? o.jobs : (cores > 0 ? cores : 1);
  if (jobs > static_cast<int>(lines.size())) jobs = static_cast<int>(lines.size());

  // Each worker takes the next line not yet taken; the lines are printed in
  // their order as soon as they and every line before them are done.
  std::atomic<size_t> next{0};
  std::vector<std::thread> workers;
  for (int j = 0; j < jobs; ++j) {
    workers.emplace_back([&] {
      SetUpThread();
      // The atomic increment gives each index to one worker only. Every worker ends by drawing an
      // index past the end: with 3 lines and 2 workers, next finishes at 5.
      for (size_t i = next++; i < lines.size(); i = next++) PlayLine(lines[i], o);
    });
  }
  const bool progress = ::isatty(STDERR_FILENO) == 1;
  const int64_t total = static_cast<int64_t>(lines.size()) * o.games;
  size_t printed = 0;
  while (printed < lines.size()) {
    if (lines[printed].done.load(std::memory_order_acquire)) {
      // The progress text may share the terminal with the results, so it is wiped before a line is
      // printed.
      if (progress) ClearProgress();
      PrintLine(lines[printed++], o.verbose);
      continue;
    }
    if (progress) ShowProgress(total);
    // A terminal gets ten progress updates a second. Without one the wait is only 2 ms, so
    // finished lines are passed on almost at once.
    std::this_thread::sleep_for(std::chrono::milliseconds(progress ? 100 : 2));
  }
  // The workers hold references to lines, next and o, and destroying a thread that was not joined
  // would end the program.
  for (std::thread& w : workers) w.join();
  if (progress) ClearProgress();
  // The results are already printed by now, so a failed file costs only the CSV. It gives exit
  // status 1, while bad arguments give 2.
  if (!o.csv.empty() && !WriteCsv(o.csv, lines, o.seed)) {
    std::fprintf(stderr, "gloamdeck-sim: cannot write %s\n", o.csv.c_str());
    return 1;
  }
  return 0;
}
