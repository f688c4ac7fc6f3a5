// The seam between the game and the machine. Implemented once per platform
// and chosen at link time: platform/sdl for the desktop window, platform/web
// for a browser page, platform/headless for tests and tools. Nothing else in
// the game talks to the operating system.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Window -------------------------------------------------------------------

// Opens the one 408x488 window. Returns false when no window can be had.
bool OpenWindow(const std::string& title);
void SetWindowTitle(const std::string& title);
void CloseWindow();
// Shows in the window what the canvas (platform/canvas.h) changed since the
// last present: its changed rectangles, nothing else.
void PresentCanvas();
// The window's picture, a colour-keyed image (0xFFFF00FF shows through).
struct Image;
void SetWindowIcon(const Image& icon);

// The window shows the canvas at a whole-number scale, 1 to kMostScale
// (platform/window_scale.h). A scale set before the window opens is the
// player's remembered choice, kept to what fits the screen; with none the
// window takes the largest that fits. ChosenWindowScale is the remembered
// or newly picked scale (a key, or resizing the window), and 0 when there is
// neither, so a start that only fitted the screen leaves nothing to remember.
void SetWindowScale(int scale);
int ChosenWindowScale();
// The larger scale a scale key last asked for that does not fit the
// screen, once (it is then forgotten); 0 when none did. The window stays as
// it was: the game says why.
int TakeUnfitScale();
// The colour around the picture when the window is larger than it.
void SetMarginColour(uint32_t colour);

// Input --------------------------------------------------------------------

// One key as a short text: "" when none waits; one character for an ordinary
// key (13 Enter, 27 Esc, 8 Backspace, a typed character as its UTF-8 bytes,
// so "\xc3\xab" for e with diaeresis: platform/utf8.h reads it); character
// 255 plus a scan-code letter for extended keys ("H" up, "P" down, "K" left,
// "M" right, "I" Page Up, "Q" Page Down; "u" and "d" for the wheel);
// character 255 plus "k" for the window's close request; character 26 for
// Ctrl+Z, as a terminal gives it; 9 for Tab and character 255 plus 15 for
// Shift+Tab, as the scan codes have them.
std::string ReadKey();

inline const std::string kKeyUp = "\xffH";
inline const std::string kKeyDown = "\xffP";
inline const std::string kKeyLeft = "\xffK";
inline const std::string kKeyRight = "\xffM";
inline const std::string kKeyClose = "\xffk";
inline const std::string kKeyEnter = "\r";
inline const std::string kKeyEsc = "\x1b";
inline const std::string kKeyBackspace = "\b";
inline const std::string kKeyCtrlZ = "\x1a";
inline const std::string kKeyTab = "\t";
inline const std::string kKeyShiftTab = "\xff\x0f";
// Page Up and Page Down by their scan codes; the wheel turned up or down a
// notch over the window comes as a key of its own, as no real key does.
inline const std::string kKeyPageUp = "\xffI";
inline const std::string kKeyPageDown = "\xffQ";
inline const std::string kKeyWheelUp = "\xffu";
inline const std::string kKeyWheelDown =
    "\xff"
    "d";
// The keys that only scroll: a wait for any key does not end on them.
inline bool IsScrollKey(const std::string& key) {
  return key == kKeyPageUp || key == kKeyPageDown || key == kKeyWheelUp || key == kKeyWheelDown;
}

struct MouseState {
  int x = -1;
  int y = -1;
  uint32_t buttons = 0;  // bit 0 left, bit 1 right, bit 2 middle
  bool ok = true;        // false when the read failed
};
constexpr uint32_t kLeftButton = 1;
constexpr uint32_t kAllButtons = 0xFFFFFFFFu;

// Outside the window x = y = -1 and every button bit is set.
MouseState ReadMouse();

// The left button held with the pointer in the window: outside it every bit
// reads as set, which is no press.
inline bool LeftPressInWindow(const MouseState& m) { return m.ok && m.x != -1 && (m.buttons & kLeftButton) != 0; }

// Time ---------------------------------------------------------------------

double ClockSeconds();
uint64_t ClockMs();

// The one wait. Returns when the window delivers an event (a key, the mouse
// moving or a button changing, a close request) or when ClockMs() reaches
// deadlineMs, whichever comes first. What arrives is kept for ReadKey and
// ReadMouse. Input that already waits unread does not end the wait, so a
// pause can wait out its time while keys typed meanwhile stay for later.
constexpr uint64_t kNoDeadline = UINT64_MAX;
void WaitForEvent(uint64_t deadlineMs);
// True while ReadKey or ReadMouse has something unread.
bool InputWaiting();
// True once the window has been asked to close; takes nothing from the keys.
bool CloseRequested();
// The close requests made so far are answered (the game is on its way out):
// from now on only a new one is seen, so a last notice can wait for it.
void ForgetCloseRequest();

// For a loop that reads one key and the mouse once a pass: the next pass
// comes at once while input waits, else at the next event or the deadline.
inline void AwaitNextPass(uint64_t deadlineMs = kNoDeadline) {
  if (!InputWaiting()) WaitForEvent(deadlineMs);
}

// Saving as play goes on ---------------------------------------------------

// True where the program can end with no close request, as a browser tab
// does when it is closed: the game then commits its files whenever they
// changed, after each completed move and each pass of the play screen, not
// only at exit (play/saving.h, SaveAsPlayGoes). The desktop saves at exit.
bool SavesAsPlayGoes();

// Process ------------------------------------------------------------------

// Ends the process with the given code. The headless backend lets a test
// intercept this (see headless.h).
[[noreturn]] void ExitProcess(int code);

// Files (shared by both backends: platform/files.cpp) ------------------------

// The folder holding the program's own file, ending with the separator.
std::string ProgramFolder();
// The user's own folder for the game ($XDG_DATA_HOME/gloamdeck/ on Linux),
// made when missing, ending with the separator; "" when there is none.
std::string UserDataFolder();
// True for an installed program: no gfx/ beside it, and its pictures in the
// installation's data folder (../share/gloamdeck/gfx from its own folder).
bool IsInstalledLayout();
// Where the saved files' folder goes: for an installed game the user's own
// folder, always; for a copy with its pictures beside it, its own folder
// when that can be written, else the user's. "" when there is none.
std::string SavesFolder();
// True when files can be made in `folder` (its write and search rights).
bool CanWriteIn(const std::string& folder);
char PathSeparator();
// Joins with the platform's separator: JoinPath("a/", "b") and JoinPath("a", "b") give "a/b".
std::string JoinPath(const std::string& folder, const std::string& name);
bool FileExists(const std::string& path);  // a regular file
bool FolderExists(const std::string& path);
bool MakeFolder(const std::string& path);  // true when it exists afterwards
// Reads a regular file that holds exactly `size` bytes. Its size is looked
// at first: a file of any other size is not read at all. False when the
// file is missing, of another size or cannot be read.
bool ReadFileOfSize(const std::string& path, size_t size, std::vector<uint8_t>& out);

// Files that change together: a save of several files in one folder.
struct FileWrite {
  std::string name;  // a plain name within the folder
  std::vector<uint8_t> bytes;
};
// Writes every file whole, or leaves every file as it was: each goes to a
// temporary beside it (its name and ".new"), flushed to disk; then a commit
// marker (the first file's name and ".commit"; a single file needs none)
// names them all; then each temporary is renamed over its file and the
// marker is removed. A crash before the marker is whole leaves the old
// files; after it, RecoverFiles finishes the renames. Nothing is written
// through a link: whatever stands at a temporary's or the marker's name is
// removed and the file made anew, and a saved file that is a link is
// replaced by a plain file. False, with the reason in `why`, when the save
// did not go through.
bool CommitFiles(const std::string& folder, const std::vector<FileWrite>& files, std::string& why);
// At start, before the files are read: finishes a commit of the files
// named (the same list, in the same order) that a crash stopped after its
// marker, then removes what stands at the temporaries' and the marker's
// names, an empty folder included, and nothing else.
void RecoverFiles(const std::string& folder, const std::vector<std::string>& names);
// Holds `folder` for this process until it ends, so that one running copy
// at a time uses the files there, by whatever path it is reached (a link,
// a bind mount). Holding it again is allowed.
enum class Hold {
  Taken,
  HeldByAnother,  // another running process holds it
  Failed,         // it cannot be held at all; the reason in `why`
};
Hold HoldFolder(const std::string& folder, std::string& why);
