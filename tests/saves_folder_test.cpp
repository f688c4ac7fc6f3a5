// Where an installed game and a copy beside its pictures keep their saves,
// and the start that refuses a game whose saves could not be kept.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "build_info.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "play/main_loop.h"
#include "play/saving.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

class SavesFolderTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    root = MakeTempProgramFolder("saves_folder");
    bin = root + "bin/";
    fs::create_directories(bin);
    SetProgramFolder(bin);
  }
  void Install() { fs::create_directories(fs::path(bin) / GLOAMDECK_INSTALLED_GFX); }
  std::string root, bin;
};

TEST_F(SavesFolderTest, AnInstalledGameSavesInTheUserFolderWhateverItsOwnFolderAllows) {
  Install();
  SetUserDataFolder(root + "user/gloamdeck/");
  ASSERT_TRUE(CanWriteIn(bin));
  EXPECT_TRUE(IsInstalledLayout());
  EXPECT_EQ(DataFolder(), root + "user/gloamdeck/Data");
  SetUserDataFolder("");  // no user folder: none at all, never beside it
  EXPECT_EQ(SavesFolder(), "");
  EXPECT_EQ(DataFolder(), "");
  // Nor in the folder it was started from.
  const fs::path started = fs::current_path();
  fs::create_directories(root + "started");
  fs::current_path(root + "started");
  std::string why;
  EXPECT_FALSE(SaveFiles(&why));
  fs::current_path(started);
  EXPECT_EQ(why, "there is no folder for saved games");
  EXPECT_FALSE(fs::exists(bin + "Data"));
  EXPECT_TRUE(fs::is_empty(root + "started"));
}

TEST_F(SavesFolderTest, ACopyWithItsPicturesBesideItSavesBesideItself) {
  Install();
  fs::create_directories(bin + "gfx");  // the build tree, an unpacked folder
  SetUserDataFolder(root + "user/gloamdeck/");
  EXPECT_FALSE(IsInstalledLayout());
  EXPECT_EQ(DataFolder(), bin + "Data");
  ASSERT_TRUE(SaveFiles());
  EXPECT_TRUE(fs::exists(bin + "Data/DGDP.dat"));
  EXPECT_FALSE(fs::exists(root + "user"));
}

// Root may write anywhere, so the folders that cannot be written are ones
// that are not there.
TEST_F(SavesFolderTest, TheStartSaysWhetherTheSavesCanBeKept) {
  struct Case {
    const char* name;
    bool installed;
    std::string program, user;
    bool kept;
    std::string why;
  };
  const Case cases[] = {
      {"installed, with a user folder", true, bin, root + "user/", true, ""},
      {"installed, no user folder", true, bin, "", false,
       "no folder for saved games can be made in $XDG_DATA_HOME or $HOME"},
      {"a copy in its own folder", false, bin, "", true, ""},
      {"a copy whose folder cannot be written, no user folder", false, root + "gone/", "", false,
       "no folder for saved games can be made in $XDG_DATA_HOME or $HOME"},
      {"a user folder that cannot be written", true, bin, root + "gone/", false, root + "gone/ cannot be written"},
  };
  fs::create_directories(root + "user");  // as the real backend makes it
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(bin + "../share");
    if (c.installed) Install();
    SetProgramFolder(c.program);
    SetUserDataFolder(c.user);
    std::string why;
    EXPECT_EQ(SavedFilesCanBeKept(why), c.kept);
    EXPECT_EQ(why, c.why);
  }
}

void PrintPanelsSeen() {
  for (const SeenPanel& panel : PanelsSeen())
    std::fprintf(stderr, "panel %s: %s\n", panel.title.c_str(), panel.text.c_str());
}

TEST_F(SavesFolderTest, AGameThatCannotBeKeptIsRefusedAtTheStart) {
  Install();
  SetUserDataFolder("");
  QueueKey(kKeyEnter);  // closes the notice
  EXPECT_EXIT(
      {
        std::atexit(PrintPanelsSeen);
        StartProgram();
      },
      ::testing::ExitedWithCode(1),
      "gloamdeck: the game cannot be saved: no folder for saved games can be made in \\$XDG_DATA_HOME or \\$HOME\n"
      "panel Cannot save: The game cannot be saved: no folder for saved games can be made in \\$XDG_DATA_HOME or "
      "\\$HOME\\. Nothing played could be kept\\.\n");
  EXPECT_FALSE(fs::exists(bin + "Data"));
}

}  // namespace
