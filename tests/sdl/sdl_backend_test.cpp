// The SDL backend's handling of the window's events, driven with events
// pushed into SDL's queue, in a real window (run under Xvfb by
// with_xvfb.sh). What the window shows is read back from the X server.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_window.h"

// Last: Xlib's macros (None, Bool, Status) would break the headers above.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

class SdlBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(OpenWindow("sdl backend test")) << "no window: is DISPLAY an X server?";
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(GameWindow(), &info));
    ASSERT_EQ(info.subsystem, SDL_SYSWM_X11);
    display = info.info.x11.display;
    window = info.info.x11.window;
    // Whatever the opening of the window brought is not this test's.
    while (InputWaiting() && !CloseRequested()) {
      ReadKey();
      ReadMouse();
    }
  }

  static void Push(SDL_Event event) {
    event.common.timestamp = SDL_GetTicks();
    ASSERT_EQ(SDL_PushEvent(&event), 1);
  }

  // The window's pixels, 0x00RRGGBB, as the X server has them.
  std::vector<uint32_t> Shown() {
    XSync(display, False);
    XImage* image = XGetImage(display, window, 0, 0, kScreenWidth, kScreenHeight, AllPlanes, ZPixmap);
    std::vector<uint32_t> pixels;
    if (image == nullptr) return pixels;
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x) pixels.push_back(XGetPixel(image, x, y) & 0xFFFFFFu);
    XDestroyImage(image);
    return pixels;
  }

  // Something else's pixels over the whole window, as a window over it
  // leaves them.
  void CoverWindow() {
    GC gc = XCreateGC(display, window, 0, nullptr);
    XSetForeground(display, gc, 0x123456);
    XFillRectangle(display, window, gc, 0, 0, kScreenWidth, kScreenHeight);
    XFreeGC(display, gc);
  }

  static void PushExposure() {
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    exposed.window.windowID = SDL_GetWindowID(GameWindow());
    Push(exposed);
  }

  static std::vector<uint32_t> CanvasPixels() {
    std::vector<uint32_t> pixels;
    for (uint32_t p : Canvas().pixels) pixels.push_back(p & 0xFFFFFFu);
    return pixels;
  }

  Display* display = nullptr;
  Window window = 0;
};

// Covered and uncovered again, a window has lost its picture: it must show
// the last frame again, not what was drawn over it.
TEST_F(SdlBackendTest, AnUncoveredWindowShowsTheLastFrameAgain) {
  ClearClip();
  FillScreen(0xFF2E473B);
  FillRect(40, 60, 200, 300, 0xFFFAF0E6);
  DrawText("uncovered", 100, 400, 0xFFFFFF00);
  PresentCanvas();
  ASSERT_EQ(Shown(), CanvasPixels()) << "the frame is in the window";

  CoverWindow();
  ASSERT_NE(Shown(), CanvasPixels());

  PushExposure();
  InputWaiting();  // the backend takes the events waiting
  EXPECT_EQ(Shown(), CanvasPixels());
}

// An exposure reported before a whole-window present is answered by it: the
// present comes after it, so the window is not sent again (which at 4x
// costs as much as the picture itself). Drawn over afterwards without a new
// exposure, the window keeps what was drawn over it.
TEST_F(SdlBackendTest, AnExposureHeardOfBeforeAWholePresentIsAnsweredByIt) {
  ClearClip();
  FillScreen(0xFF2E473B);
  DrawText("answered", 100, 400, 0xFFFFFF00);
  SetMarginColour(0xFF2E473B);  // the next present lays the window out anew, whole
  PushExposure();
  PresentCanvas();
  ASSERT_EQ(Shown(), CanvasPixels()) << "the frame is in the window";

  CoverWindow();
  InputWaiting();  // the backend takes the events waiting
  EXPECT_NE(Shown(), CanvasPixels()) << "the window was sent again for an exposure its present had answered";
}

// Each button change is kept in its order, with the buttons held then.
TEST_F(SdlBackendTest, APressAndReleaseComeAsTheirButtons) {
  const uint32_t id = SDL_GetWindowID(GameWindow());
  struct Change {
    Uint32 type;
    Uint8 button;
    uint32_t heldAfter;
  };
  const Change changes[] = {
      {SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 2},
      {SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 3},
      {SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 1},
      {SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 0},
  };
  for (const Change& c : changes) {
    SDL_Event event{};
    event.type = c.type;
    event.button.windowID = id;
    event.button.button = c.button;
    event.button.x = 100;
    event.button.y = 120;
    Push(event);
  }
  for (const Change& c : changes) {
    const MouseState m = ReadMouse();
    EXPECT_EQ(m.buttons, c.heldAfter);
    EXPECT_EQ(m.x, 100);
    EXPECT_EQ(m.y, 120);
  }
}

// Keys typed faster than the game reads them are dropped beyond the queue's
// length; the close request behind them must still come.
TEST_F(SdlBackendTest, AFullKeyQueueStillTakesTheCloseRequest) {
  constexpr int kTyped = 200;
  for (int i = 0; i < kTyped; ++i) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    text.text.windowID = SDL_GetWindowID(GameWindow());
    std::strcpy(text.text.text, "a");
    Push(text);
  }
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);

  std::vector<std::string> read;
  for (int i = 0; i <= kTyped; ++i) {
    std::string key = ReadKey();
    if (key.empty()) break;
    read.push_back(key);
    if (key == kKeyClose) break;
  }
  ASSERT_FALSE(read.empty());
  EXPECT_EQ(read.back(), kKeyClose);
  EXPECT_LT(read.size(), static_cast<size_t>(kTyped) + 1) << "the queue has a limit, or nothing here is tested";
  for (size_t i = 0; i + 1 < read.size(); ++i) EXPECT_EQ(read[i], "a");
  EXPECT_TRUE(CloseRequested());
  // Whoever read it, every later read reports it: a menu that takes the
  // request for itself leaves it for the play screen, which exits.
  EXPECT_EQ(ReadKey(), kKeyClose);
}

TEST_F(SdlBackendTest, PageKeysAndTheWheelComeAsScrollKeys) {
  ForgetCloseRequest();  // an earlier test's, which every read would report
  const Uint32 id = SDL_GetWindowID(GameWindow());
  for (SDL_Keycode sym : {SDLK_PAGEUP, SDLK_PAGEDOWN}) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.windowID = id;
    key.key.keysym.sym = sym;
    Push(key);
  }
  // Up, down, and up on a wheel that reports itself flipped: down.
  for (auto [y, flipped] : {std::pair{1, false}, std::pair{-2, false}, std::pair{1, true}}) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.windowID = id;
    wheel.wheel.y = y;
    wheel.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    Push(wheel);
  }
  std::vector<std::string> read;
  for (std::string key = ReadKey(); !key.empty() && read.size() < 10; key = ReadKey()) read.push_back(key);
  EXPECT_EQ(read, (std::vector<std::string>{kKeyPageUp, kKeyPageDown, kKeyWheelUp, kKeyWheelDown, kKeyWheelDown}));
}

}  // namespace

// Typed text comes one key a character, each in its UTF-8 bytes, whether the
// game can keep it or not (it says so itself); control characters and bytes
// that are no UTF-8 are no keys.
TEST_F(SdlBackendTest, TypedTextComesAsOneKeyACharacter) {
  ForgetCloseRequest();  // one an earlier test made would stand before every key
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  text.text.windowID = SDL_GetWindowID(GameWindow());
  std::strcpy(text.text.text, "Zo\xc3\xab\x01\xe2\x82\xac\xc2\x85\xff!");
  Push(text);
  std::vector<std::string> read;
  for (std::string key = ReadKey(); !key.empty() && read.size() < 10; key = ReadKey()) read.push_back(key);
  EXPECT_EQ(read, (std::vector<std::string>{"Z", "o", "\xc3\xab", "\xe2\x82\xac", "!"}));
}

TEST_F(SdlBackendTest, TabAndShiftTabAreKeysOfTheirOwn) {
  ForgetCloseRequest();
  for (uint16_t mod : {uint16_t{KMOD_NONE}, uint16_t{KMOD_LSHIFT}}) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.windowID = SDL_GetWindowID(GameWindow());
    key.key.keysym.sym = SDLK_TAB;
    key.key.keysym.scancode = SDL_SCANCODE_TAB;
    key.key.keysym.mod = mod;
    Push(key);
  }
  EXPECT_EQ(ReadKey(), kKeyTab);
  EXPECT_EQ(ReadKey(), kKeyShiftTab);
  EXPECT_EQ(ReadKey(), "");
}
