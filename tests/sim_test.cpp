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

struct SimRun {
  int exitCode;
  std::string out, err;
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

SimRun RunSim(const std::string& args) {
  std::string base = "/tmp/gloamdeck_sim_test_" + std::to_string(::getpid());
  std::string command = "./gloamdeck-sim " + args + " >" + base + ".out 2>" + base + ".err";
  int status = std::system(command.c_str());
  SimRun r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(base + ".out"), ReadFile(base + ".err")};
  std::remove((base + ".out").c_str());
  std::remove((base + ".err").c_str());
  return r;
}

int CountLines(const std::string& text) {
  int n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

class SimTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::access("./gloamdeck-sim", X_OK) != 0) FAIL() << "build gloamdeck-sim first";
  }
};

TEST_F(SimTest, BadArgumentsExit2WithOneLine) {
  const char* cases[] = {
      "--games 0", "--games ten", "--games", "--switches 32", "--switches -1",
      "--seed x", "--scenario Nowhere", "--campaign Nowhere", "--all --scenario Easy",
      "--frobnicate",
  };
  for (const char* args : cases) {
    SCOPED_TRACE(args);
    SimRun r = RunSim(args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(CountLines(r.err), 1) << r.err;
    EXPECT_EQ(r.out, "");
  }
}

const std::regex kLine(R"(([A-Za-z ]+): won (\d+)/(\d+), unfinished (\d+), mean moves \d+\.\d, mean score -?\d+\.\d)");

TEST_F(SimTest, SmallRunPrintsOneLinePerScenario) {
  SimRun r = RunSim("--scenario Treasury --games 3 --seed 4");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::smatch m;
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
  EXPECT_EQ(names, (std::vector<std::string>{"Treasury", "Thieves Den", "Easy", "Ruins",
                                             "Bandit Camp", "Magic Portals", "Dungeon"}));
  SimRun campaign = RunSim("--campaign Intro --games 2");
  ASSERT_EQ(campaign.exitCode, 0) << campaign.err;
  EXPECT_EQ(campaign.out.rfind("Intro: won ", 0), 0u) << campaign.out;
}

TEST_F(SimTest, SwitchesOffMakeNoMoves) {
  SimRun r = RunSim("--scenario Easy --games 2 --switches 0");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "Easy: won 0/2, unfinished 2, mean moves 0.0, mean score 0.0\n");
}

}  // namespace
