// Start-up, the main loop and its commands, the exit.
#pragma once

#include "rules/prefs.h"  // SetDefaultSettings

void StartProgram();
void RunMainLoop();
void ShutDown();
void EnterPlayScreen();
void ReplayGame();
bool IsGameOver();
// Every global record to its start-of-run state (game, settings, play
// state, buttons, message log, mouse dispatcher): for tools and tests.
void ResetRunState();
