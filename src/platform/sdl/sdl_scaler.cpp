// The canvas in the window at a whole-number scale: nearest-neighbour
// pixels, centred, the margins in the game's background colour; the keys
// that change the scale; and the way back from window to canvas pixels.
#include <algorithm>
#include <utility>

#include "platform/canvas.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/window_controls.h"
#include "platform/window_scale.h"

namespace {

// What the window shows now, and on which surface it was laid out: a new
// surface (after a resize) is drawn whole.
ScaledView shown;
const SDL_Surface* laidOutOn = nullptr;
int laidOutWidth = 0;
int laidOutHeight = 0;

int windowScale = 1;       // the scale the window has when not full screen
int chosenScale = 0;       // remembered or picked by the player; 0 for none
bool scaleForced = false;  // a benchmark's: the window opens at chosenScale
// The size this program last gave the window: any other size is the
// player's own resizing.
int givenWidth = 0;
int givenHeight = 0;
bool fullScreen = false;
uint32_t marginColour = 0xFF000000;
int unfitScale = 0;  // a larger scale asked for that does not fit, until taken

bool IsPlainArgb(const SDL_Surface* surface) {
  return surface->format->format == SDL_PIXELFORMAT_ARGB8888 ||
         surface->format->format == SDL_PIXELFORMAT_RGB888;  // XRGB8888
}

// The usable area of the display the window is on (or will open on).
bool UsableArea(SDL_Rect& usable) {
  const int display = GameWindow() != nullptr ? std::max(0, SDL_GetWindowDisplayIndex(GameWindow())) : 0;
  return SDL_GetDisplayUsableBounds(display, &usable) == 0;
}

// The largest scale whose window fits the usable area.
int DisplayFit() {
  SDL_Rect usable;
  if (!UsableArea(usable)) return 1;
  return FittingScale(usable.w, usable.h);
}

// A window that grew from its top left corner can reach past the screen's
// usable area: moved back inside it, its frame included, as far as it fits.
void KeepOnDisplay() {
  SDL_Window* window = GameWindow();
  SDL_Rect usable;
  if (window == nullptr || !UsableArea(usable)) return;
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
  int x = 0, y = 0;
  SDL_GetWindowPosition(window, &x, &y);
  const int toX = std::max(usable.x + left, std::min(x, usable.x + usable.w - right - givenWidth));
  const int toY = std::max(usable.y + top, std::min(y, usable.y + usable.h - bottom - givenHeight));
  if (toX != x || toY != y) SDL_SetWindowPosition(window, toX, toY);
}

// Scales the canvas rectangle `from` straight into the surface's pixels and
// returns the window rectangle it covers.
SDL_Rect CopyPlain(const SDL_Rect& from, SDL_Surface* surface) {
  const int pitch = surface->pitch / static_cast<int>(sizeof(uint32_t));
  const PixelTarget target = {static_cast<uint32_t*>(surface->pixels), pitch, surface->w, surface->h};
  const CanvasRect to = ScaleInto(Canvas(), {from.x, from.y, from.w, from.h}, shown, target);
  return {to.x, to.y, to.w, to.h};
}

// Some other surface format: SDL converts while it stretches (nearest
// neighbour, SDL's default for surfaces).
SDL_Rect CopyConverted(const SDL_Rect& from, SDL_Surface* surface) {
  const Image& canvas = Canvas();
  SDL_Rect to = {shown.left + from.x * shown.scale, shown.top + from.y * shown.scale, from.w * shown.scale,
                 from.h * shown.scale};
  SDL_Surface* source =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(canvas.pixels.data()), canvas.width, canvas.height, 32,
                                         canvas.width * static_cast<int>(sizeof(uint32_t)), SDL_PIXELFORMAT_ARGB8888);
  if (source == nullptr) return {to.x, to.y, 0, 0};
  SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_Rect part = from;
  SDL_BlitScaled(source, &part, surface, &to);  // leaves `to` clipped to the surface
  SDL_FreeSurface(source);
  return to;
}

// The window rectangle the scaled canvas rectangle covers, clipped to the
// surface; empty when nothing was copied.
SDL_Rect CopyScaled(const SDL_Rect& from, SDL_Surface* surface) {
  if (!IsPlainArgb(surface)) return CopyConverted(from, surface);
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return {0, 0, 0, 0};
  const SDL_Rect to = CopyPlain(from, surface);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return to;
}

// A canvas rectangle clipped to the canvas.
SDL_Rect OnCanvas(const SDL_Rect& rect) {
  const SDL_Rect whole = {0, 0, kScreenWidth, kScreenHeight};
  SDL_Rect clipped;
  if (!SDL_IntersectRect(&rect, &whole, &clipped)) return {0, 0, 0, 0};
  return clipped;
}

bool IsLaidOut(const SDL_Surface* surface) {
  return surface == laidOutOn && surface->w == laidOutWidth && surface->h == laidOutHeight;
}

// Places the picture on a new surface and fills what it leaves around it:
// the picture's own pixels come with the copy that follows, so they are
// written once.
void LayOut(SDL_Surface* surface) {
  // The part of the surface the window really shows: all of it, but after a
  // full screen nobody granted.
  int width = surface->w;
  int height = surface->h;
  RealWindowSize(width, height);
  shown = CentredView(width, height);
  laidOutOn = surface;
  laidOutWidth = surface->w;
  laidOutHeight = surface->h;
  const Uint32 margin =
      SDL_MapRGB(surface->format, (marginColour >> 16) & 0xFF, (marginColour >> 8) & 0xFF, marginColour & 0xFF);
  const int right = shown.left + kScreenWidth * shown.scale;
  const int bottom = shown.top + kScreenHeight * shown.scale;
  // Out to the surface's edges: what lies beyond the window is never seen.
  const SDL_Rect margins[] = {
      {0, 0, surface->w, shown.top},                               // above
      {0, bottom, surface->w, surface->h - bottom},                // below
      {0, shown.top, shown.left, bottom - shown.top},              // left
      {right, shown.top, surface->w - right, bottom - shown.top},  // right
  };
  for (const SDL_Rect& m : margins) {
    if (m.w > 0 && m.h > 0) SDL_FillRect(surface, &m, margin);
  }
}

int DropExposure(void* window, SDL_Event* event) {
  return event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_EXPOSED &&
                 event->window.windowID == SDL_GetWindowID(static_cast<SDL_Window*>(window))
             ? 0
             : 1;
}

// Sends the whole window surface. The exposures already heard of are
// reports from before it, which the server carries out ahead of this
// picture: it answers them, and they are dropped. Only an exposure heard
// of later means that the window lost pixels since.
void UpdateWholeWindow(SDL_Window* window) {
  SDL_UpdateWindowSurface(window);
  SDL_FilterEvents(DropExposure, window);
}

// The whole picture on a surface of its own size: after the window opened
// or changed size, or its margins changed colour.
void PresentWhole(SDL_Window* window) {
  // Whatever the server has reported so far, heard of now, so that this
  // picture answers it (a change of size heard of here makes a new surface).
  SDL_PumpEvents();
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr) return;
  LayOut(surface);
  CopyScaled({0, 0, kScreenWidth, kScreenHeight}, surface);
  UpdateWholeWindow(window);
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
  const int fit = DisplayFit();
  if (step > 0 && windowScale < kMostScale && windowScale + 1 > fit) {
    unfitScale = windowScale + 1;
    return;
  }
  windowScale = SteppedScale(windowScale, step, fit);
  chosenScale = windowScale;
  GiveWindowScale(windowScale);
  KeepOnDisplay();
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
  const int fit = scaleForced ? chosenScale : DisplayFit();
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

int TakeUnfitScale() { return std::exchange(unfitScale, 0); }

void ForceWindowScale(int scale) {
  chosenScale = std::clamp(scale, 1, kMostScale);
  scaleForced = true;
}

bool WindowFitsDisplay() { return GameWindow() != nullptr && DisplayFit() >= windowScale; }

void SetMarginColour(uint32_t colour) {
  marginColour = colour;
  laidOutOn = nullptr;  // drawn anew at the next present
}

void PresentScaled(const SDL_Rect* canvasRects, int count) {
  SDL_Window* window = GameWindow();
  if (window == nullptr) return;
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr) return;
  if (!IsLaidOut(surface)) {
    PresentWhole(window);
    return;
  }
  constexpr int kMostRects = 64;
  SDL_Rect changed[kMostRects];
  int used = 0;
  for (int i = 0; i < count; ++i) {
    const SDL_Rect from = OnCanvas(canvasRects[i]);
    if (from.w == 0 || from.h == 0) continue;
    const SDL_Rect to = CopyScaled(from, surface);
    if (to.w == 0 || to.h == 0) continue;
    if (used < kMostRects) {
      changed[used++] = to;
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
  if (IsLaidOut(surface)) {
    SDL_PumpEvents();
    UpdateWholeWindow(window);
  } else {
    PresentWhole(window);
  }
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
