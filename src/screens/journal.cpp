// The journal screen: the journal's lines on a framed page in the help
// pages' look, the newest at the foot, scrolled by the arrows, the page keys
// and the wheel.
#include "screens/journal.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/platform.h"
#include "rules/prefs.h"
#include "screens/help.h"
#include "ui/journal.h"
#include "ui/modal_loop.h"
#include "view/buttons.h"
#include "view/screen.h"

namespace {

constexpr int kTextX = 16;
constexpr int kTextY = 28;
constexpr int kLineStep = 10;
constexpr int kRows = 41;
constexpr int kChars = 47;
constexpr int kWheelLines = 3;

struct ShownLine {
  std::string text;
  bool heading;  // a move's day, number and mover, or a line of the game's own
};

// Each line word-wrapped to the page; what runs over sits under its own
// first word.
std::vector<ShownLine> PageLines() {
  std::vector<ShownLine> out;
  for (int i = 0; i < JournalLineCount(); ++i) {
    const std::string& line = JournalLine(i);
    const bool heading = !line.empty() && line[0] != ' ';
    const size_t indent = line.find_first_not_of(' ');
    const std::string lead(indent == std::string::npos ? 0 : indent + 2, ' ');
    std::string rest = line;
    while (static_cast<int>(rest.size()) > kChars) {
      size_t cut = rest.rfind(' ', kChars);
      if (cut == std::string::npos || cut <= lead.size()) cut = kChars;
      out.push_back({rest.substr(0, cut), heading});
      rest = lead + rest.substr(cut + (rest[cut] == ' ' ? 1 : 0));
    }
    out.push_back({rest, heading});
  }
  return out;
}

int LastTop(const std::vector<ShownLine>& lines) { return std::max(0, static_cast<int>(lines.size()) - kRows); }

void DrawPage(const std::vector<ShownLine>& lines, int top) {
  LockScreen();
  DrawPanel(8, 20, 399, 446);
  for (int r = 0; r < kRows && top + r < static_cast<int>(lines.size()); ++r) {
    const ShownLine& line = lines[static_cast<size_t>(top + r)];
    DrawText(line.text, kTextX, kTextY + kLineStep * r, line.heading ? kYellow : kForeground);
  }
  UnlockScreen();
}

const ButtonTable kTable{{{Target::Done, &journalButtons.ok}}};

void SetUp() {
  SetWindowTitle("Journal");
  LockScreen();
  DrawHeaderBand(488);
  DrawCentredText("Journal of this game", 204, 6);
  DrawKeyLine(16, 452, "Arrows, Page Up/Down, wheel: scroll");
  Button& ok = journalButtons.ok;
  ok = PlainButton(180, 466, 48, 16, "OK");
  DrawButton(ok);
  UnlockScreen();
}

// The new top line for a key; -1 when it closes the screen.
int Scrolled(const std::string& key, int top, int last) {
  if (key == "J" || key == "j") return -1;
  if (key == kKeyUp) top -= 1;
  if (key == kKeyDown) top += 1;
  if (key == kKeyWheelUp) top -= kWheelLines;
  if (key == kKeyWheelDown) top += kWheelLines;
  if (key == kKeyPageUp) top -= kRows - 1;
  if (key == kKeyPageDown) top += kRows - 1;
  return std::clamp(top, 0, last);
}

}  // namespace

JournalButtons journalButtons;

void RunJournalScreen() {
  const std::vector<ShownLine> lines = PageLines();
  const int last = LastTop(lines);
  int top = last;
  int shown = -1;
  ModalScreen screen;
  screen.id = Screen::Journal;
  screen.buttons = &kTable;
  screen.setUp = SetUp;
  screen.beforePass = [&] {
    if (top == shown) return;
    DrawPage(lines, top);
    shown = top;
  };
  screen.onClick = [](int target) { return target == Target::Done ? Modal::Close : Modal::Stay; };
  screen.onKey = [&](const std::string& key) {
    const int next = Scrolled(key, top, last);
    if (next == -1) return Modal::Close;
    top = next;
    return Modal::Stay;
  };
  RunModalScreen(screen);
}
