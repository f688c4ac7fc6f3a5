#pragma once
#include <string>

#include "view/buttons.h"

struct HelpButtons {
  Button topics;  // the topic menu, a list of rows
  Button next, prev, ok;
};
extern HelpButtons helpButtons;

void RunHelpScreen();
void DrawKeyLine(int x, int y, const std::string& text);
void DrawTopicMenu(int row);

// Topics of the help menu, in menu order.
namespace Topic {
enum : int { Basic, Keyboard, Encounters, Stats, Skills, Powers, Autoplayer, GetMore, About, Numbers };
}
constexpr int kTopicCount = 10;
// Pages of a topic: one per item for the four reference topics, two for
// the numbers, else 1.
int TopicPageCount(int topic);
bool IsPagedTopic(int topic);
// Draws one page inside the page frame (the frame itself is the caller's).
void DrawHelpPage(int topic, int page);
