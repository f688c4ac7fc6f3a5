// Keys, the mouse and touches from the page, and the wait for them. The
// page's events come while the game waits (Asyncify hands the browser its
// turn); each is queued as the desktop backend queues SDL's, and wakes the
// wait. Nothing runs between events: no timer but a wait's own deadline.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstring>
#include <deque>

#include "platform/canvas.h"
#include "platform/platform.h"
#include "platform/utf8.h"
#include "platform/web/page_keys.h"
#include "platform/web/web_page.h"

namespace {

constexpr const char* kCanvas = "#canvas";

// As on the desktop: enough for a fast typist between two reads.
constexpr size_t kMostKeys = 64;
constexpr size_t kMostMice = 32;

std::deque<std::string> keys;
std::deque<MouseState> mice;
bool listening = false;

// What a read reports while the pointer is off the canvas.
constexpr MouseState kOutside = {-1, -1, kAllButtons, true};
MouseState pointer = kOutside;

// Ends the wait under way, if any. The wait's promise settles after the
// event's handler has returned, so the game goes on outside it.
// JavaScript bodies: clang-format would mangle them (a !== split in two).
// clang-format off
EM_JS(void, WakeWait, (), {
  if (Module.gloamdeckWake) Module.gloamdeckWake();
});

// Until an event wakes it, or `ms` milliseconds (none when negative).
EM_ASYNC_JS(void, WaitForPage, (double ms), {
  await new Promise(function(resolve) {
    var timer = ms >= 0 ? setTimeout(wake, ms) : null;
    function wake() {
      if (timer !== null) clearTimeout(timer);
      Module.gloamdeckWake = null;
      resolve();
    }
    Module.gloamdeckWake = wake;
  });
});
// clang-format on

void AddKey(const std::string& key) {
  if (keys.size() < kMostKeys) keys.push_back(key);
}

// The game's text for a key, or "" for one the browser keeps (F11,
// Ctrl+Plus and Ctrl+Minus, reload, the tab's own keys).
std::string KeyText(const EmscriptenKeyboardEvent& e) {
  const std::string name = e.key;
  if (e.metaKey) return "";
  // Ctrl with Alt is AltGr on some systems, which types characters.
  if (e.ctrlKey && !e.altKey) return name == "z" || name == "Z" ? kKeyCtrlZ : "";
  if (name == "Tab" && e.shiftKey) return kKeyShiftTab;
  const std::string named = KeyOfPageName(name);
  if (!named.empty()) return named;
  // A typed character comes as one character of UTF-8, as on the desktop;
  // the other names ("F5", "Shift", "Dead") are keys the game has no use for.
  return IsPrintableCharacter(CodePointOf(name)) ? name : "";
}

EM_BOOL OnKeyDown(int, const EmscriptenKeyboardEvent* e, void*) {
  const std::string key = KeyText(*e);
  if (key.empty()) return EM_FALSE;
  AddKey(key);
  WakeWait();
  return EM_TRUE;  // the page does nothing else with it: no scrolling on Space
}

// A position on the canvas as shown (CSS pixels, at the page's scale) back
// to a canvas pixel; outside it when it lies beyond.
MouseState CanvasPoint(long x, long y, uint32_t buttons) {
  double width = 0;
  double height = 0;
  if (emscripten_get_element_css_size(kCanvas, &width, &height) != EMSCRIPTEN_RESULT_SUCCESS || width <= 0 ||
      height <= 0)
    return kOutside;
  const int cx = static_cast<int>(x * kScreenWidth / width);
  const int cy = static_cast<int>(y * kScreenHeight / height);
  if (x < 0 || y < 0 || cx >= kScreenWidth || cy >= kScreenHeight) return kOutside;
  return {cx, cy, buttons, true};
}

void QueueMouseState(const MouseState& state) {
  if (mice.size() < kMostMice) mice.push_back(state);
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void*) {
  // The page's button bits are ours: 1 left, 2 right, 4 middle.
  pointer = type == EMSCRIPTEN_EVENT_MOUSELEAVE ? kOutside : CanvasPoint(e->targetX, e->targetY, e->buttons & 7);
  // Each change of the buttons is kept, so a click shorter than one pass
  // of the game's loop still shows its press and its release.
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN || type == EMSCRIPTEN_EVENT_MOUSEUP) QueueMouseState(pointer);
  WakeWait();
  return type != EMSCRIPTEN_EVENT_MOUSEMOVE && type != EMSCRIPTEN_EVENT_MOUSELEAVE;
}

// A tap is a click: pressed where the finger lands, released where it
// leaves, and the pointer rests there as a mouse's would.
EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void*) {
  const EmscriptenTouchPoint* touch = nullptr;
  for (int i = 0; i < e->numTouches && touch == nullptr; ++i)
    if (e->touches[i].isChanged) touch = &e->touches[i];
  if (touch == nullptr) return EM_TRUE;
  if (type == EMSCRIPTEN_EVENT_TOUCHCANCEL) {
    pointer = kOutside;
  } else {
    const bool down = type != EMSCRIPTEN_EVENT_TOUCHEND;
    pointer = CanvasPoint(touch->targetX, touch->targetY, down ? kLeftButton : 0);
  }
  if (type != EMSCRIPTEN_EVENT_TOUCHMOVE) QueueMouseState(pointer);
  WakeWait();
  return EM_TRUE;  // no mouse events made up from it, no scrolling or zooming
}

// A notch of the wheel over the canvas is a key; the page does not scroll.
EM_BOOL OnWheel(int, const EmscriptenWheelEvent* e, void*) {
  if (e->deltaY == 0) return EM_FALSE;
  AddKey(e->deltaY < 0 ? kKeyWheelUp : kKeyWheelDown);
  WakeWait();
  return EM_TRUE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
  // A hidden page may be closed next, without a word: what is committed
  // goes to IndexedDB now.
  if (e->hidden) KeepSavesNow();
  return EM_FALSE;
}

void Listen(bool on) {
  const char* document = EMSCRIPTEN_EVENT_TARGET_DOCUMENT;
  emscripten_set_keydown_callback(document, nullptr, EM_FALSE, on ? OnKeyDown : nullptr);
  emscripten_set_mousedown_callback(kCanvas, nullptr, EM_FALSE, on ? OnMouse : nullptr);
  emscripten_set_mouseup_callback(kCanvas, nullptr, EM_FALSE, on ? OnMouse : nullptr);
  emscripten_set_mousemove_callback(kCanvas, nullptr, EM_FALSE, on ? OnMouse : nullptr);
  emscripten_set_mouseleave_callback(kCanvas, nullptr, EM_FALSE, on ? OnMouse : nullptr);
  emscripten_set_touchstart_callback(kCanvas, nullptr, EM_FALSE, on ? OnTouch : nullptr);
  emscripten_set_touchmove_callback(kCanvas, nullptr, EM_FALSE, on ? OnTouch : nullptr);
  emscripten_set_touchend_callback(kCanvas, nullptr, EM_FALSE, on ? OnTouch : nullptr);
  emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_FALSE, on ? OnTouch : nullptr);
  emscripten_set_wheel_callback(kCanvas, nullptr, EM_FALSE, on ? OnWheel : nullptr);
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, on ? OnVisibility : nullptr);
  listening = on;
}

}  // namespace

void StartPageInput() {
  if (!listening) Listen(true);
}

void StopPageInput() {
  if (listening) Listen(false);
}

std::string ReadKey() {
  if (keys.empty()) return "";
  std::string key = keys.front();
  keys.pop_front();
  return key;
}

MouseState ReadMouse() {
  if (mice.empty()) return pointer;
  MouseState state = mice.front();
  mice.pop_front();
  return state;
}

void WaitForEvent(uint64_t deadlineMs) {
  if (!listening) return;
  // A commit made just before this wait goes to IndexedDB while it waits.
  KeepSavesNow();
  const uint64_t now = ClockMs();
  if (deadlineMs != kNoDeadline && now >= deadlineMs) return;
  WaitForPage(deadlineMs == kNoDeadline ? -1.0 : static_cast<double>(deadlineMs - now));
}

bool InputWaiting() { return !keys.empty() || !mice.empty(); }

// A page is closed without asking it: there is never a close request.
bool CloseRequested() { return false; }
void ForgetCloseRequest() {}
