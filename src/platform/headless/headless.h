// Controls of the headless backend, for tests and tools: scripted input, a
// virtual clock, and a look at what was presented.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/platform.h"

// Forget every queue, zero the clock, clear the canvas and counters.
void HeadlessReset();

// Keys are handed out one per ReadKey call, in order; "" when none is left.
void QueueKey(const std::string& key);
// A key the player presses when the virtual clock reaches atMs: until then
// ReadKey gives "" and the keys queued after it wait behind it, and a wait
// with a later deadline (WaitForEvent) ends at atMs.
void QueueKeyAt(uint64_t atMs, const std::string& key);
int QueuedKeysLeft();

// Mouse states are handed out one per ReadMouse call; when the queue is
// empty the last state handed out stays (the pointer is held where it is).
void QueueMouse(int x, int y, uint32_t buttons);
// A mouse state the player makes when the virtual clock reaches atMs, as
// QueueKeyAt does for keys.
void QueueMouseAt(uint64_t atMs, int x, int y, uint32_t buttons);
// Convenience: a left click at (x, y): down, then up.
void QueueClick(int x, int y);
int QueuedMiceLeft();

// Virtual clock: starts at 0. WaitForEvent moves it at once to the deadline,
// or to the time of the next key or mouse state queued with QueueKeyAt or
// QueueMouseAt if that comes first. A wait with no deadline and no such key would never end: it stops
// the program with a message instead of hanging the test.
uint64_t VirtualMs();
void AdvanceClockMs(uint64_t ms);

// How many times the canvas was presented, what the presents have shown (the
// changed rectangles of each, laid over the frame before, as in a window)
// and the rectangles the last present showed.
int PresentCount();
const Image& PresentedFrame();
const std::vector<CanvasRect>& PresentedRects();
// Whether a present keeps a copy of the frame (on after a reset). Programs
// that play many games and never look at frames turn it off: the copy would
// be most of their work.
void CaptureFrames(bool on);
const std::string& WindowTitle();
// Called with every frame as it is presented (nullptr: none), so a tool can
// fingerprint each frame without keeping copies, or a test watch what a
// modal loop shows on its way.
void SetPresentHook(void (*hook)(const Image& frame));

// The folder ProgramFolder() reports (default: the current directory).
void SetProgramFolder(const std::string& folder);
// The folder UserDataFolder() reports (default: none, "").
void SetUserDataFolder(const std::string& folder);
// The width of the last window icon (0 when none was set). There is no
// window to resize: ChosenWindowScale reports what SetWindowScale kept.
int WindowIconWidth();
// What TakeUnfitScale reports next, as if a scale key had asked for a scale
// larger than the screen.
void SetUnfitScale(int scale);

// What SavesAsPlayGoes reports (off after a reset, as on the desktop), so a
// test can play as the browser does.
void SetSavesAsPlayGoes(bool on);

// ExitProcess really ends the process in both backends; tests that need it
// use a death test (EXPECT_EXIT) and look at the files it left.
