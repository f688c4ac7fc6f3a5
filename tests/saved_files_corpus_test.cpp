// Replays the corpora of the saved-files fuzzer and of the statistics and
// scale fuzzer, which hold every input they stopped on, through the same
// checks the fuzzers make and through the loaders themselves.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../fuzz/saved_files_check.h"
#include "../fuzz/statistics_scale_check.h"
#include "platform/platform.h"
#include "play/saving.h"
#include "play/scale_file.h"
#include "save/saved_files.h"
#include "test_support.h"

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
using SavedFilesCorpusTest = GameTest;

namespace {

// The inputs live in the source tree, beside this file's folder.
fs::path FuzzFolder() { return fs::path(GLOAMDECK_SOURCE_DIR) / "fuzz"; }

std::vector<fs::path> Inputs(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// Returns whether the pair was taken.
bool Replay(const fs::path& path) {
  const Bytes input = ReadBytes(path);
  LoadedFiles taken;
  EXPECT_EQ(saved_files_check::CheckInput(input.data(), input.size(), &taken), "") << path;

  // The same pair as files on disk: LoadSavedFiles takes exactly what the
  // decoders take, each file on its own, and takes it as they do.
  const Bytes decodedGame = EncodeGameRecord();
  const Bytes decodedPrefs = EncodePrefs();
  Bytes gameBytes;
  Bytes settingsBytes;
  saved_files_check::SplitInput(input.data(), input.size(), gameBytes, settingsBytes);
  const std::string folder = MakeTempProgramFolder("corpus");
  MakeFolder(DataFolder());
  WriteBytes(GameFilePath(), gameBytes);
  WriteBytes(SettingsFilePath(), settingsBytes);
  saved_files_check::SetUpSentinel();
  const Bytes sentinelGame = EncodeGameRecord();
  const Bytes sentinelPrefs = EncodePrefs();
  const LoadedFiles loaded = LoadSavedFiles();
  EXPECT_EQ(loaded.game, taken.game) << path;
  EXPECT_EQ(loaded.settings, taken.settings) << path;
  EXPECT_EQ(EncodeGameRecord(), taken.game ? decodedGame : sentinelGame) << path;
  EXPECT_EQ(EncodePrefs(), taken.settings ? decodedPrefs : sentinelPrefs) << path;
  fs::remove_all(folder);
  return taken.game && taken.settings;
}

// The statistics and scale files. Returns whether each was taken.
std::pair<bool, bool> ReplayStatisticsAndScale(const fs::path& path) {
  const Bytes input = ReadBytes(path);
  bool statisticsTaken = false;
  int scale = 0;
  EXPECT_EQ(statistics_scale_check::CheckInput(input.data(), input.size(), &statisticsTaken, &scale), "") << path;

  // The same files on disk: the start takes exactly what the decoders take.
  Bytes statisticsBytes;
  Bytes scaleBytes;
  statistics_scale_check::SplitInput(input.data(), input.size(), statisticsBytes, scaleBytes);
  const std::string folder = MakeTempProgramFolder("corpus");
  MakeFolder(DataFolder());
  WriteBytes(StatisticsFilePath(), statisticsBytes);
  WriteBytes(ScaleFilePath(), scaleBytes);
  statistics = statistics_scale_check::Sentinel();
  LoadSavedFiles();
  EXPECT_EQ(EncodeStatisticsFrom(statistics), statisticsTaken ? statisticsBytes : EncodeStatisticsFrom({})) << path;
  EXPECT_EQ(LoadScaleFile(), scale) << path;
  fs::remove_all(folder);
  return {statisticsTaken, scale != 0};
}

}  // namespace

TEST_F(SavedFilesCorpusTest, TheCorpusReplaysCleanly) {
  const std::vector<fs::path> inputs = Inputs(FuzzFolder() / "corpus");
  ASSERT_FALSE(inputs.empty()) << "no corpus under " << FuzzFolder();
  int taken = 0;
  for (const fs::path& input : inputs) taken += Replay(input) ? 1 : 0;
  // Both sides of the check are exercised: some pairs taken, some refused.
  EXPECT_GT(taken, 0);
  EXPECT_LT(taken, static_cast<int>(inputs.size()));
}

TEST_F(SavedFilesCorpusTest, TheStatisticsAndScaleCorpusReplaysCleanly) {
  const std::vector<fs::path> inputs = Inputs(FuzzFolder() / "statistics_scale_corpus");
  ASSERT_FALSE(inputs.empty()) << "no corpus under " << FuzzFolder();
  int statisticsTaken = 0;
  int scalesTaken = 0;
  for (const fs::path& input : inputs) {
    const auto [statisticsWere, scaleWas] = ReplayStatisticsAndScale(input);
    statisticsTaken += statisticsWere ? 1 : 0;
    scalesTaken += scaleWas ? 1 : 0;
  }
  // Both sides of each check are exercised.
  EXPECT_GT(statisticsTaken, 0);
  EXPECT_LT(statisticsTaken, static_cast<int>(inputs.size()));
  EXPECT_GT(scalesTaken, 0);
  EXPECT_LT(scalesTaken, static_cast<int>(inputs.size()));
}
