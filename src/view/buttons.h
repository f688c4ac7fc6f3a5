// Every clickable thing on every screen is a Button. Each screen keeps its
// own buttons; the Target numbers name them across all screens, so that a click
// says which button it was wherever it happened.
#pragma once

#include <cstdint>
#include <string>

// Selects the hover behaviour.
enum class ButtonKind : int32_t { Plain = 0, BoardGrid = 1, StatsGrid = 2 };
// How a press and a hover show.
enum class ButtonStyle : int32_t {
  Plain = 1,     // the pressed look is a dark face
  TileGrid = 2,  // pressed and hovered cells are drawn with the highlight tile
};

struct Button {
  ButtonKind kind = ButtonKind::Plain;
  int32_t left = 0, top = 0;
  int32_t width = 0, height = 0;
  int32_t pressedCol = 0, pressedRow = 0;
  int32_t hoverCol = -1, hoverRow = 0;
  int32_t cellWidth = 0, cellHeight = 0;
  ButtonStyle style = ButtonStyle::Plain;
  std::string caption;
  int32_t selected = 0;
  bool hidden = false;
  bool hotKey = false;
};

namespace Target {
enum : int {
  BoardGrid = 1,
  StatsGrid = 2,
  GameList = 3,
  ModeChoice = 4,
  Done = 6,
  Second = 7,
  Scores = 8,
  New = 9,
  Exit = 10,
  Replay = 11,
  Help = 12,
  TopicList = 13,
  NextPage = 14,
  PrevPage = 15,
  SpeedUp = 16,
  SpeedDown = 17,
  Prefs = 19,
  Continue = 20,
  TradeFirst = 21,
  TradeLast = 29,
  SwitchFirst = 30,
  SwitchLast = 36,
};
}

// A button of one cell as large as itself.
Button PlainButton(int left, int top, int width, int height, const char* caption);
// A list or choice of equal cells, without a caption.
Button CellButton(int left, int top, int width, int height, int cellWidth, int cellHeight);
// A grid of 32-pixel tiles (the board, the stats column).
Button TileGrid(ButtonKind kind, int left, int top, int width, int height);

void DrawButton(const Button& b);
void ShowButton(Button& b, const std::string& caption);
void EraseButton(const Button& b);
int CentreX(const Button& b);
// Where DrawButton writes the caption; the pressed look writes it there too.
int CaptionX(const Button& b);
int CaptionY(const Button& b);
