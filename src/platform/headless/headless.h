// Controls of the headless backend, for tests and tools: scripted input, a
// virtual clock, and a look at what was presented.
#pragma once

#include <cstdint>
#include <string>

#include "platform/canvas.h"
#include "platform/platform.h"

// Forget every queue, zero the clock, clear the canvas and counters.
void HeadlessReset();

// Keys are handed out one per ReadKey call, in order; "" when none is left.
void QueueKey(const std::string& key);
int QueuedKeysLeft();

// Mouse states are handed out one per ReadMouse call; when the queue is
// empty the last state handed out stays (the pointer is held where it is).
void QueueMouse(int x, int y, uint32_t buttons);
// Convenience: a left click at (x, y): down, then up.
void QueueClick(int x, int y);
int QueuedMiceLeft();

// Virtual clock: starts at 0, SleepMs advances it at once.
uint64_t VirtualMs();
void AdvanceClockMs(uint64_t ms);

// How many times the canvas was presented, and the last presented frame.
int PresentCount();
const Image& PresentedFrame();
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

// ExitProcess really ends the process in both backends; tests that need it
// use a death test (EXPECT_EXIT) and look at the files it left.
