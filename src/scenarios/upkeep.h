// The end of every move. It may end the scenario too: the win is checked
// against the campaign and the game counted in the statistics, so it sits
// above the rules, with the scenarios.
#pragma once

void RunUpkeep();
int IsScenarioWon();
