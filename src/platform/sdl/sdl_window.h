// Shared between the SDL backend's own files: the one game window.
#pragma once

#include <SDL.h>

// The open game window, or nullptr before OpenWindow and after CloseWindow.
SDL_Window* GameWindow();
// Shows the window surface again as last presented (after an expose).
void RefreshWindow();
