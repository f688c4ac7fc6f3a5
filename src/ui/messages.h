// The four-line message log, pauses paced by the game speed, the Yes/No
// question and the one-button notice drawn in a panel over the screen, and
// the wait for the player.
#pragma once

#include <string>

#include "ui/play_state.h"

void ShowMessage(const std::string& text, int mark);
void RedrawLog();
void ClearLog();

int PauseLength(int baseMs);  // what Pause would sleep at the current speed
void Pause(int baseMs);
// Asks in a panel titled "confirm": 1 for Yes (a click on it, Enter, Y),
// 0 for No (a click on it, Esc, N); 1 at once when skip is 1. The window's
// close request ends the game as it does anywhere. The screen under the
// panel is put back exactly.
int Confirm(const std::string& question, int skip);
// How the game ends when the window is closed on a question: the main
// loop's way out, which saves and does not return. Without one, the close
// answers No.
void SetQuitGame(void (*quit)());
// The same panel with one button, OK, closed by a click on it, Enter, Esc
// or the window's close request.
void ShowNotice(const std::string& title, const std::string& text);
void WaitForContinue(const std::string& key);
