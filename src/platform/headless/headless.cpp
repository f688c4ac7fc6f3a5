// The test backend: no window, scripted input, and a virtual
// clock, so a test of a long wait runs at once.
#include "platform/headless/headless.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <utility>

namespace {

// The pointer rests inside the window, in the top right corner where no
// widget lies, with no button held.
constexpr MouseState kRestingMouse = {404, 4, 0, true};

struct ScriptedKey {
  std::string text;
  uint64_t atMs;  // the virtual time it is pressed
};

struct ScriptedMouse {
  MouseState state;
  uint64_t atMs;  // the virtual time it is made
};

struct HeadlessState {
  std::deque<ScriptedKey> keys;
  bool closeRead = false;  // a close request, once read, stays made
  std::deque<ScriptedMouse> mice;
  MouseState lastMouse = kRestingMouse;
  uint64_t clockMs = 0;
  int presentCount = 0;
  bool captureFrames = true;
  void (*presentHook)(const Image&) = nullptr;
  Image presented;              // what the window shows: only what presents brought
  bool presentedStale = false;  // presents went by unlooked-at
  std::vector<CanvasRect> presentedRects;
  std::string windowTitle;
  std::string programFolder = "./";
  std::string userDataFolder;
  int windowScale = 0;
  int unfitScale = 0;
  int iconWidth = 0;
  bool savesAsPlayGoes = false;
};

HeadlessState& State() {
  static HeadlessState state;
  return state;
}

}  // namespace

void HeadlessReset() {
  State() = HeadlessState{};
  ClearClip();  // first, so the whole canvas is cleared
  FillScreen(0);
}

void QueueKey(const std::string& key) { State().keys.push_back({key, 0}); }
void QueueKeyAt(uint64_t atMs, const std::string& key) { State().keys.push_back({key, atMs}); }
int QueuedKeysLeft() { return static_cast<int>(State().keys.size()); }

void QueueMouse(int x, int y, uint32_t buttons) { QueueMouseAt(0, x, y, buttons); }
void QueueMouseAt(uint64_t atMs, int x, int y, uint32_t buttons) {
  State().mice.push_back({{x, y, buttons, true}, atMs});
}

void QueueClick(int x, int y) {
  QueueMouse(x, y, kLeftButton);
  QueueMouse(x, y, 0);
}

int QueuedMiceLeft() { return static_cast<int>(State().mice.size()); }

uint64_t VirtualMs() { return State().clockMs; }
void AdvanceClockMs(uint64_t ms) { State().clockMs += ms; }

int PresentCount() { return State().presentCount; }
const Image& PresentedFrame() { return State().presented; }
const std::vector<CanvasRect>& PresentedRects() { return State().presentedRects; }
void CaptureFrames(bool on) { State().captureFrames = on; }
const std::string& WindowTitle() { return State().windowTitle; }
void SetPresentHook(void (*hook)(const Image& frame)) { State().presentHook = hook; }

void SetProgramFolder(const std::string& folder) { State().programFolder = folder; }
void SetUserDataFolder(const std::string& folder) { State().userDataFolder = folder; }
int WindowIconWidth() { return State().iconWidth; }
void SetSavesAsPlayGoes(bool on) { State().savesAsPlayGoes = on; }

// The platform seam ----------------------------------------------------------

bool OpenWindow(const std::string& title) {
  State().windowTitle = title;
  MarkChanged(0, 0, kScreenWidth - 1, kScreenHeight - 1);  // a new window shows nothing yet
  return true;
}

void SetWindowTitle(const std::string& title) { State().windowTitle = title; }

void CloseWindow() {}

void PresentCanvas() {
  auto& state = State();
  ++state.presentCount;
  TakeChangedRects(state.presentedRects);
  if (!state.captureFrames && state.presentHook == nullptr) {
    state.presentedStale = true;
    return;
  }
  // As on the real window, a present brings only the changed rectangles, so
  // whatever was drawn without being marked shows in the kept frame as the
  // old picture. A frame not kept up to date is taken whole.
  const Image& canvas = Canvas();
  if (state.presentedStale || state.presented.pixels.size() != canvas.pixels.size()) {
    state.presented = canvas;
    state.presentedStale = false;
  } else {
    for (const CanvasRect& r : state.presentedRects) CopyRect(canvas, r.x, r.y, r.w, r.h, state.presented, r.x, r.y);
  }
  if (state.presentHook != nullptr) state.presentHook(state.presented);
}

void SetWindowIcon(const Image& icon) { State().iconWidth = icon.width; }

void SetWindowScale(int scale) { State().windowScale = scale; }
int ChosenWindowScale() { return State().windowScale; }
int TakeUnfitScale() { return std::exchange(State().unfitScale, 0); }
void SetUnfitScale(int scale) { State().unfitScale = scale; }
void SetMarginColour(uint32_t) {}  // the canvas is the whole window

namespace {

bool KeyArrived() {
  const auto& keys = State().keys;
  return !keys.empty() && keys.front().atMs <= State().clockMs;
}

bool MouseArrived() {
  const auto& mice = State().mice;
  return !mice.empty() && mice.front().atMs <= State().clockMs;
}

}  // namespace

std::string ReadKey() {
  auto& state = State();
  if (!KeyArrived()) return "";
  std::string key = state.keys.front().text;
  state.keys.pop_front();
  if (key == kKeyClose) state.closeRead = true;
  return key;
}

MouseState ReadMouse() {
  auto& state = State();
  if (MouseArrived()) {
    state.lastMouse = state.mice.front().state;
    state.mice.pop_front();
  }
  return state.lastMouse;
}

double ClockSeconds() { return static_cast<double>(State().clockMs) / 1000.0; }
uint64_t ClockMs() { return State().clockMs; }

void WaitForEvent(uint64_t deadlineMs) {
  auto& state = State();
  uint64_t wake = deadlineMs;
  // The next key to be pressed: keys come in order, so the first one not pressed yet.
  for (const ScriptedKey& key : state.keys) {
    if (key.atMs > state.clockMs) {
      wake = std::min(wake, key.atMs);
      break;
    }
  }
  if (!state.mice.empty() && state.mice.front().atMs > state.clockMs) wake = std::min(wake, state.mice.front().atMs);
  if (wake == kNoDeadline) {
    // Real input could end this wait; scripted input never will.
    std::fprintf(stderr, "headless: a wait with no deadline, and no scripted input left to end it\n");
    std::abort();
  }
  state.clockMs = std::max(state.clockMs, wake);
}

bool InputWaiting() { return KeyArrived() || MouseArrived(); }

bool CloseRequested() {
  const auto& state = State();
  if (state.closeRead) return true;
  for (const ScriptedKey& key : state.keys) {
    if (key.atMs > state.clockMs) break;
    if (key.text == kKeyClose) return true;
  }
  return false;
}

bool SavesAsPlayGoes() { return State().savesAsPlayGoes; }

void ForgetCloseRequest() {
  auto& state = State();
  state.closeRead = false;
  // Those pressed by now are answered; those scripted for later still come.
  std::erase_if(state.keys, [&](const ScriptedKey& key) { return key.text == kKeyClose && key.atMs <= state.clockMs; });
}

[[noreturn]] void ExitProcess(int code) { std::exit(code); }

std::string ProgramFolder() { return State().programFolder; }
std::string UserDataFolder() { return State().userDataFolder; }
