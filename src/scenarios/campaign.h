// Starting games, stepping through campaigns, the end of a scenario, the score.
#pragma once

#include <cstdint>
#include <string>

void StartNewGame();
void NewGame();
void StartCampaignStep();
void NextCampaignStep();
void ShowStoryPage(const std::string& text);
int32_t Score();
void ShowScore();
void DrawBanner(const std::string& text, int offset, int height);
void ScenarioEnded();
