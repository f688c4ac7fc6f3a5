/*
 * Shared ground for the tests: it puts the program back to a known state, feeds it rolls and keys,
 * and reads back what it drew or wrote. ResetProgramState installs a hook that looks at presented
 * frames and records the panels it finds. The fixture calls it before each test, with strict rolls
 * on, and checks the roll queue afterwards. Scratch folders are remembered in a global object that
 * deletes them when the program ends.
 */
#include "test_support.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "pixel_probe.h"
#include "platform/canvas.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "play/main_loop.h"
#include "rules/game_state.h"
#include "rules/random.h"
#include "view/screen.h"

namespace {

std::vector<SeenPanel> panelsSeen;
// Whether the last frame looked at had a panel. A panel that stays up over several frames is
// recorded once; a second one counts only after a frame without any.
bool panelShowing = false;

// A panel shows when its frame's corners are there and its title reads as
// text; then its lines are read down to the first empty one. The frame is
// the canvas, which the probes read.
void WatchForPanel(const Image& /*frame*/) {
  bool framed = GetPixel(kPanelLeft, kPanelTop) == kSlate && GetPixel(kPanelRight, kPanelTop) == kSlate &&
                GetPixel(kPanelLeft + 1, kPanelTop + 1) == kBlack;
  constexpr int kCells = (kPanelRight - kPanelTextX) / 8;
  std::string title = framed ? ReadText(kPanelTextX, kPanelTitleY, kCells, kYellow, kBlack) : "";
  bool showing = !title.empty() && title.find(kUnreadable) == std::string::npos;
  if (showing && !panelShowing) {
    SeenPanel seen{title, ""};
    for (int y = kPanelFirstLineY;; y += kPanelLineStep) {
      std::string line = ReadText(kPanelTextX, y, kCells, kForeground, kBlack);
      if (line.empty() || line.find(kUnreadable) != std::string::npos) break;
      // Lines are joined with one space, so a sentence wrapped over two lines can be compared
      // whole.
      seen.text += (seen.text.empty() ? "" : " ") + line;
    }
    panelsSeen.push_back(seen);
  }
  panelShowing = showing;
}

}  // namespace

// Refers to the live list, which the next ResetProgramState empties; copy it to keep it longer.
const std::vector<SeenPanel>& PanelsSeen() { return panelsSeen; }

void ResetProgramState() {
  // Static, so the tiles are loaded once per process and kept across resets.
  static bool tilesLoaded = false;
  HeadlessReset();
  panelsSeen.clear();
  panelShowing = false;
  SetPresentHook(WatchForPanel);
  ClearRolls();
  ResetRunState();
  ClearClip();
  if (!tilesLoaded) {
    LoadTiles();
    tilesLoaded = true;
  }
}

// Each pair is the size of the roll and its answer: {100, 97} answers a roll of 1 to 100 with 97.
// Pairs join whatever is already queued.
void QueueRolls(const Rolls& rolls) {
  for (const auto& [n, result] : rolls) QueueRoll(n, result);
}

void GameTest::SetUp() {
  ResetProgramState();
  SetStrictRolls(true);
}

void GameTest::TearDown() {
  EXPECT_EQ(RollError(), "") << "a roll was asked that the test did not queue";
  EXPECT_EQ(QueuedRollsLeft(), 0) << "queued rolls were left unused";
  ClearRolls();
}

// A fresh start for the next case within one test. It drops rolls still queued without complaint,
// so call ExpectAllRollsUsed first where they matter.
void GameTest::StartCase() {
  ResetProgramState();
  SetStrictRolls(true);
}

void GameTest::ExpectAllRollsUsed() {
  EXPECT_EQ(RollError(), "");
  EXPECT_EQ(QueuedRollsLeft(), 0);
}

// Call it after SetUp or StartCase, as both turn strict rolls on again. The fixed seed keeps the
// run repeatable.
void GameTest::AllowFreeRolls(uint64_t seed) {
  SetStrictRolls(false);
  SeedRandom(seed);
}

// Writes the squares directly instead of drawing them, so it uses up no rolls.
void FillColumns(int32_t location, int32_t kind, int32_t drawnCount) {
  for (int c = 0; c < kBoardColumns; ++c) {
    Column& column = game.columns[c];
    column.location = location;
    column.drawnCount = drawnCount;
    column.columnFlags = 0;
    for (int r = 0; r < kBoardRows; ++r) column.squares[r] = kind;
  }
}

void ExpectEveryClosingKeyCloses(void (*run)()) {
  for (const std::string& key : {kKeyEsc, kKeyClose, std::string("Q"), std::string("q"), kKeyEnter, std::string(" ")}) {
    SCOPED_TRACE(key);
    QueueKey("z");  // ignored
    QueueKey(key);
    run();
    // Had "z" closed the screen, the closing key would still be queued and this would read 1. The
    // queue must be empty beforehand.
    EXPECT_EQ(QueuedKeysLeft(), 0);
  }
}

uint32_t Pixel(int x, int y) { return GetPixel(x, y); }

// Reads the presented frame, while Pixel reads the canvas, which may have been drawn on since.
// Outside the frame it gives 0.
uint32_t ShownPixel(int x, int y) {
  const Image& frame = PresentedFrame();
  if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) return 0;
  return frame.pixels[static_cast<size_t>(y) * frame.width + x];
}

// A file that cannot be opened gives an empty vector, the same as an empty file.
std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  // Truncating matters when the new bytes are fewer: no tail of the old file remains. The folder
  // must already exist.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

namespace {

// Scratch folders go when the test program ends, but only from the process
// that made them: a death test's child ends too and must leave them alone.
struct ScratchFolders {
  pid_t owner = ::getpid();
  std::vector<std::filesystem::path> made;
  ~ScratchFolders() {
    if (::getpid() != owner) return;
    // The overload with an error code does not throw for file system errors; an exception leaving
    // a destructor would end the program.
    std::error_code ignored;
    for (const auto& folder : made) std::filesystem::remove_all(folder, ignored);
  }
};

ScratchFolders scratchFolders;

}  // namespace

std::string MakeTempProgramFolder(const std::string& name) {
  namespace fs = std::filesystem;
  // The process id keeps test programs running at the same time apart. Asking for the same name
  // again in one process empties that folder.
  fs::path folder = fs::temp_directory_path() / ("gloamdeck_test_" + name + "_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  scratchFolders.made.push_back(folder);
  // Callers append names such as "Data/DGDS.dat" directly, so the slash has to be there.
  std::string path = folder.string() + "/";
  SetProgramFolder(path);
  return path;
}
