// What the X server itself says of the window. Apart from the rest of the
// backend: Xlib's headers define names (None, Status, Window) that would
// clash with the game's.
#include <algorithm>

#include "platform/sdl/sdl_window.h"

#if defined(GLOAMDECK_X11)
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#endif

void RealWindowSize(int& width, int& height) {
#if defined(GLOAMDECK_X11)
  SDL_Window* window = GameWindow();
  if (window == nullptr) return;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  XWindowAttributes attributes;
  if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0) return;
  width = std::min(width, attributes.width);
  height = std::min(height, attributes.height);
#else
  (void)width;
  (void)height;
#endif
}
