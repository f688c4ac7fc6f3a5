// Files on disk and the headless backend's scripted world.
#include "platform/platform.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/headless/headless.h"
#include "platform/utf8.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

// Checks file commits, recovery and folder holds against a real scratch folder, then the keys,
// mouse, clock and frames that the headless backend keeps in memory. FilesTest gives each test an
// empty folder of its own, so a count of its entries shows whether a temporary or a marker was
// left behind. Commit and Read carry expectations themselves; states that a commit would not leave
// are set up with WriteBytes and the filesystem library instead. HeadlessTest resets the backend
// before each test, since queued input, clock and frame count are shared by the whole process.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running side by side out of each other's folder; the
    // remove_all below clears what a stopped run with the same id may have left.
    folder = fs::path(testing::TempDir()) / ("gloamdeck_files_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  std::string In(const std::string& name) const { return (folder / name).string(); }
  // Counts direct entries of whatever kind, links and folders included, and does not descend into
  // subfolders.
  size_t EntriesInFolder() const {
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
  }
  fs::path folder;
};

// Typed text is read as UTF-8: a character is taken only in its one
// well-formed spelling, and what is not one is no character.
TEST(Utf8Test, OnlyWellFormedCharactersAreRead) {
  struct Case {
    const char* text;
    int32_t code;  // CodePointOf, -1 for none
  };
  const Case cases[] = {
      {"e", 'e'},
      {"\xc3\xab", 0xEB},
      {"\xc3\xbf", 0xFF},
      {"\xc4\x80", 0x100},
      {"\xe2\x82\xac", 0x20AC},
      {"\xf0\x9f\x90\x89", 0x1F409},
      {"\xf4\x8f\xbf\xbf", 0x10FFFF},
      {"", -1},
      {"ab", -1},                // two characters
      {"\xc3", -1},              // cut short
      {"\xab", -1},              // a continuation alone
      {"\xc1\xab", -1},          // an overlong e with diaeresis
      {"\xe0\x83\xab", -1},      // overlong in three bytes
      {"\xed\xa0\x80", -1},      // a surrogate
      {"\xf4\x90\x80\x80", -1},  // past the last code point
      {"\xc3\x28", -1},          // a lead byte without its continuation
  };
  for (const Case& c : cases) EXPECT_EQ(CodePointOf(c.text), c.code) << c.text;
  EXPECT_EQ(SplitUtf8("Z\xc3\xab\xab\xe2\x82\xac\xc3"), (std::vector<std::string>{"Z", "\xc3\xab", "\xe2\x82\xac"}));
}

TEST(PathTest, JoinPathAddsOneSeparator) {
  EXPECT_EQ(PathSeparator(), '/');
  EXPECT_EQ(JoinPath("a/", "b"), "a/b");
  EXPECT_EQ(JoinPath("a", "b"), "a/b");
  EXPECT_EQ(JoinPath("/opt/game/", "gfx"), "/opt/game/gfx");
  // An empty folder must give the bare name: adding the separator here would turn "b" into "/b", a
  // path from the root.
  EXPECT_EQ(JoinPath("", "b"), "b");
}

namespace {

using Bytes = std::vector<uint8_t>;

// Also ties the message to the result: why starts empty and must still be empty exactly when the
// commit succeeded, so a silent failure fails the test too.
bool Commit(const fs::path& folder, const std::vector<FileWrite>& files) {
  std::string why;
  const bool done = CommitFiles(folder.string(), files, why);
  EXPECT_EQ(why.empty(), done) << why;
  return done;
}

Bytes Read(const std::string& path, size_t size) {
  // Starts with two stray bytes, so a read that appended to the buffer instead of replacing it
  // would show in the caller's comparison.
  Bytes back = {9, 9};
  EXPECT_TRUE(ReadFileOfSize(path, size, back)) << path;
  return back;
}

}  // namespace

TEST_F(FilesTest, FileExistsOnlyForRegularFiles) {
  ASSERT_TRUE(Commit(folder, {{"f.dat", {1, 2, 3}}}));
  EXPECT_TRUE(FileExists(In("f.dat")));
  EXPECT_FALSE(FileExists(In("missing.dat")));
  // The folder is there on disk, yet it must not count as a file.
  EXPECT_FALSE(FileExists(folder.string()));
}

TEST_F(FilesTest, MakeFolderIsTrueWhenTheFolderIsThereAfterwards) {
  EXPECT_TRUE(MakeFolder(In("Data")));
  EXPECT_TRUE(fs::is_directory(In("Data")));
  EXPECT_TRUE(MakeFolder(In("Data")));  // already there
  // Just the last level of a path is made: missing parents are a failure, not something to fill
  // in.
  EXPECT_FALSE(MakeFolder(In("no/such/parent")));
  ASSERT_TRUE(Commit(folder, {{"plain", {0}}}));
  EXPECT_FALSE(MakeFolder(In("plain")));  // a file of that name is no folder
}

TEST_F(FilesTest, ReadFileOfSizeReadsOnlyAFileOfThatSize) {
  Bytes data(10000);
  // Wraps modulo 256: index 37 gives 259, stored as 3. As 7 is odd, all 256 values come up before
  // the pattern repeats, so a lost or shifted byte changes the content.
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 7);
  ASSERT_TRUE(Commit(folder, {{"big.dat", data}}));
  EXPECT_EQ(Read(In("big.dat"), 10000), data);
  // One byte too few, one too many and none: each must be refused with the caller's buffer left as
  // it was, which the two 9s show.
  for (size_t size : {size_t{9999}, size_t{10001}, size_t{0}}) {
    Bytes back = {9, 9};
    EXPECT_FALSE(ReadFileOfSize(In("big.dat"), size, back)) << size;
    EXPECT_EQ(back, (Bytes{9, 9})) << size;
  }
  Bytes back;
  EXPECT_FALSE(ReadFileOfSize(In("missing.dat"), 1, back));
  // Size 0 must not let a folder pass for an empty file.
  EXPECT_FALSE(ReadFileOfSize(folder.string(), 0, back));
}

TEST_F(FilesTest, CommitReplacesTheOldFilesWhole) {
  ASSERT_TRUE(Commit(folder, {{"a.dat", Bytes(100, 0xAA)}, {"b.dat", Bytes(50, 0xBB)}}));
  ASSERT_TRUE(Commit(folder, {{"a.dat", {1, 2, 3}}, {"b.dat", {4}}}));
  EXPECT_EQ(Read(In("a.dat"), 3), (Bytes{1, 2, 3}));  // no tail of the longer old file
  EXPECT_EQ(Read(In("b.dat"), 1), (Bytes{4}));
  EXPECT_EQ(EntriesInFolder(), 2u);  // no temporary and no marker left behind
}

TEST_F(FilesTest, FailedCommitLeavesEveryOldFileIntactAndNothingElse) {
  ASSERT_TRUE(Commit(folder, {{"a.dat", {7, 7, 7}}, {"b.dat", {8}}}));
  // Make the disk "full" for this process: writes past 1 KB fail, so the
  // second file cannot be written after the first was.
  rlimit old;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit small = old;
  // Lowers the soft limit alone. The hard limit stays, so the old value can be put back without
  // special rights.
  small.rlim_cur = 1024;
  // A write past the limit raises SIGXFSZ, which by default kills the process. Ignored, it lets
  // the write fail with an error that CommitFiles can report.
  auto oldSignal = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string why;
  bool written = CommitFiles(folder.string(), {{"a.dat", {1}}, {"b.dat", Bytes(64 * 1024, 1)}}, why);
  // Limit and signal go back before the expectations, so a failing one cannot leave the rest of
  // the program under a 1 KB limit.
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, oldSignal);

  EXPECT_FALSE(written);
  // The single byte for a.dat fits under the limit and the 64 KB for b.dat does not, so the
  // message must name the second temporary.
  EXPECT_NE(why.find("b.dat.new"), std::string::npos) << why;
  EXPECT_EQ(Read(In("a.dat"), 3), (Bytes{7, 7, 7}));
  EXPECT_EQ(Read(In("b.dat"), 1), (Bytes{8}));
  EXPECT_EQ(EntriesInFolder(), 2u);
}

TEST_F(FilesTest, CommitIntoAMissingFolderFails) {
  std::string why;
  EXPECT_FALSE(CommitFiles(In("nowhere"), {{"save.dat", {1}}}, why));
  EXPECT_FALSE(why.empty());
  // A commit must not create its folder as a side effect.
  EXPECT_FALSE(fs::exists(In("nowhere")));
}

// What a save stopped part-way leaves, and what the next start makes of it.
TEST_F(FilesTest, RecoveryFinishesAMarkedCommitAndClearsEverythingElse) {
  struct Case {
    const char* name;
    std::string marker;  // empty: none
    Bytes a, b;          // a.dat and b.dat afterwards
  };
  const Case cases[] = {
      {"no marker: the temporaries are dropped", "", {1}, {2}},
      {"a whole marker: the renames are finished", "a.dat\nb.dat\nend\n", {3}, {4}},
      {"a marker cut short: dropped", "a.dat\nb.d", {1}, {2}},
      {"a marker without its end: dropped", "a.dat\nb.dat\n", {1}, {2}},
      {"a marker naming another file: dropped", "a.dat\n../x\nend\n", {1}, {2}},
  };
  for (const Case& c : cases) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Plain writes, apart from the code under test.
    WriteBytes(In("a.dat"), {1});
    // Old files hold 1 and 2 and temporaries 3 and 4, so the byte read afterwards tells which of
    // the two ended up under the name.
    WriteBytes(In("b.dat"), {2});
    WriteBytes(In("a.dat.new"), {3});
    WriteBytes(In("b.dat.new"), {4});
    // The marker takes its name from the first file of the list given to RecoverFiles, here a.dat.
    if (!c.marker.empty()) WriteBytes(In("a.dat.commit"), Bytes(c.marker.begin(), c.marker.end()));
    // The player's own copies, named like the files but not ours.
    const char* const players[] = {"a.dat.backup", "b.dat.before", "a.dat.2026v1", "a.dat.new.old", "notes.txt"};
    for (const char* name : players) WriteBytes(In(name), {5});
    RecoverFiles(folder.string(), {"a.dat", "b.dat"});
    EXPECT_EQ(Read(In("a.dat"), 1), c.a) << c.name;
    EXPECT_EQ(Read(In("b.dat"), 1), c.b) << c.name;
    for (const char* name : players) EXPECT_EQ(ReadBytes(In(name)), Bytes{5}) << c.name << ": " << name;
    // 2 + 5 = 7 entries: the two saved files and the player's five. Both temporaries and the
    // marker must be gone, whichever way the case went.
    EXPECT_EQ(EntriesInFolder(), 2u + std::size(players)) << c.name;
  }
}

namespace {

// Something planted at a name the save writes, pointing out of its folder.
enum class Planted { SymbolicLink, HardLink, DanglingLink, EmptyFolder, FullFolder };

// The name at must still be free, and a hard link needs a target that exists. The dangling link
// points to a name beside the target, so a write through it would create a file there that the
// test can look for.
void Plant(Planted what, const fs::path& at, const fs::path& target) {
  switch (what) {
    case Planted::SymbolicLink: fs::create_symlink(target, at); break;
    case Planted::HardLink: fs::create_hard_link(target, at); break;
    case Planted::DanglingLink: fs::create_symlink(target.string() + ".missing", at); break;
    case Planted::EmptyFolder: fs::create_directory(at); break;
    case Planted::FullFolder:
      fs::create_directory(at);
      WriteBytes(at / "inside", {1});
      break;
  }
}

}  // namespace

// A link planted at a temporary's or the marker's name is removed, never
// written through: what it points to stays as it was, and the saved files
// are plain files of their own. A folder there goes when empty; a full one
// makes the save fail, naming it.
TEST_F(FilesTest, WhatStandsAtASavesOwnNamesIsRemovedNeverFollowed) {
  const Planted kinds[] = {Planted::SymbolicLink, Planted::HardLink, Planted::DanglingLink, Planted::EmptyFolder,
                           Planted::FullFolder};
  const fs::path data = folder / "Data";
  const fs::path outside = folder / "outside";
  const fs::path victim = outside / "player.txt";
  for (const char* name : {"a.dat.new", "b.dat.new", "a.dat.commit"}) {
    for (Planted kind : kinds) {
      // At start (the recovery), then after it (the save).
      for (bool atStart : {true, false}) {
        const std::string what = std::string(name) + " kind " + std::to_string(static_cast<int>(kind)) +
                                 (atStart ? " at start" : " after the start");
        fs::remove_all(data);
        fs::remove_all(outside);
        fs::create_directories(data);
        fs::create_directories(outside);
        WriteBytes(victim, {7, 7});
        WriteBytes(data / "a.dat", {1});
        WriteBytes(data / "b.dat", {2});
        if (!atStart) RecoverFiles(data.string(), {"a.dat", "b.dat"});
        Plant(kind, data / name, victim);
        if (atStart) {
          // A whole marker beside a planted temporary: only a plain file is
          // renamed into place.
          const std::string marker = "a.dat\nb.dat\nend\n";
          if (name != std::string("a.dat.commit"))
            WriteBytes(data / "a.dat.commit", Bytes(marker.begin(), marker.end()));
          RecoverFiles(data.string(), {"a.dat", "b.dat"});
          EXPECT_EQ(fs::exists(fs::symlink_status(data / name)), kind == Planted::FullFolder) << what;
          EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / "a.dat"))) << what;
          EXPECT_EQ(ReadBytes(data / "a.dat"), Bytes{1}) << what;
          EXPECT_EQ(ReadBytes(data / "b.dat"), Bytes{2}) << what;
        }
        std::string why;
        const bool saved = CommitFiles(data.string(), {{"a.dat", {5}}, {"b.dat", {6}}}, why);
        EXPECT_EQ(ReadBytes(victim), (Bytes{7, 7})) << what;
        EXPECT_FALSE(fs::exists(victim.string() + ".missing")) << what;
        EXPECT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator()), 1) << what;
        if (kind == Planted::FullFolder) {
          EXPECT_FALSE(saved) << what;
          EXPECT_NE(why.find((data / name).string()), std::string::npos) << what << ": " << why;
          EXPECT_EQ(ReadBytes(data / "a.dat"), Bytes{1}) << what;
          EXPECT_EQ(ReadBytes(data / "b.dat"), Bytes{2}) << what;
          continue;
        }
        EXPECT_TRUE(saved) << what << ": " << why;
        for (const auto& [file, bytes] : {std::pair{"a.dat", Bytes{5}}, std::pair{"b.dat", Bytes{6}}}) {
          EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / file))) << what << ": " << file;
          EXPECT_EQ(fs::hard_link_count(data / file), 1u) << what << ": " << file;
          EXPECT_EQ(ReadBytes(data / file), bytes) << what << ": " << file;
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(data), fs::directory_iterator()), 2) << what;
      }
    }
  }
}

// A saved file that is a link is read through it, and the next save puts a
// plain file in its place, leaving what it pointed to as it was.
TEST_F(FilesTest, ASavedFileThatIsALinkIsReadThenReplaced) {
  for (Planted kind : {Planted::SymbolicLink, Planted::HardLink}) {
    fs::remove_all(folder);
    fs::create_directories(folder / "Data");
    WriteBytes(In("elsewhere.dat"), {3, 4});
    Plant(kind, folder / "Data" / "a.dat", In("elsewhere.dat"));
    EXPECT_EQ(Read(In("Data/a.dat"), 2), (Bytes{3, 4}));
    // Writing into the existing name would change elsewhere.dat through either kind of link, so a
    // new file has to take over the name.
    ASSERT_TRUE(Commit(folder / "Data", {{"a.dat", {8}}}));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(In("Data/a.dat"))));
    EXPECT_EQ(Read(In("Data/a.dat"), 1), Bytes{8});
    EXPECT_EQ(ReadBytes(In("elsewhere.dat")), (Bytes{3, 4}));
  }
}

TEST_F(FilesTest, AFolderHeldElsewhereCannotBeHeldByAnyPath) {
  std::string why;
  // Nothing to hold is no hold at all: said, not taken for one.
  EXPECT_EQ(HoldFolder(In("missing"), why), Hold::Failed);
  EXPECT_NE(why.find("missing"), std::string::npos) << why;
  WriteBytes(In("plain"), {1});
  EXPECT_EQ(HoldFolder(In("plain"), why), Hold::Failed);
  // Another holder: an open of its own, as another process makes.
  fs::create_directory(In("Data"));
  fs::create_directory_symlink(In("Data"), In("Linked"));
  const int other = ::open(In("Data").c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(other, 0);
  // flock belongs to the open, not to the process, so this descriptor conflicts with a hold taken
  // through another open even here. LOCK_NB makes a refusal return at once instead of waiting.
  ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
  EXPECT_EQ(HoldFolder(In("Data"), why), Hold::HeldByAnother);
  EXPECT_EQ(HoldFolder(In("Linked"), why), Hold::HeldByAnother) << "the same folder by a link";
  ::close(other);
  // Closing the only descriptor of that open released its lock, so the hold now succeeds.
  EXPECT_EQ(HoldFolder(In("Linked"), why), Hold::Taken);
  EXPECT_EQ(HoldFolder(In("Linked"), why), Hold::Taken);  // already held by this process
}

// The headless backend ---------------------------------------------------------

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override { HeadlessReset(); }
};

TEST_F(HeadlessTest, KeysComeOutInOrderThenEmpty) {
  QueueKey("a");
  QueueKey(kKeyUp);
  QueueKey(kKeyClose);
  EXPECT_EQ(QueuedKeysLeft(), 3);
  EXPECT_EQ(ReadKey(), "a");
  // A special key reads as two bytes, 0xFF and a letter. H and k are not hex digits, so the escape
  // ends after ff.
  EXPECT_EQ(ReadKey(), "\xffH");
  EXPECT_EQ(ReadKey(), "\xffk");
  EXPECT_EQ(ReadKey(), "");
  EXPECT_EQ(QueuedKeysLeft(), 0);
}

TEST_F(HeadlessTest, MouseRestsInsideTheWindowAndHoldsItsLastState) {
  MouseState resting = ReadMouse();
  EXPECT_EQ(resting.x, 404);
  EXPECT_EQ(resting.y, 4);
  EXPECT_EQ(resting.buttons, 0u);
  EXPECT_TRUE(resting.ok);

  QueueMouse(50, 60, 0);
  QueueClick(70, 80);
  EXPECT_EQ(QueuedMiceLeft(), 3);
  // A click queues two states, press then release, which with the move makes three. The last two
  // rows are read from an empty queue and repeat the release.
  const int expected[][3] = {{50, 60, 0}, {70, 80, 1}, {70, 80, 0}, {70, 80, 0}, {70, 80, 0}};
  for (const auto& e : expected) {
    MouseState m = ReadMouse();
    EXPECT_EQ(m.x, e[0]);
    EXPECT_EQ(m.y, e[1]);
    EXPECT_EQ(m.buttons, static_cast<uint32_t>(e[2]));
  }
  EXPECT_EQ(QueuedMiceLeft(), 0);
}

TEST_F(HeadlessTest, WaitingMovesTheVirtualClockToTheDeadlineOrTheNextTimedKey) {
  struct Case {
    const char* what;
    std::vector<std::pair<uint64_t, std::string>> keys;  // (time, key); time 0: at once
    uint64_t deadline;
    uint64_t wakesAt;
  };
  const Case cases[] = {
      {"nothing queued", {}, 15000, 15000},
      {"a key already waiting does not end the wait", {{0, "a"}}, 900, 900},
      {"a key pressed before the deadline ends it", {{400, "a"}}, 1000, 400},
      {"a key pressed after the deadline does not", {{1200, "a"}}, 1000, 1000},
      {"no deadline: the next key", {{700, "a"}}, kNoDeadline, 700},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessReset();
    AdvanceClockMs(100);
    // Key times are absolute, not counted from now: with the clock at 100, a key at 400 and a
    // deadline of 1000, the wait ends at 400, not 500.
    for (const auto& [at, key] : c.keys) at == 0 ? QueueKey(key) : QueueKeyAt(at, key);
    WaitForEvent(c.deadline);
    EXPECT_EQ(ClockMs(), c.wakesAt);
  }
  HeadlessReset();
  AdvanceClockMs(500);
  WaitForEvent(200);  // a deadline already passed
  // The clock must not run back to 200.
  EXPECT_EQ(VirtualMs(), 500u);
  EXPECT_DOUBLE_EQ(ClockSeconds(), 0.5);
}

TEST_F(HeadlessTest, ATimedKeyWaitsUntilItsTimeAndHoldsBackTheKeysBehindIt) {
  QueueKeyAt(300, "a");
  QueueKey("b");
  // "b" has no time of its own but stands behind "a", so nothing can be read before 300.
  EXPECT_FALSE(InputWaiting());
  EXPECT_EQ(ReadKey(), "");
  AdvanceClockMs(300);
  EXPECT_TRUE(InputWaiting());
  EXPECT_EQ(ReadKey(), "a");
  EXPECT_EQ(ReadKey(), "b");
  EXPECT_FALSE(InputWaiting());
  QueueMouse(1, 1, 0);
  EXPECT_TRUE(InputWaiting()) << "a queued mouse state waits too";
}

TEST_F(HeadlessTest, ACloseRequestIsSeenBehindOtherKeysWithoutTakingThem) {
  QueueKey("a");
  QueueKeyAt(500, kKeyClose);
  EXPECT_FALSE(CloseRequested()) << "not made yet";
  AdvanceClockMs(500);
  EXPECT_TRUE(CloseRequested());
  // Seeing the request takes nothing from the queue: "a" and the close key are both still to be
  // read.
  EXPECT_EQ(QueuedKeysLeft(), 2);
  EXPECT_EQ(ReadKey(), "a");
  EXPECT_EQ(ReadKey(), kKeyClose);
  EXPECT_TRUE(CloseRequested()) << "once read it stays made";
}

TEST_F(HeadlessTest, AForgottenCloseRequestLeavesOnlyTheNextOneToBeSeen) {
  QueueKey(kKeyClose);
  QueueKey("a");
  QueueKey(kKeyClose);
  QueueKeyAt(500, kKeyClose);
  EXPECT_EQ(ReadKey(), kKeyClose);
  // At time 0 this answers the request just read and the untimed one behind "a", so the read after
  // "a" comes back empty. The one timed for 500 is not made yet and survives.
  ForgetCloseRequest();
  EXPECT_FALSE(CloseRequested()) << "the requests made so far are answered";
  EXPECT_EQ(ReadKey(), "a");
  EXPECT_EQ(ReadKey(), "");
  AdvanceClockMs(500);
  EXPECT_TRUE(CloseRequested()) << "a request made afterwards is a new one";
  EXPECT_EQ(ReadKey(), kKeyClose);
}

TEST_F(HeadlessTest, AWaitThatNoScriptedInputCanEndStopsTheProgram) {
  // The wait runs in a child process whose error output is matched against the text, so the test
  // program itself goes on.
  EXPECT_DEATH(WaitForEvent(kNoDeadline), "no scripted input");
}

TEST_F(HeadlessTest, PresentKeepsACopyOfTheFrame) {
  EXPECT_EQ(PresentCount(), 0);
  FillRect(0, 0, 9, 9, 0xFF00FF00);
  PresentCanvas();
  FillRect(0, 0, 9, 9, 0xFFFF0000);  // drawn after the present
  EXPECT_EQ(PresentCount(), 1);
  ASSERT_EQ(PresentedFrame().width, kScreenWidth);
  // Frame and canvas differ at the same pixel, which they could not if the backend kept a
  // reference to the canvas.
  EXPECT_EQ(PresentedFrame().pixels[0], 0xFF00FF00u);
  EXPECT_EQ(GetPixel(0, 0), 0xFFFF0000u);
  // Without capture a present is only counted; the kept frame stays the last one captured.
  CaptureFrames(false);
  PresentCanvas();
  EXPECT_EQ(PresentCount(), 2);
  EXPECT_EQ(PresentedFrame().pixels[0], 0xFF00FF00u);
}

TEST_F(HeadlessTest, ResetForgetsEverything) {
  QueueKey("x");
  QueueMouse(1, 2, 1);
  // One state is read and another stays queued, so the reset has both a last position and a
  // waiting one to forget; afterwards x is 404 again, neither 1 nor 3.
  ReadMouse();
  QueueMouse(3, 4, 0);
  // Static, so the lambda can count without capturing anything.
  static int hooked = 0;
  SetPresentHook([](const Image&) { ++hooked; });
  WaitForEvent(99);
  SetClip(0, 0, 5, 5);
  FillScreen(0xFFFFFFFF);
  PresentCanvas();
  EXPECT_EQ(hooked, 1) << "the hook sees every present";
  OpenWindow("Gloamdeck 1.2");
  SetProgramFolder("/somewhere/");
  SetUserDataFolder("/home/someone/");
  SetWindowScale(3);

  HeadlessReset();
  EXPECT_EQ(QueuedKeysLeft(), 0);
  EXPECT_EQ(QueuedMiceLeft(), 0);
  EXPECT_EQ(ReadMouse().x, 404);
  EXPECT_EQ(ClockMs(), 0u);
  EXPECT_EQ(PresentCount(), 0);
  PresentCanvas();
  EXPECT_EQ(hooked, 1) << "the hook is gone";
  EXPECT_EQ(PresentCount(), 1);
  EXPECT_EQ(WindowTitle(), "");
  EXPECT_EQ(ProgramFolder(), "./");
  EXPECT_EQ(UserDataFolder(), "");
  EXPECT_EQ(ChosenWindowScale(), 0);
  EXPECT_EQ(GetPixel(0, 0), 0u);
  FillScreen(0xFF0000FF);  // the clip is gone too
  // The far corner lies outside the 5 x 5 clip set above, so it takes the colour only if the reset
  // lifted that clip.
  EXPECT_EQ(GetPixel(kScreenWidth - 1, kScreenHeight - 1), 0xFF0000FFu);
}

TEST_F(HeadlessTest, WindowTitleFollowsOpenAndSet) {
  EXPECT_TRUE(OpenWindow("Gloamdeck 1.2"));
  EXPECT_EQ(WindowTitle(), "Gloamdeck 1.2");
  SetWindowTitle("Help");
  EXPECT_EQ(WindowTitle(), "Help");
}

TEST(HeadlessDeathTest, ExitProcessEndsWithTheCode) {
  // ExitProcess ends the process that calls it, so each call runs in a child. Two different codes
  // show that the argument is passed on.
  EXPECT_EXIT(ExitProcess(3), testing::ExitedWithCode(3), "");
  EXPECT_EXIT(ExitProcess(0), testing::ExitedWithCode(0), "");
}

}  // namespace
