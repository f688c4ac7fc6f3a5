// The real backend: one SDL window presented through its own surface (scaled
// by sdl_scaler.cpp), SDL's clocks and the folders.
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "build_info.h"
#include "platform/canvas.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_window.h"

namespace {

SDL_Window* window = nullptr;
std::string windowTitle;
std::vector<CanvasRect> changed;
std::vector<SDL_Rect> changedRects;

// SDL turns SIGTERM and SIGINT into a close request, so the game saves on
// its way out. A hang-up (a closed terminal, a logout) is the same request.
void OnHangUp(int) { ::raise(SIGTERM); }

void CloseOnHangUp() {
  struct sigaction current {};
  // Ignored on purpose (nohup), or taken by someone else: left as it is.
  if (::sigaction(SIGHUP, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) return;
  // Only while SDL holds SIGTERM: otherwise raising it would kill the game.
  if (::sigaction(SIGTERM, nullptr, &current) != 0 || current.sa_handler == SIG_DFL || current.sa_handler == SIG_IGN)
    return;
  struct sigaction hangUp {};
  hangUp.sa_handler = OnHangUp;
  sigemptyset(&hangUp.sa_mask);
  ::sigaction(SIGHUP, &hangUp, nullptr);
}

}  // namespace

SDL_Window* GameWindow() { return window; }

bool OpenWindow(const std::string& title) {
  if (window != nullptr) return true;
  // The frame is tiny: a plain window surface is all it needs, and it keeps
  // the GL stack (and its memory) out of the process.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // A patience-like game sits idle for long spells; it has no reason to keep
  // the screen awake.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // Desktops match a window to its menu entry and icon by this name (X11's
  // class, Wayland's app id); SDL would take the program's file name. One
  // set by the player still wins.
  ::setenv("SDL_VIDEO_X11_WMCLASS", GLOAMDECK_APP_ID, 0);
  ::setenv("SDL_VIDEO_WAYLAND_WMCLASS", GLOAMDECK_APP_ID, 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
  // With no display SDL falls back to a driver that shows nothing; a game
  // nobody can see or reach would wait for input forever.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) {
    SDL_Quit();
    return false;
  }
  windowTitle = title;
  const int scale = OpeningScale();
  window = SDL_CreateWindow(windowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth * scale,
                            kScreenHeight * scale, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
  if (window == nullptr) {
    SDL_Quit();
    return false;
  }
  // Smaller than the canvas would cut the picture off.
  SDL_SetWindowMinimumSize(window, kScreenWidth, kScreenHeight);
  SDL_StartTextInput();
  CloseOnHangUp();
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
  TakeChangedRects(changed);
  if (changed.empty()) return;
  changedRects.clear();
  for (const CanvasRect& r : changed) changedRects.push_back({r.x, r.y, r.w, r.h});
  PresentScaled(changedRects.data(), static_cast<int>(changedRects.size()));
}

void SetWindowIcon(const Image& icon) {
  if (window == nullptr || icon.width <= 0 || icon.height <= 0) return;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, icon.width, icon.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return;
  // The key colour shows the desktop through; everything else is opaque.
  auto* row = static_cast<uint8_t*>(surface->pixels);
  for (int y = 0; y < icon.height; ++y, row += surface->pitch) {
    auto* out = reinterpret_cast<uint32_t*>(row);
    for (int x = 0; x < icon.width; ++x) {
      const uint32_t pixel = icon.pixels[static_cast<size_t>(y) * icon.width + x];
      out[x] = pixel == kTransparent ? 0 : (pixel | 0xFF000000u);
    }
  }
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

double ClockSeconds() {
  // Wall-clock seconds, so that a seed taken from it differs between runs.
  auto since = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration<double>(since).count();
}

uint64_t ClockMs() { return SDL_GetTicks64(); }

// A desktop window always asks before it goes: the files are kept at exit.
bool SavesAsPlayGoes() { return false; }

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

std::string UserDataFolder() {
  static std::string folder;
  if (folder.empty()) {
    // No organisation: the folder is the game's own name.
    char* path = SDL_GetPrefPath("", "gloamdeck");
    if (path == nullptr) return "";
    folder = path;
    SDL_free(path);
    if (folder.back() != PathSeparator()) folder += PathSeparator();
  }
  return folder;
}
