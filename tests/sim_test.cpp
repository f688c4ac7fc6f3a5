// gloamdeck-sim, run from the build folder as a player of the tool would.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What one run of the tool left behind. exitCode is -1 when the wait status shows no normal exit,
// a value no test expects.
struct SimRun {
  int exitCode;
  std::string out, err;
};

// A file that cannot be opened reads as an empty string, without an error.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The arguments go to the shell unquoted, so spaces split them. The process id in the file names
// keeps test processes running side by side apart; runs within one process reuse the names, so
// they must follow one another.
SimRun RunSim(const std::string& args) {
  std::string base = "/tmp/gloamdeck_sim_test_" + std::to_string(::getpid());
  std::string command = "./gloamdeck-sim " + args + " >" + base + ".out 2>" + base + ".err";
  int status = std::system(command.c_str());
  // std::system returns a wait status, not the exit code itself. Both files are read here, before
  // they are removed below.
  SimRun r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(base + ".out"), ReadFile(base + ".err")};
  std::remove((base + ".out").c_str());
  std::remove((base + ".err").c_str());
  return r;
}

// Counts newline characters, so an unfinished last line does not count: "a\nb" gives 1.
int CountLines(const std::string& text) {
  int n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

class SimTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes googletest skip the test body.
    if (::access("./gloamdeck-sim", X_OK) != 0) FAIL() << "build gloamdeck-sim first";
  }
};

TEST_F(SimTest, BadArgumentsExit2WithOneLine) {
  // 32 and -1 lie just outside the masks 0 to 31. An option that stands last has no value to read.
  const char* cases[] = {
      "--games 0",
      "--games ten",
      "--games",
      "--switches 32",
      "--switches -1",
      "--seed x",
      "--scenario Nowhere",
      "--campaign Nowhere",
      "--all --scenario Easy",
      "--frobnicate",
      "--jobs 0",
      "--jobs",
      "--csv",
  };
  for (const char* args : cases) {
    SCOPED_TRACE(args);
    SimRun r = RunSim(args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(CountLines(r.err), 1) << r.err;
    EXPECT_EQ(r.out, "");
  }
}

// Groups: 1 the name, 2 games won, 3 games played, 4 unfinished. The mean score may be negative.
const std::regex kLine(R"(([A-Za-z ]+): won (\d+)/(\d+), unfinished (\d+), mean moves \d+\.\d, mean score -?\d+\.\d)");

TEST_F(SimTest, SmallRunPrintsOneLinePerScenario) {
  SimRun r = RunSim("--scenario Treasury --games 3 --seed 4");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::smatch m;
  // The newline is cut off because regex_match must match the whole string. The line needs a
  // variable of its own, since the match results point into it.
  std::string line = r.out.substr(0, r.out.find('\n'));
  ASSERT_TRUE(std::regex_match(line, m, kLine)) << r.out;
  EXPECT_EQ(m[1], "Treasury");
  EXPECT_EQ(m[3], "3");
  EXPECT_LE(std::stoi(m[2]) + std::stoi(m[4]), 3);
  EXPECT_EQ(CountLines(r.out), 1);
  // The same seed plays the same games.
  EXPECT_EQ(RunSim("--scenario Treasury --games 3 --seed 4").out, r.out);
}

TEST_F(SimTest, AllAndCampaignLines) {
  SimRun all = RunSim("--all --games 1 --switches 3");
  ASSERT_EQ(all.exitCode, 0) << all.err;
  std::vector<std::string> names;
  std::istringstream lines(all.out);
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(line, m, kLine)) << line;
    names.push_back(m[1]);
  }
  // Compares order as well as names.
  EXPECT_EQ(names, (std::vector<std::string>{"Treasury", "Thieves Den", "Easy", "Ruins", "Bandit Camp", "Magic Portals",
                                             "Dungeon"}));
  SimRun campaign = RunSim("--campaign Intro --games 2");
  ASSERT_EQ(campaign.exitCode, 0) << campaign.err;
  // rfind from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(campaign.out.rfind("Intro: won ", 0), 0u) << campaign.out;
}

TEST_F(SimTest, SwitchesOffMakeNoMoves) {
  SimRun r = RunSim("--scenario Easy --games 2 --switches 0");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "Easy: won 0/2, unfinished 2, mean moves 0.0, mean score 0.0\n");
}

TEST_F(SimTest, EveryJobCountPrintsTheSameLines) {
  const std::string args = "--all --games 4 --switches 31 --seed 7";
  SimRun one = RunSim(args + " --jobs 1");
  ASSERT_EQ(one.exitCode, 0) << one.err;
  EXPECT_EQ(CountLines(one.out), 7);
  // The empty string leaves --jobs out and so tests the default.
  for (const char* jobs : {" --jobs 3", " --jobs 16", ""}) {
    SCOPED_TRACE(jobs);
    SimRun r = RunSim(args + jobs);
    EXPECT_EQ(r.out, one.out);
    EXPECT_EQ(r.err, "") << "no progress line when standard error is no terminal";
  }
}

TEST_F(SimTest, CsvHasOneRowPerGameThatAddsUpToTheLine) {
  std::string path = "/tmp/gloamdeck_sim_test_" + std::to_string(::getpid()) + ".csv";
  SimRun r = RunSim("--campaign Intro --games 5 --seed 3 --csv " + path);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::istringstream rows(ReadFile(path));
  // The stream holds its own copy of the text, so the file can go before any row is checked.
  std::remove(path.c_str());
  std::string row;
  ASSERT_TRUE(std::getline(rows, row));
  EXPECT_EQ(row, "scenario,seed,game,won,moves,score,stopped");
  const std::regex kRow(R"(Intro,3,(\d+),([01]),(\d+),(\d+),(won|stuck|cap))");
  int games = 0, won = 0;
  long moves = 0;
  while (std::getline(rows, row)) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(row, m, kRow)) << row;
    // Game numbers must start at 1 and rise by one, with no gap or repeat, whatever order the
    // games ended in.
    EXPECT_EQ(std::stoi(m[1]), ++games);
    EXPECT_EQ(m[2] == "1", m[5] == "won");
    won += std::stoi(m[2]);
    moves += std::stol(m[3]);
  }
  EXPECT_EQ(games, 5);
  char expected[128];
  // Stuck and capped games both count as unfinished. The cast keeps the fraction: 123 moves over 5
  // games give 24.6, not 24. The text stops before the mean score, so only a prefix is compared.
  std::snprintf(expected, sizeof expected, "Intro: won %d/5, unfinished %d, mean moves %.1f", won, 5 - won,
                static_cast<double>(moves) / 5);
  EXPECT_EQ(r.out.rfind(expected, 0), 0u) << r.out << " vs " << expected;
}

TEST_F(SimTest, UnwritableCsvFails) {
  SimRun r = RunSim("--scenario Easy --games 1 --csv /nonexistent/folder/x.csv");
  // A failed write exits with 1, apart from the 2 for bad arguments.
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("cannot write"), std::string::npos) << r.err;
}

// A ghost fleeing back and forth once kept some games going until the cap;
// the autoplayer now stops itself, under every mask of switches.
TEST_F(SimTest, NoGameRunsIntoTheMoveCap) {
  // Five switches make 32 masks; each mask plays 7 x 30 = 210 games.
  for (int mask = 0; mask <= 31; ++mask) {
    SimRun r = RunSim("--all --games 30 --verbose --switches " + std::to_string(mask));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    size_t lines = 0;
    for (size_t at = r.out.find("over the move cap "); at != std::string::npos;
         at = r.out.find("over the move cap ", at + 1)) {
      ++lines;
      // The phrase is 18 characters long, and "0\n" makes 20. Including the newline means the
      // count must be exactly 0.
      EXPECT_EQ(r.out.compare(at, 20, "over the move cap 0\n"), 0) << "mask " << mask << ":\n" << r.out;
    }
    // Without this count, output that lacks the phrase would pass unchecked.
    EXPECT_EQ(lines, 7u) << "mask " << mask << ": one line per scenario";
  }
}

}  // namespace
