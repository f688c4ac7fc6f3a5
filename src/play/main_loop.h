// Start-up, the main loop and its commands, the exit.
#pragma once

#include "play/saving.h"
#include "rules/prefs.h"  // SetDefaultSettings

void StartProgram();
// The first frame of a run: the title picture over the cleared window, or
// the cleared window alone when there is no picture. The start waits for
// the player (at most 15 seconds) after it.
void ShowTitlePicture();
// What the start makes of the files LoadSavedFiles took (or did not).
void SettleLoadedFiles(const LoadedFiles& loaded);
void RunMainLoop();
// Saves; false (said on standard error and in the window) when the save
// failed.
bool ShutDown();
// ShutDown, then the end of the process: the one way out, from the main
// loop, the select-game screen or a question closed by the window. Ends
// with 0, or with 1 when the save failed.
[[noreturn]] void ExitGame();
void EnterPlayScreen();
// The select-game screen, which starts a game, or ends the program (saved)
// when the player leaves it.
void SelectGame();
void ReplayGame();
bool IsGameOver();
// Every global record to its start-of-run state (game, settings, play
// state, buttons, message log, mouse dispatcher): for tools and tests.
void ResetRunState();
