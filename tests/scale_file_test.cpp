// The window scale's own small file, and where saved files and pictures are
// found.
#include "play/scale_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "play/main_loop.h"
#include "play/saving.h"
#include "save/saved_files.h"
#include "test_support.h"
#include "view/screen.h"

namespace {

namespace fs = std::filesystem;

class ScaleFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessReset();
    folder = MakeTempProgramFolder("scale");
  }
  void TearDown() override {
    fs::remove_all(folder);
    HeadlessReset();
  }
  std::string folder;
};

TEST_F(ScaleFileTest, ASavedScaleComesBack) {
  EXPECT_EQ(LoadScaleFile(), 0);  // none yet
  for (int scale = 1; scale <= 4; ++scale) {
    ASSERT_TRUE(SaveScaleFile(scale));
    EXPECT_EQ(LoadScaleFile(), scale);
  }
  EXPECT_EQ(ReadBytes(folder + "Data/scale.dat"), (std::vector<uint8_t>{4, 0, 0, 0}));
}

TEST_F(ScaleFileTest, NoChoiceWritesNothing) {
  EXPECT_TRUE(SaveScaleFile(0));
  EXPECT_FALSE(fs::exists(folder + "Data"));
}

TEST_F(ScaleFileTest, AnythingButWhatIsWrittenCountsAsMissing) {
  fs::create_directories(folder + "Data");
  const std::vector<std::vector<uint8_t>> refused = {
      {},
      {2, 0, 0},
      {2, 0, 0, 0, 0},
      {0, 0, 0, 0},
      {5, 0, 0, 0},
      {2, 0, 0, 1},  // a high byte set: not 2
      {0xFF, 0xFF, 0xFF, 0xFF},
  };
  for (const auto& bytes : refused) {
    WriteBytes(folder + "Data/scale.dat", bytes);
    EXPECT_EQ(LoadScaleFile(), 0) << bytes.size() << " bytes";
  }
}

TEST_F(ScaleFileTest, ShutDownRemembersOnlyAScaleThePlayerChose) {
  ShutDown();  // the window only fitted the screen
  EXPECT_FALSE(fs::exists(ScaleFilePath()));
  EXPECT_TRUE(fs::exists(GameFilePath()));
  SetWindowScale(3);
  ShutDown();
  EXPECT_EQ(LoadScaleFile(), 3);
}

TEST_F(ScaleFileTest, TheScaleFileLeavesTheSavedFilesAlone) {
  ASSERT_TRUE(SaveScaleFile(3));
  const LoadedFiles loaded = LoadSavedFiles();  // still none of the two
  EXPECT_FALSE(loaded.game);
  EXPECT_FALSE(loaded.settings);
  EXPECT_FALSE(fs::exists(GameFilePath()));
  EXPECT_FALSE(fs::exists(SettingsFilePath()));
}

TEST_F(ScaleFileTest, SavesGoBesideTheProgramWhenItsFolderCanBeWritten) {
  SetUserDataFolder(folder + "user/");
  EXPECT_EQ(SavesFolder(), folder);
  EXPECT_EQ(DataFolder(), folder + "Data");
}

// Root may write anywhere, so the folder that cannot be written is one that
// is not there at all.
TEST_F(ScaleFileTest, SavesGoToTheUserFolderWhenTheProgramsCannotBeWritten) {
  SetProgramFolder(folder + "missing/bin/");
  SetUserDataFolder(folder + "user/gloamdeck/");
  EXPECT_EQ(DataFolder(), folder + "user/gloamdeck/Data");
  SetUserDataFolder("");  // no user folder either: none, and the start says so
  EXPECT_EQ(DataFolder(), "");
}

TEST_F(ScaleFileTest, PicturesAreFoundBesideTheProgramOrInTheInstalledDataFolder) {
  fs::create_directories(folder + "bin");
  fs::create_directories(folder + "share/gloamdeck/gfx");
  SetProgramFolder(folder + "bin/");
  EXPECT_EQ(fs::canonical(GraphicsFolder()), fs::canonical(folder + "share/gloamdeck/gfx"));
  fs::create_directories(folder + "bin/gfx");  // a build tree's own comes first
  EXPECT_EQ(GraphicsFolder(), folder + "bin/gfx");
}

TEST_F(ScaleFileTest, TheWindowIconIsTheGamesOwnPicture) {
  ShowWindowIcon();  // no gfx/ in the fresh folder: none, and no fault
  EXPECT_EQ(WindowIconWidth(), 0);
  SetProgramFolder("./");  // the build tree, beside its gfx/
  ShowWindowIcon();
  EXPECT_EQ(WindowIconWidth(), 64);
}

}  // namespace
