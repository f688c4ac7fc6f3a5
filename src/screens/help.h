#pragma once
#include <string>
void RunHelpScreen();
void DrawKeyLine(int x, int y, const std::string& text);
void DrawTopicMenu(int row);
