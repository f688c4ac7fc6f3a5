// The story pages and the banners over the board.
#pragma once

#include <string>

// The page over the board, then the wait for Space or a click; the caller
// redraws the board.
void ShowStoryPage(const std::string& text);
void ShowScore();
void DrawBanner(const std::string& text, int offset, int height);
// The score and the result; inside a campaign, the Continue button.
void ScenarioEnded();
