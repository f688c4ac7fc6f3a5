// Shared between the SDL backend's own files: the one game window and the
// scaled picture in it.
#pragma once

#include <SDL.h>

// The open game window, or nullptr before OpenWindow and after CloseWindow.
SDL_Window* GameWindow();
// Shows the window surface again as last presented (after an expose or a
// change of size, which also lays the picture out anew).
void RefreshWindow();

// The window's size for its first showing: the remembered scale, kept to
// what fits the display's usable area, or the largest that fits.
int OpeningScale();
// Scales the given canvas rectangles into the window surface and presents
// them. When the surface is new or has another size, the whole picture and
// its margins are drawn instead.
void PresentScaled(const SDL_Rect* canvasRects, int count);
// Ctrl+Plus, Ctrl+Minus, Ctrl+0 and F11: true when the key was one of them
// and was taken here (it then never reaches the game).
bool TakeScaleKey(const SDL_KeyboardEvent& key);
// After the window changed size: the player's resizing is a choice of scale.
void OnWindowResized(int width, int height);
// The size the window really has on the screen, at most the given width
// and height (those of its surface), which are left alone where nothing
// more is known. SDL takes a full screen asked for as granted and sizes the
// surface for the screen even where no window manager carries it out.
void RealWindowSize(int& width, int& height);
// The canvas pixel under a window position; false in the margins.
bool CanvasPointAt(int x, int y, int& canvasX, int& canvasY);
