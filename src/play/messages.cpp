#include "play/messages.h"

#include "play/play_state.h"
#include "play/screen.h"
#include "platform/platform.h"

MessageLog messageLog;

namespace {

constexpr int kLogLeft = 8, kLogTop = 335, kLogRight = 400, kLogBottom = 392;
constexpr int kLineX = 16;
constexpr int kNewestLineY = 375;  // older lines 10 pixels higher each
constexpr size_t kLineLength = 47;

// Pause factors (tenths) by game speed 0 to 6.
constexpr int kSpeedFactors[] = {30, 20, 10, 5, 3, 1, 0};

constexpr uint64_t kWaitLimitMs = 15000;

bool LogIsEmpty() {
  for (const std::string& line : messageLog.lines) {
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
    messageLog.lines[3] = messageLog.lines[2];
    messageLog.lines[2] = messageLog.lines[1];
    messageLog.lines[1] = messageLog.lines[0];
    messageLog.lines[0] = t;
  }
  for (int i = 0; i < 4; ++i) {
    DrawText(messageLog.lines[i], kLineX, kNewestLineY - 10 * i, i == 0 ? kYellow : kForeground);
  }
  if (mark == 1 && !text.empty()) play.messageShown = true;
  UnlockScreen();
}

void RedrawLog() { ShowMessage("", 0); }

void ClearLog() {
  for (std::string& line : messageLog.lines) line.clear();
}

int PauseLength(int baseMs) {
  int speed = prefs.gameSpeed;
  if (speed < 0) speed = 0;
  if (speed > 6) speed = 6;
  return RoundHalfEven(static_cast<int64_t>(kSpeedFactors[speed]) * baseMs, 10);
}

void Pause(int baseMs) {
  int ms = PauseLength(baseMs);
  if (ms > 0) SleepMs(ms);
}

int Confirm(const std::string& question, int skip) {
  if (skip == 1) return 1;
  bool yes = AskYesNo("confirm", question);
  // Keys typed while the box was open must not reach the caller; a close
  // request stays for the caller to see.
  for (std::string key = ReadKey(); !key.empty() && key != kKeyClose; key = ReadKey()) {
  }
  return yes ? 1 : 0;
}

void WaitForContinue(const std::string& key) {
  uint64_t start = ClockMs();
  for (;;) {
    MouseState m = ReadMouse();
    if (LeftPressInWindow(m)) {
      // Consume the whole click, so the release does not reach the next screen.
      // A pointer leaving the window ends the hold as a release would.
      do {
        SleepMs(1);
        m = ReadMouse();
      } while (LeftPressInWindow(m));
      return;
    }
    std::string read = ReadKey();
    if (key.empty() && !read.empty()) return;
    if (!key.empty() && read == key) return;
    if (read == kKeyEnter || read == kKeyEsc || read == " ") return;
    // Closing the window ends any wait, even one that waits for Space only.
    if (read == kKeyClose) return;
    SleepMs(1);
    if (key.empty() && ClockMs() - start > kWaitLimitMs) return;
  }
}
