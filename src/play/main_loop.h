// Start-up, the main loop and its commands, the exit.
#pragma once

#include "rules/prefs.h"  // SetDefaultSettings

void StartProgram();
// The title picture, then the wait for the player (at most 15 seconds).
void ShowTitlePicture();
void RunMainLoop();
void ShutDown();
// ShutDown, then the end of the process with code 0: the one way out, from
// the main loop, the select-game screen or a question closed by the window.
[[noreturn]] void ExitGame();
void EnterPlayScreen();
void ReplayGame();
bool IsGameOver();
// Every global record to its start-of-run state (game, settings, play
// state, buttons, message log, mouse dispatcher): for tools and tests.
void ResetRunState();
