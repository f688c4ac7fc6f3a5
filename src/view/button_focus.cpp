#include "view/button_focus.h"

#include "platform/canvas.h"
#include "platform/platform.h"
#include "view/screen.h"

namespace {

bool Shown(const ButtonFocus& focus, int i) { return !focus.stops[i].button->hidden; }

// Just inside the button's border, clear of its caption.
void DrawFrame(const Button& b) {
  FrameRect(b.left + 1, b.top + 1, b.left + b.width - 1, b.top + b.height - 1, kYellow);
}

// The next shown stop from `from` in `step`'s direction, round the ends; -1
// when none is shown.
int NextShown(const ButtonFocus& focus, int from, int step) {
  const int count = static_cast<int>(focus.stops.size());
  for (int k = 1; k <= count; ++k) {
    const int i = ((from + step * k) % count + count) % count;
    if (Shown(focus, i)) return i;
  }
  return -1;
}

void Unframe(const ButtonFocus& focus) {
  if (focus.current != -1 && Shown(focus, focus.current)) DrawButton(*focus.stops[focus.current].button);
}

}  // namespace

FocusAnswer TakeFocusKey(ButtonFocus& focus, const std::string& key) {
  if (focus.stops.empty()) return {};  // a screen without a focus keeps its keys
  int step = 0;
  if (key == kKeyDown || key == kKeyRight || key == kKeyTab) step = 1;
  if (key == kKeyUp || key == kKeyLeft || key == kKeyShiftTab) step = -1;
  if (step != 0) {
    // From before the first stop, or after the last going back.
    const int from = focus.current != -1 ? focus.current : (step > 0 ? -1 : 0);
    const int next = NextShown(focus, from, step);
    LockScreen();
    Unframe(focus);
    focus.current = next;
    if (next != -1) DrawFrame(*focus.stops[next].button);
    UnlockScreen();
    return {true, -1};
  }
  if ((key == kKeyEnter || key == " ") && focus.current != -1 && Shown(focus, focus.current)) {
    return {true, focus.stops[focus.current].target};
  }
  return {};
}

void RedrawFocus(ButtonFocus& focus) {
  if (focus.current == -1) return;
  if (!Shown(focus, focus.current)) focus.current = NextShown(focus, focus.current, 1);
  LockScreen();
  if (focus.current != -1) DrawFrame(*focus.stops[focus.current].button);
  UnlockScreen();
}

void DropFocus(ButtonFocus& focus) {
  Unframe(focus);
  focus.current = -1;
}
