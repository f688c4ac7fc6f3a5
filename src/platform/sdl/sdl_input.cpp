// Keyboard and mouse from SDL events, and the wait for them. Every read
// drains SDL's event queue into two small queues of our own: key texts, and
// mouse states at each button change, so a click shorter than one pass of
// the game's loop still shows its press and its release.
#include <algorithm>
#include <climits>
#include <deque>

#include "platform/canvas.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_window.h"
#include "platform/utf8.h"

namespace {

// Enough for a fast typist between two reads; beyond it keys are dropped,
// never the close request.
constexpr size_t kMostKeys = 64;
constexpr size_t kMostMice = 32;

std::deque<std::string> keys;
std::deque<MouseState> mice;
uint32_t heldButtons = 0;
// Once the window has been asked to close, every later read reports it: a
// screen or wait that takes the request for itself must not swallow it, or
// the player's close would end only a menu.
bool closeRequested = false;
// Set as soon as the request arrives, even behind other keys: a pause looks
// at it without taking the keys.
bool closeArrived = false;
// The text a scale key types ("+" for Ctrl+Shift+=) comes as the very next
// event, and goes with its key; the two may be handled by different calls.
bool scaleKeyTaken = false;

// What a read reports while the pointer is outside the window.
constexpr MouseState kOutside = {-1, -1, kAllButtons, true};

void AddKey(const std::string& key) {
  if (keys.size() < kMostKeys || key == kKeyClose) keys.push_back(key);
}

uint32_t ButtonBit(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 4;
    default: return 0;
  }
}

// Window positions go back to canvas pixels; the margins round a scaled
// picture are outside it.
MouseState MouseAt(int x, int y, uint32_t buttons) {
  int canvasX = 0;
  int canvasY = 0;
  if (!CanvasPointAt(x, y, canvasX, canvasY)) return kOutside;
  return {canvasX, canvasY, buttons, true};
}

void OnKeyDown(const SDL_KeyboardEvent& key) {
  switch (key.keysym.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: AddKey(kKeyEnter); break;
    case SDLK_ESCAPE: AddKey(kKeyEsc); break;
    case SDLK_BACKSPACE: AddKey(kKeyBackspace); break;
    case SDLK_UP: AddKey(kKeyUp); break;
    case SDLK_DOWN: AddKey(kKeyDown); break;
    case SDLK_LEFT: AddKey(kKeyLeft); break;
    case SDLK_RIGHT: AddKey(kKeyRight); break;
    case SDLK_TAB: AddKey(key.keysym.mod & KMOD_SHIFT ? kKeyShiftTab : kKeyTab); break;
    case SDLK_PAGEUP: AddKey(kKeyPageUp); break;
    case SDLK_PAGEDOWN: AddKey(kKeyPageDown); break;
    case SDLK_z:
      // With Ctrl held no text comes; without, the "z" comes as text.
      if (key.keysym.mod & KMOD_CTRL) AddKey(kKeyCtrlZ);
      break;
    default: break;  // typed characters come as text input
  }
}

void OnTextInput(const SDL_TextInputEvent& text) {
  // One key a character, in UTF-8 as typed: what the game cannot keep it
  // refuses where the player sees it, so nothing printable is dropped here.
  for (const std::string& c : SplitUtf8(text.text)) {
    if (IsPrintableCharacter(CodePointOf(c))) AddKey(c);
  }
}

void OnButton(const SDL_MouseButtonEvent& button) {
  uint32_t bit = ButtonBit(button.button);
  if (button.type == SDL_MOUSEBUTTONDOWN) {
    heldButtons |= bit;
  } else {
    heldButtons &= ~bit;
  }
  if (mice.size() < kMostMice) mice.push_back(MouseAt(button.x, button.y, heldButtons));
}

void HandleEvent(const SDL_Event& event) {
  const bool textOfScaleKey = scaleKeyTaken && event.type == SDL_TEXTINPUT;
  scaleKeyTaken = false;
  switch (event.type) {
    case SDL_QUIT:
      AddKey(kKeyClose);
      closeArrived = true;
      break;
    case SDL_KEYDOWN:
      scaleKeyTaken = TakeScaleKey(event.key);
      if (!scaleKeyTaken) OnKeyDown(event.key);
      break;
    case SDL_TEXTINPUT:
      if (!textOfScaleKey) OnTextInput(event.text);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: OnButton(event.button); break;
    case SDL_MOUSEWHEEL: {
      const int y = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
      if (y != 0) AddKey(y > 0 ? kKeyWheelUp : kKeyWheelDown);
      break;
    }
    case SDL_WINDOWEVENT:
      // An uncovered window shows the last frame again, not a blank.
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED) RefreshWindow();
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) OnWindowResized(event.window.data1, event.window.data2);
      break;
    default: break;
  }
}

void PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event);
}

}  // namespace

std::string ReadKey() {
  if (GameWindow() != nullptr) PumpEvents();
  if (closeRequested) return kKeyClose;
  if (keys.empty()) return "";
  std::string key = keys.front();
  keys.pop_front();
  if (key == kKeyClose) closeRequested = true;
  return key;
}

MouseState ReadMouse() {
  if (GameWindow() == nullptr) return kOutside;
  PumpEvents();
  if (!mice.empty()) {
    MouseState state = mice.front();
    mice.pop_front();
    return state;
  }
  int x = 0;
  int y = 0;
  uint32_t sdlButtons = SDL_GetMouseState(&x, &y);
  if (SDL_GetMouseFocus() != GameWindow()) return kOutside;
  uint32_t buttons = 0;
  for (uint8_t b : {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE}) {
    if (sdlButtons & SDL_BUTTON(b)) buttons |= ButtonBit(b);
  }
  return MouseAt(x, y, buttons);
}

void WaitForEvent(uint64_t deadlineMs) {
  if (GameWindow() == nullptr) return;
  int timeout = -1;  // no deadline: until an event comes
  if (deadlineMs != kNoDeadline) {
    uint64_t now = SDL_GetTicks64();
    if (now >= deadlineMs) return;
    timeout = static_cast<int>(std::min<uint64_t>(deadlineMs - now, INT_MAX));
  }
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, timeout) == 1) HandleEvent(event);
}

bool InputWaiting() {
  if (GameWindow() == nullptr) return false;
  PumpEvents();
  return closeRequested || !keys.empty() || !mice.empty();
}

bool CloseRequested() {
  if (GameWindow() != nullptr) PumpEvents();
  return closeArrived;
}

void ForgetCloseRequest() {
  // Requests already on their way were made before the game answered them.
  if (GameWindow() != nullptr) PumpEvents();
  closeRequested = false;
  closeArrived = false;
  keys.erase(std::remove(keys.begin(), keys.end(), kKeyClose), keys.end());
}
