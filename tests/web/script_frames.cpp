// script_frames SCRIPT GFX OUT: plays the browser test's script headless,
// as the page plays it, from a first start with no saved files, and writes
// the frame each input leaves (408x488, red, green, blue and alpha bytes)
// to OUT/N.rgba, N = 0 for the title picture before the first input, and
// the moves made and the window's title by the end of each step to
// OUT/moves.txt and OUT/titles.txt. Then it starts
// again on the files the game saved, as a reload of the page does, and
// writes the play screen it comes back to, after a key, to OUT/reload.rgba.
//
// Inputs come one virtual second apart, so every frame presented between
// two inputs belongs to the first. The page's clock reads kPageClockMs at
// the start (the browser test sets it), so both seed the same game.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "build_info.h"
#include "platform/canvas.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "platform/web/page_keys.h"
#include "play/main_loop.h"
#include "play/presentation.h"
#include "rules/game_state.h"
#include "rules/prefs.h"
#include "rules/random.h"
#include "screens/select_game.h"
#include "ui/messages.h"
#include "view/screen.h"

namespace {

constexpr uint64_t kPageClockMs = 23000;
constexpr uint64_t kStepMs = 1000;

// The last frame presented in each step, the moves made and the title then.
std::vector<Image> frames;
std::vector<int> moves;
std::vector<std::string> titles;

void KeepFrame(const Image& frame) {
  const size_t step = VirtualMs() / kStepMs;
  if (frames.size() <= step) {
    frames.resize(step + 1);
    moves.resize(step + 1, -1);
    titles.resize(step + 1);
  }
  frames[step] = frame;
  moves[step] = game.moveCount;
  titles[step] = WindowTitle();
}

// The game's key text for a key as the page names it.
std::string KeyText(const std::string& name) {
  const std::string named = KeyOfPageName(name);
  return named.empty() ? name : named;
}

// Queues the script's inputs, the k-th at k virtual seconds; returns how many.
int QueueScript(const std::string& path) {
  std::ifstream script(path);
  std::string line;
  int steps = 0;
  while (std::getline(script, line)) {
    std::istringstream words(line);
    std::string kind;
    if (!(words >> kind) || kind[0] == '#') continue;
    const uint64_t at = kStepMs * ++steps;
    if (kind == "key") {
      std::string name;
      words >> name;
      QueueKeyAt(at, KeyText(name));
    } else if (kind == "click") {
      // As the page gets it: the pointer comes, the button goes down and up.
      int x = 0, y = 0;
      words >> x >> y;
      QueueMouseAt(at, x, y, 0);
      QueueMouseAt(at, x, y, kLeftButton);
      QueueMouseAt(at, x, y, 0);
    } else if (kind == "tap") {
      // A finger goes down and up, with no pointer coming first.
      int x = 0, y = 0;
      words >> x >> y;
      QueueMouseAt(at, x, y, kLeftButton);
      QueueMouseAt(at, x, y, 0);
    } else {
      std::fprintf(stderr, "script_frames: %s: no such input: %s\n", path.c_str(), line.c_str());
      std::exit(2);
    }
  }
  // The page is left at the end; here the close request ends the loop.
  QueueKeyAt(kStepMs * (steps + 1), kKeyClose);
  return steps;
}

// The start as the page makes it, with the page's seed, then play until
// the close request queued last.
void PlayFromTheStart(const std::filesystem::path& folder) {
  SetProgramFolder(folder.string() + "/");
  SetSavesAsPlayGoes(true);
  SetPresentHook(KeepFrame);
  SeedRandom(kPageClockMs * 1000000);
  OpenWindow("Gloamdeck " GLOAMDECK_VERSION);
  ShowTitlePicture();
  if (!LoadTiles().empty()) std::exit(1);
  WaitForContinue("");
  SettleLoadedFiles(LoadSavedFiles());
  if (prefs.currentScreen == Screen::SelectGame && RunSelectGameScreen() == SelectGameChoice::Exit) ExitGame();
  EnterPlayScreen();
  RunMainLoop();
  SetPresentHook(nullptr);
}

void WriteFrame(const Image& frame, const std::filesystem::path& path) {
  std::vector<uint8_t> rgba;
  rgba.reserve(frame.pixels.size() * 4);
  for (uint32_t p : frame.pixels) rgba.insert(rgba.end(), {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), 0xFF});
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(rgba.data()), static_cast<std::streamsize>(rgba.size()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: script_frames SCRIPT GFX OUT\n");
    return 2;
  }
  const std::filesystem::path out = argv[3];
  // A first start: a program folder with the pictures and no saved files.
  const std::filesystem::path folder = out / "program";
  std::filesystem::remove_all(out);
  std::filesystem::create_directories(folder);
  std::filesystem::create_directory_symlink(std::filesystem::absolute(argv[2]), folder / "gfx");

  HeadlessReset();
  ResetRunState();
  const int steps = QueueScript(argv[1]);
  PlayFromTheStart(folder);
  frames.resize(steps + 1);
  moves.resize(steps + 1, -1);
  titles.resize(steps + 1);
  if (frames[0].pixels.empty()) {
    std::fprintf(stderr, "script_frames: the title picture was never presented\n");
    return 1;
  }
  std::ofstream movesFile(out / "moves.txt");
  std::ofstream titlesFile(out / "titles.txt");
  for (int step = 0; step <= steps; ++step) {
    // An input that changed nothing leaves the frame before it.
    if (step > 0 && frames[step].pixels.empty()) {
      frames[step] = frames[step - 1];
      moves[step] = moves[step - 1];
      titles[step] = titles[step - 1];
    }
    WriteFrame(frames[step], out / (std::to_string(step) + ".rgba"));
    movesFile << moves[step] << "\n";
    titlesFile << titles[step] << "\n";
  }

  // The reload: the same start on the files kept, a key on the title.
  HeadlessReset();
  ResetRunState();
  frames.clear();
  QueueKeyAt(kStepMs, "x");
  QueueKeyAt(2 * kStepMs, kKeyClose);
  PlayFromTheStart(folder);
  if (frames.size() < 2) return 1;
  WriteFrame(frames[1], out / "reload.rgba");
  std::filesystem::remove_all(folder);
  return 0;
}
