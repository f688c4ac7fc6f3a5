// Start-up, the main loop and its commands, the exit.
#pragma once

void StartProgram();
void RunMainLoop();
void ShutDown();
void EnterPlayScreen();
void ReplayGame();
void SetDefaultSettings();
bool IsGameOver();
