// The real backend: one SDL window presented through its own surface, the
// system message box, SDL's clocks and the program's folder.
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "platform/canvas.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_window.h"

namespace {

SDL_Window* window = nullptr;
std::string windowTitle;

bool IsPlainArgb(const SDL_Surface* surface) {
  return surface->format->format == SDL_PIXELFORMAT_ARGB8888 ||
         surface->format->format == SDL_PIXELFORMAT_RGB888;  // XRGB8888
}

void CopyCanvasInto(SDL_Surface* surface) {
  const Image& canvas = Canvas();
  if (IsPlainArgb(surface) && surface->w >= canvas.width && surface->h >= canvas.height) {
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    for (int row = 0; row < canvas.height; ++row) {
      SDL_memcpy(static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(row) * surface->pitch,
                 canvas.pixels.data() + static_cast<size_t>(row) * canvas.width,
                 sizeof(uint32_t) * canvas.width);
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return;
  }
  // Some other surface format: let SDL convert while it copies.
  SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint32_t*>(canvas.pixels.data()), canvas.width, canvas.height, 32,
      canvas.width * static_cast<int>(sizeof(uint32_t)), SDL_PIXELFORMAT_ARGB8888);
  if (from == nullptr) return;
  SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(from, nullptr, surface, nullptr);
  SDL_FreeSurface(from);
}

}  // namespace

SDL_Window* GameWindow() { return window; }

void RefreshWindow() {
  if (window != nullptr && SDL_GetWindowSurface(window) != nullptr) SDL_UpdateWindowSurface(window);
}

bool OpenWindow(const std::string& title) {
  if (window != nullptr) return true;
  // The frame is tiny: a plain window surface is all it needs, and it keeps
  // the GL stack (and its memory) out of the process.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // A patience-like game sits idle for long spells; it has no reason to keep
  // the screen awake.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
  // With no display SDL falls back to a driver that shows nothing; a game
  // nobody can see or reach would wait for input forever.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) {
    SDL_Quit();
    return false;
  }
  windowTitle = title;
  window = SDL_CreateWindow(windowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            kScreenWidth, kScreenHeight, SDL_WINDOW_SHOWN);
  if (window == nullptr) {
    SDL_Quit();
    return false;
  }
  SDL_StartTextInput();
  return true;
}

void SetWindowTitle(const std::string& title) {
  // Start-up names the window before opening it; keep the name for then.
  windowTitle = title;
  if (window != nullptr) SDL_SetWindowTitle(window, windowTitle.c_str());
}

void CloseWindow() {
  if (window == nullptr) return;
  SDL_StopTextInput();
  SDL_DestroyWindow(window);
  window = nullptr;
}

void PresentCanvas() {
  if (window == nullptr) return;
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr) return;
  CopyCanvasInto(surface);
  SDL_UpdateWindowSurface(window);
}

double ClockSeconds() {
  // Wall-clock seconds, so that a seed taken from it differs between runs.
  auto since = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration<double>(since).count();
}

uint64_t ClockMs() { return SDL_GetTicks64(); }

void SleepMs(int ms) {
  if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
}

bool AskYesNo(const std::string& title, const std::string& question) {
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
  };
  SDL_MessageBoxData box = {};
  box.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
  box.window = window;
  box.title = title.c_str();
  box.message = question.c_str();
  box.numbuttons = 2;
  box.buttons = buttons;
  int chosen = 0;
  if (SDL_ShowMessageBox(&box, &chosen) != 0) return false;
  return chosen == 1;
}

[[noreturn]] void ExitProcess(int code) {
  CloseWindow();
  SDL_Quit();
  std::exit(code);
}

std::string ProgramFolder() {
  static std::string folder;
  if (folder.empty()) {
    char* base = SDL_GetBasePath();
    folder = base != nullptr ? base : "./";
    SDL_free(base);
    if (folder.back() != PathSeparator()) folder += PathSeparator();
  }
  return folder;
}
