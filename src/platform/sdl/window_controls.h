// Controls of the SDL backend for the window benchmarks, beside
// platform/platform.h (as platform/headless/headless.h is for tests). No SDL
// here: a benchmark that uses them includes no SDL header.
#pragma once

// Before the window opens: it opens at `scale` (1 to kMostScale) whatever
// the display fits, so that a benchmark measures the scale it names.
void ForceWindowScale(int scale);
// Whether the open window's scale fits the display's usable area. A window
// larger than the display is drawn only where it lies on the display,
// which flatters the figures.
bool WindowFitsDisplay();
