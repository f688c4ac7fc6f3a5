// Every clickable thing on every screen is a Button.
#pragma once

#include <cstdint>
#include <string>

struct Button {
  int32_t kind = 0;  // 1 board grid, 2 stats grid, 0 anything else
  int32_t left = 0, top = 0;
  int32_t width = 0, height = 0;
  int32_t pressedCol = 0, pressedRow = 0;
  int32_t hoverCol = -1, hoverRow = 0;
  int32_t cellWidth = 0, cellHeight = 0;
  int32_t style = 1;  // 1 plain, 2 tile grid
  std::string caption;
  int32_t selected = 0;
  bool hidden = false;
  bool hotKey = false;
};

namespace Target {
enum : int {
  BoardGrid = 1, StatsGrid = 2, GameList = 3, ModeChoice = 4, Done = 6, Second = 7,
  Scores = 8, New = 9, Exit = 10, Replay = 11, Help = 12, TopicList = 13,
  NextPage = 14, PrevPage = 15, SpeedUp = 16, SpeedDown = 17, Prefs = 19,
  Continue = 20, TradeFirst = 21, TradeLast = 29, SwitchFirst = 30, SwitchLast = 36,
  Count = 37
};
}

// Indexed by TargetId; entries 0, 5 and 18 are unused.
extern Button buttons[Target::Count];

void SetUpButtons();  // every record to its start-up geometry, caption and flags
void DrawButton(const Button& b);
void ShowButton(Button& b, const std::string& caption);
void EraseButton(const Button& b);
int CentreX(const Button& b);
// Where DrawButton writes the caption; the pressed look writes it there too.
int CaptionX(const Button& b);
int CaptionY(const Button& b);
