#pragma once

#include "view/buttons.h"

struct SelectGameButtons {
  Button list;  // the campaigns or the scenarios, a list of rows
  Button mode;  // Campaign or Scenario, two cells side by side
  Button start, exit;
};
extern SelectGameButtons selectGameButtons;

// What the player chose: a game started (the game record holds it), or to
// leave the program.
enum class SelectGameChoice { Started, Exit };
SelectGameChoice RunSelectGameScreen();
void DrawModeSelector(int cell);
void DrawGameList(int row);
