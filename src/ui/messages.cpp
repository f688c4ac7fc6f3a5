#include "ui/messages.h"

#include <iterator>
#include <vector>

#include "platform/canvas.h"
#include "platform/platform.h"
#include "ui/modal_loop.h"
#include "ui/mouse.h"
#include "ui/play_state.h"
#include "view/buttons.h"
#include "view/screen.h"

namespace {

constexpr int kLogLeft = 8, kLogTop = 335, kLogRight = 400, kLogBottom = 392;
constexpr int kLineX = 16;
constexpr int kNewestLineY = 375;  // older lines 10 pixels higher each
constexpr size_t kLineLength = 47;

// Pause factors (tenths) by game speed, slowest first.
constexpr int kSpeedFactors[] = {30, 20, 10, 5, 3, 1, 0};
static_assert(std::size(kSpeedFactors) == kGameSpeedCount, "one factor per game speed");

constexpr uint64_t kWaitLimitMs = 15000;

// The question and notice panel: a box over the middle of whatever shows,
// growing downwards with its text, so its top and first lines stay put.
constexpr int kBoxLeft = 56, kBoxRight = 352, kBoxTop = 176;
constexpr int kBoxCentreX = (kBoxLeft + kBoxRight) / 2;
constexpr int kBoxTextX = kBoxLeft + 12;
constexpr int kBoxTitleY = kBoxTop + 8;
constexpr int kBoxFirstLineY = kBoxTop + 24;
constexpr int kBoxLineStep = 12;
constexpr int kBoxCharsPerLine = (kBoxRight - kBoxLeft - 24) / 8;
constexpr int kBoxButtonWidth = 48, kBoxButtonHeight = 16, kBoxButtonGap = 24;
// As many lines as leave the buttons and the frame inside the window.
constexpr int kBoxMostLines = (kScreenHeight - 1 - kBoxFirstLineY - 4 - kBoxButtonHeight - 8) / kBoxLineStep;

// A button of the panel and the keys that choose it as a click would.
struct PanelChoice {
  const char* caption;
  bool hotKey;
  std::vector<std::string> keys;
};

const std::vector<PanelChoice> kYesNo = {
    {"Yes", true, {kKeyEnter, "Y", "y"}},
    {"No", true, {kKeyEsc, "N", "n"}},
};
const std::vector<PanelChoice> kOkOnly = {
    {"OK", false, {kKeyEnter, kKeyEsc}},
};

bool Chooses(const PanelChoice& choice, const std::string& key) {
  for (const std::string& k : choice.keys) {
    if (k == key) return true;
  }
  return false;
}

// The panel's buttons side by side, centred under the text.
std::vector<Button> PanelButtons(const std::vector<PanelChoice>& choices, int top) {
  int count = static_cast<int>(choices.size());
  int rowWidth = count * kBoxButtonWidth + (count - 1) * kBoxButtonGap;
  std::vector<Button> row;
  for (int i = 0; i < count; ++i) {
    Button b = PlainButton(kBoxCentreX - rowWidth / 2 + i * (kBoxButtonWidth + kBoxButtonGap), top, kBoxButtonWidth,
                           kBoxButtonHeight, choices[i].caption);
    b.hotKey = choices[i].hotKey;
    row.push_back(b);
  }
  return row;
}

// Shows the panel over the screen and waits, on the modal screens' loop, for
// one of its choices: a click that is pressed and released on a button, or
// one of its keys. Returns the index of the choice, or -1 on the window's
// close request. The pixels under the panel are put back before it returns,
// and keys typed meanwhile are thrown away.
int RunPanel(const std::string& title, const std::string& text, const std::vector<PanelChoice>& choices) {
  std::vector<std::string> lines = WrapText(text, kBoxCharsPerLine);
  if (lines.size() > kBoxMostLines) lines.resize(kBoxMostLines);
  int buttonTop = kBoxFirstLineY + kBoxLineStep * static_cast<int>(lines.size()) + 4;
  int bottom = buttonTop + kBoxButtonHeight + 8;
  std::vector<Button> row = PanelButtons(choices, buttonTop);

  Image under = MakeImage(kBoxRight - kBoxLeft + 1, bottom - kBoxTop + 1);
  CopyFromScreen(under, kBoxLeft, kBoxTop);
  LockScreen();
  DrawPanel(kBoxLeft, kBoxTop, kBoxRight, bottom);
  DrawText(title, kBoxTextX, kBoxTitleY, kYellow);
  for (size_t i = 0; i < lines.size(); ++i) {
    DrawText(lines[i], kBoxTextX, kBoxFirstLineY + kBoxLineStep * static_cast<int>(i), kForeground);
  }
  for (const Button& b : row) DrawButton(b);
  UnlockScreen();

  // The panel's buttons are numbered from 1 in their own table.
  ButtonTable table;
  for (size_t i = 0; i < row.size(); ++i) table.targets.push_back({static_cast<int>(i) + 1, &row[i]});
  int chosen = -1;
  bool closed = false;
  ModalScreen panel;  // over the screen showing, which stays the one saved
  panel.buttons = &table;
  panel.closingKeysClose = false;
  panel.onClick = [&chosen](int target) {
    chosen = target - 1;
    return Modal::Close;
  };
  panel.onKey = [&](const std::string& key) {
    closed = key == kKeyClose;
    for (size_t i = 0; i < choices.size() && !closed; ++i) {
      if (Chooses(choices[i], key)) chosen = static_cast<int>(i);
    }
    return chosen != -1 || closed ? Modal::Close : Modal::Stay;
  };
  RunModalScreen(panel);

  LockScreen();
  Blit(under, kBoxLeft, kBoxTop, BlitWay::Opaque);
  UnlockScreen();
  while (!closed) {
    std::string key = ReadKey();
    if (key.empty()) break;
    closed = key == kKeyClose;
  }
  return closed ? -1 : chosen;
}

void (*quitGame)() = nullptr;

bool LogIsEmpty() {
  for (const std::string& line : play.log.lines) {
    if (!line.empty()) return false;
  }
  return true;
}

}  // namespace

void ShowMessage(const std::string& text, int mark) {
  std::string t = TrimSpaces(text);
  if (t.empty() && LogIsEmpty() && !text.empty()) return;  // no blank line on an empty log
  // Locked so a message shown outside any batch still reaches the window.
  LockScreen();
  DrawPanel(kLogLeft, kLogTop, kLogRight, kLogBottom);
  if (!text.empty()) {
    if (t.size() > kLineLength) t.resize(kLineLength);
    play.log.lines[3] = play.log.lines[2];
    play.log.lines[2] = play.log.lines[1];
    play.log.lines[1] = play.log.lines[0];
    play.log.lines[0] = t;
  }
  for (int i = 0; i < 4; ++i) {
    DrawText(play.log.lines[i], kLineX, kNewestLineY - 10 * i, i == 0 ? kYellow : kForeground);
  }
  if (mark == 1 && !text.empty()) play.messageShown = true;
  UnlockScreen();
}

void RedrawLog() { ShowMessage("", 0); }

void ClearLog() {
  for (std::string& line : play.log.lines) line.clear();
}

int PauseLength(int baseMs) {
  int speed = prefs.gameSpeed;
  if (speed < 0) speed = 0;
  if (speed > 6) speed = 6;
  return RoundHalfEven(static_cast<int64_t>(kSpeedFactors[speed]) * baseMs, 10);
}

void Pause(int baseMs) {
  int ms = PauseLength(baseMs);
  if (ms <= 0) return;
  // The window keeps answering while the pause waits. A close request cuts
  // this pause and every later one short: the move in hand then finishes at
  // once, so the game saved on the way out holds whole moves only.
  uint64_t end = ClockMs() + static_cast<uint64_t>(ms);
  while (!CloseRequested() && ClockMs() < end) WaitForEvent(end);
}

int Confirm(const std::string& question, int skip) {
  if (skip == 1) return 1;
  int chosen = RunPanel("confirm", question, kYesNo);
  // Closing the window is no answer: it ends the game, saved, as it does
  // everywhere else.
  if (chosen == -1 && quitGame) quitGame();
  return chosen == 0 ? 1 : 0;
}

void SetQuitGame(void (*quit)()) { quitGame = quit; }

void ShowNotice(const std::string& title, const std::string& text) {
  // A close request closes the notice; the caller meets it next, as after
  // any other screen.
  RunPanel(title, text, kOkOnly);
}

void WaitForContinue(const std::string& key) {
  uint64_t start = ClockMs();
  uint64_t deadline = key.empty() ? start + kWaitLimitMs + 1 : kNoDeadline;
  for (;;) {
    MouseState m = ReadMouse();
    if (LeftPressInWindow(m)) {
      // Consume the whole click, so the release does not reach the next screen.
      // A pointer leaving the window ends the hold as a release would.
      do {
        AwaitNextPass();
        m = ReadMouse();
      } while (LeftPressInWindow(m) && !CloseRequested());
      return;
    }
    std::string read = ReadKey();
    // Turning the wheel or paging is no answer to a wait.
    if (IsScrollKey(read)) read.clear();
    if (key.empty() && !read.empty()) return;
    if (!key.empty() && read == key) return;
    if (read == kKeyEnter || read == kKeyEsc || read == " ") return;
    // Closing the window ends any wait, even one that waits for Space only.
    if (read == kKeyClose) return;
    AwaitNextPass(deadline);
    if (key.empty() && ClockMs() - start > kWaitLimitMs) return;
  }
}
