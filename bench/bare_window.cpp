// The least an SDL2 program does to show a window of the game's size: open
// it, fill it with the game's background colour, present, then wait for the
// close request. bench/first_frame.py times its first painted frame against
// the game's.
#include <SDL.h>

int main(int, char**) {
  // A plain window surface, as the game has: without this SDL first makes a
  // window for GL, drops it and makes another, which takes several times as
  // long and would flatter the game.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 408,
                                        488, SDL_WINDOW_SHOWN);
  if (window == nullptr) return 1;
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr) return 1;
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0x2E, 0x47, 0x3B));
  SDL_UpdateWindowSurface(window);
  SDL_Event event;
  while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
