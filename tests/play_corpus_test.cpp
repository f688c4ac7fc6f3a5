// Replays the play fuzzer's corpus through the same checks the fuzzer makes.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../fuzz/play_check.h"
#include "test_support.h"

namespace fs = std::filesystem;
using PlayCorpusTest = GameTest;

TEST_F(PlayCorpusTest, TheCorpusPlaysCleanly) {
  const fs::path folder = fs::path(GLOAMDECK_SOURCE_DIR) / "fuzz" / "play_corpus";
  std::vector<fs::path> inputs;
  if (fs::is_directory(folder))
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.is_regular_file()) inputs.push_back(entry.path());
  std::sort(inputs.begin(), inputs.end());
  ASSERT_FALSE(inputs.empty()) << "no corpus under " << folder;
  AllowFreeRolls(1);
  int played = 0;
  int takenBack = 0;
  for (const fs::path& path : inputs) {
    const std::vector<uint8_t> input = ReadBytes(path);
    int moves = 0;
    EXPECT_EQ(play_check::CheckInput(input.data(), input.size(), &moves, &takenBack), "") << path;
    played += moves > 0 ? 1 : 0;
  }
  // The corpus reaches play and undo, not only the loader's refusals.
  EXPECT_GT(played, 0);
  EXPECT_GT(takenBack, 0);
}
