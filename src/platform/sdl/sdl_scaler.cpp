// The canvas in the window at a whole-number scale: nearest-neighbour
// pixels, centred, the margins in the game's background colour; the keys
// that change the scale; and the way back from window to canvas pixels.
#include <algorithm>
#include <cstring>

#include "platform/canvas.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_window.h"
#include "platform/window_scale.h"

namespace {

// What the window shows now, and on which surface it was laid out: a new
// surface (after a resize) is drawn whole.
ScaledView shown;
const SDL_Surface* laidOutOn = nullptr;
int laidOutWidth = 0;
int laidOutHeight = 0;

int windowScale = 1;  // the scale the window has when not full screen
int chosenScale = 0;  // remembered or picked by the player; 0 for none
// The size this program last gave the window: any other size is the
// player's own resizing.
int givenWidth = 0;
int givenHeight = 0;
bool fullScreen = false;
uint32_t marginColour = 0xFF000000;

bool IsPlainArgb(const SDL_Surface* surface) {
  return surface->format->format == SDL_PIXELFORMAT_ARGB8888 ||
         surface->format->format == SDL_PIXELFORMAT_RGB888;  // XRGB8888
}

// The largest scale whose window fits the usable area of the display the
// window is on (or will open on).
int DisplayFit() {
  const int display = GameWindow() != nullptr ? std::max(0, SDL_GetWindowDisplayIndex(GameWindow())) : 0;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return 1;
  return FittingScale(usable.w, usable.h);
}

// The canvas rectangle `from` at the shown scale, clipped to the surface.
SDL_Rect InWindow(const SDL_Rect& from, const SDL_Surface* surface) {
  SDL_Rect to = {shown.left + from.x * shown.scale, shown.top + from.y * shown.scale, from.w * shown.scale,
                 from.h * shown.scale};
  to.w = std::max(0, std::min(to.w, surface->w - to.x));
  to.h = std::max(0, std::min(to.h, surface->h - to.y));
  return to;
}

// Each canvas pixel becomes a scale x scale block: one row is widened, and
// copied down for the rest of its block.
void CopyPlain(const SDL_Rect& from, SDL_Surface* surface) {
  const Image& canvas = Canvas();
  const SDL_Rect to = InWindow(from, surface);
  if (to.w == 0 || to.h == 0) return;
  const int scale = shown.scale;
  auto* base = static_cast<uint8_t*>(surface->pixels);
  for (int row = 0; row < to.h; row += scale) {
    const int canvasY = from.y + row / scale;
    const uint32_t* source = canvas.pixels.data() + static_cast<size_t>(canvasY) * canvas.width + from.x;
    auto* first = reinterpret_cast<uint32_t*>(base + static_cast<size_t>(to.y + row) * surface->pitch) + to.x;
    if (scale == 1) {
      std::memcpy(first, source, sizeof(uint32_t) * to.w);
      continue;
    }
    // Whole blocks, then the part of one a narrower surface cuts off.
    int x = 0;
    for (const uint32_t* pixel = source; x + scale <= to.w; ++pixel, x += scale) std::fill_n(first + x, scale, *pixel);
    if (x < to.w) std::fill_n(first + x, to.w - x, source[x / scale]);
    for (int copy = 1; copy < scale && row + copy < to.h; ++copy) {
      std::memcpy(base + static_cast<size_t>(to.y + row + copy) * surface->pitch + sizeof(uint32_t) * to.x, first,
                  sizeof(uint32_t) * to.w);
    }
  }
}

// Some other surface format: SDL converts while it stretches (nearest
// neighbour, SDL's default for surfaces).
void CopyConverted(const SDL_Rect& from, SDL_Surface* surface) {
  const Image& canvas = Canvas();
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint32_t*>(canvas.pixels.data()), canvas.width, canvas.height, 32,
      canvas.width * static_cast<int>(sizeof(uint32_t)), SDL_PIXELFORMAT_ARGB8888);
  if (source == nullptr) return;
  SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_Rect part = from;
  SDL_Rect to = {shown.left + from.x * shown.scale, shown.top + from.y * shown.scale, from.w * shown.scale,
                 from.h * shown.scale};
  SDL_BlitScaled(source, &part, surface, &to);
  SDL_FreeSurface(source);
}

void CopyScaled(const SDL_Rect& from, SDL_Surface* surface) {
  if (IsPlainArgb(surface)) {
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    CopyPlain(from, surface);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  } else {
    CopyConverted(from, surface);
  }
}

// A canvas rectangle clipped to the canvas.
SDL_Rect OnCanvas(const SDL_Rect& rect) {
  const SDL_Rect whole = {0, 0, kScreenWidth, kScreenHeight};
  SDL_Rect clipped;
  if (!SDL_IntersectRect(&rect, &whole, &clipped)) return {0, 0, 0, 0};
  return clipped;
}

void LayOut(SDL_Surface* surface) {
  shown = CentredView(surface->w, surface->h);
  laidOutOn = surface;
  laidOutWidth = surface->w;
  laidOutHeight = surface->h;
  const Uint32 margin = SDL_MapRGB(surface->format, (marginColour >> 16) & 0xFF, (marginColour >> 8) & 0xFF,
                                   marginColour & 0xFF);
  SDL_FillRect(surface, nullptr, margin);
}

void GiveWindowScale(int scale) {
  givenWidth = kScreenWidth * scale;
  givenHeight = kScreenHeight * scale;
  if (GameWindow() != nullptr) SDL_SetWindowSize(GameWindow(), givenWidth, givenHeight);
}

// A step of +1 or -1, or 0 for back to 1x. Full screen keeps showing the
// largest fitting picture and takes no step: leaving it, the window manager
// gives the window back its old size, which would undo the step on screen
// while the scale file kept it.
void StepScale(int step) {
  if (fullScreen) return;
  windowScale = SteppedScale(windowScale, step, DisplayFit());
  chosenScale = windowScale;
  GiveWindowScale(windowScale);
  RefreshWindow();
}

void ToggleFullScreen() {
  fullScreen = !fullScreen;
  if (SDL_SetWindowFullscreen(GameWindow(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    fullScreen = !fullScreen;
  }
  RefreshWindow();
}

bool IsCtrlKey(const SDL_KeyboardEvent& key, std::initializer_list<SDL_Keycode> codes) {
  if ((key.keysym.mod & KMOD_CTRL) == 0) return false;
  return std::find(codes.begin(), codes.end(), key.keysym.sym) != codes.end();
}

}  // namespace

int OpeningScale() {
  const int fit = DisplayFit();
  windowScale = chosenScale > 0 ? std::min(chosenScale, fit) : fit;
  GiveWindowScale(windowScale);  // no window yet: only the size it is to open at
  return windowScale;
}

void SetWindowScale(int scale) {
  chosenScale = scale >= 1 && scale <= kMostScale ? scale : 0;
  if (GameWindow() != nullptr && chosenScale > 0 && !fullScreen) {
    windowScale = std::min(chosenScale, DisplayFit());
    GiveWindowScale(windowScale);
  }
}

int ChosenWindowScale() { return chosenScale; }

void SetMarginColour(uint32_t colour) {
  marginColour = colour;
  laidOutOn = nullptr;  // drawn anew at the next present
}

void PresentScaled(const SDL_Rect* canvasRects, int count) {
  SDL_Window* window = GameWindow();
  if (window == nullptr) return;
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr) return;
  if (surface != laidOutOn || surface->w != laidOutWidth || surface->h != laidOutHeight) {
    LayOut(surface);
    CopyScaled({0, 0, kScreenWidth, kScreenHeight}, surface);
    SDL_UpdateWindowSurface(window);
    return;
  }
  constexpr int kMostRects = 64;
  SDL_Rect changed[kMostRects];
  int used = 0;
  for (int i = 0; i < count; ++i) {
    const SDL_Rect from = OnCanvas(canvasRects[i]);
    if (from.w == 0 || from.h == 0) continue;
    CopyScaled(from, surface);
    if (used < kMostRects) {
      changed[used++] = InWindow(from, surface);
    } else {
      changed[kMostRects - 1] = {0, 0, surface->w, surface->h};  // too many: the whole window
    }
  }
  if (used > 0) SDL_UpdateWindowSurfaceRects(window, changed, used);
}

void RefreshWindow() {
  SDL_Window* window = GameWindow();
  if (window == nullptr) return;
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr) return;
  // The surface still holds the last frame presented, which is what to show
  // (the canvas may be half way through a batch); a new one has nothing yet.
  if (surface == laidOutOn && surface->w == laidOutWidth && surface->h == laidOutHeight) {
    SDL_UpdateWindowSurface(window);
    return;
  }
  const SDL_Rect whole = {0, 0, kScreenWidth, kScreenHeight};
  PresentScaled(&whole, 1);
}

bool TakeScaleKey(const SDL_KeyboardEvent& key) {
  if (key.keysym.sym == SDLK_F11) {
    if (key.repeat == 0) ToggleFullScreen();
    return true;
  }
  if (IsCtrlKey(key, {SDLK_EQUALS, SDLK_PLUS, SDLK_KP_PLUS})) {
    StepScale(+1);
  } else if (IsCtrlKey(key, {SDLK_MINUS, SDLK_KP_MINUS})) {
    StepScale(-1);
  } else if (IsCtrlKey(key, {SDLK_0, SDLK_KP_0})) {
    StepScale(0);
  } else {
    return false;
  }
  return true;
}

void OnWindowResized(int width, int height) {
  if (!fullScreen) {
    windowScale = CentredView(width, height).scale;
    if (width != givenWidth || height != givenHeight) chosenScale = windowScale;
  }
  RefreshWindow();
}

bool CanvasPointAt(int x, int y, int& canvasX, int& canvasY) { return WindowToCanvas(shown, x, y, canvasX, canvasY); }
