// The four-line message log, pauses paced by the game speed, the Yes/No
// confirmation and the wait for the player.
#pragma once

#include <string>

struct MessageLog {
  std::string lines[4];  // lines[0] is line 1, the newest
};
extern MessageLog messageLog;

void ShowMessage(const std::string& text, int mark);
void RedrawLog();
void ClearLog();

int PauseLength(int baseMs);  // what Pause would sleep at the current speed
void Pause(int baseMs);
int Confirm(const std::string& question, int skip);
void WaitForContinue(const std::string& key);
