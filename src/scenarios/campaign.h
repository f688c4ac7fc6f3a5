// Starting games, stepping through campaigns, the end of a scenario, the score.
#pragma once

#include <cstdint>

void StartNewGame();
void NewGame();
void StartCampaignStep();
void NextCampaignStep();
int32_t Score();
// Whether the scenario just won is followed by another campaign step.
bool CampaignGoesOn();
// A campaign entry as a kScenarioTable row: -20 to -24 draw a scenario of
// difficulty 1 to 5 (any lower value difficulty 1); other entries are rows.
int32_t ResolveCampaignEntry(int32_t entry);
