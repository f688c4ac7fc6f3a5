// The end of every move.
#pragma once

void RunUpkeep();
int IsScenarioWon();
