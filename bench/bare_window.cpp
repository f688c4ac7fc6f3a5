// The least an SDL2 program does to show a window of the game's size: open
// it, fill it with the game's background colour, present, then wait for the
// close request. bench/first_frame.py times its picture against the game's.
// With --presents it measures instead what a full present costs such a
// program: the whole window filled anew and sent, COUNT times in each of 5
// rounds; it prints the median of the rounds' mean times, as
// bench/window_bench.cpp's repetitions give theirs, and ends.
// Usage: bare_window [SCALE] [--presents COUNT]   (SCALE times the game's window size, default 1)
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

void MeasurePresents(SDL_Window* window, SDL_Surface* surface, int count) {
  const Uint32 colours[2] = {SDL_MapRGB(surface->format, 0x2E, 0x47, 0x3B), SDL_MapRGB(surface->format, 0, 0, 0)};
  std::vector<double> means;
  for (int round = 0; round < 5; ++round) {
    const Uint64 start = SDL_GetPerformanceCounter();
    for (int i = 0; i < count; ++i) {
      SDL_FillRect(surface, nullptr, colours[i % 2]);
      SDL_UpdateWindowSurface(window);
    }
    const double seconds =
        static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(SDL_GetPerformanceFrequency());
    means.push_back(seconds * 1e6 / count);
  }
  std::sort(means.begin(), means.end());
  std::printf("bare window %dx%d: full present median %.0f us (rounds of %d: %.0f to %.0f us)\n", surface->w,
              surface->h, means[2], count, means.front(), means.back());
}

}  // namespace

int main(int argc, char** argv) {
  int scale = 1;
  int presents = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--presents") == 0 && i + 1 < argc) {
      presents = std::atoi(argv[++i]);
    } else {
      scale = std::atoi(argv[i]);
    }
  }
  if (scale < 1) return 2;
  // A plain window surface, as the game has: without this SDL first makes a
  // window for GL, drops it and makes another, which takes several times as
  // long and would flatter the game.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 408 * scale,
                                        488 * scale, SDL_WINDOW_SHOWN);
  if (window == nullptr) return 1;
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr) return 1;
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0x2E, 0x47, 0x3B));
  SDL_UpdateWindowSurface(window);
  if (presents > 0) {
    MeasurePresents(window, surface, presents);
  } else {
    SDL_Event event;
    while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
    }
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
