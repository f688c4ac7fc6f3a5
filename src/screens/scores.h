/*
 * Shares the high-scores screen's one button and the call that runs it.
 */
#pragma once

#include "view/buttons.h"

struct ScoresButtons {
  Button ok;
};
extern ScoresButtons scoresButtons;

void RunScoresScreen();
