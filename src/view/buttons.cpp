/*
 * Holds the one table of buttons that the screens share, and draws them. SetUpButtons fills the
 * table with starting values; screens then move, caption or hide the records they use. Drawing
 * reads place and caption from the record, so changes must come before DrawButton. DrawButton
 * ignores the hidden flag, and setting that flag removes nothing from the screen: EraseButton does
 * that, while ShowButton clears the flag and draws.
 */
#include "view/buttons.h"

#include "view/screen.h"

Button buttons[Target::Count];

namespace {

Button& Place(int id, int left, int top, int width, int height, int cellWidth, int cellHeight,
              const char* caption) {
  Button& b = buttons[id];
  b.left = left;
  b.top = top;
  b.width = width;
  b.height = height;
  b.cellWidth = cellWidth;
  b.cellHeight = cellHeight;
  b.caption = caption;
  // Returned so that the caller can set further flags, such as hotKey, in the same statement.
  return b;
}

// A plain button of one cell.
Button& PlacePlain(int id, int left, int top, int width, int height, const char* caption) {
  return Place(id, left, top, width, height, width, height, caption);
}

Button& PlaceGrid(int id, int kind, int left, int top, int width, int height) {
  // Cells are 32 pixels square, so the 224 by 224 board has 7 by 7 cells and the 32 by 288 stats
  // grid one column of 9.
  Button& b = Place(id, left, top, width, height, 32, 32, "");
  b.kind = kind;
  b.style = 2;
  return b;
}

}  // namespace

void SetUpButtons() {
  // Back to defaults first, since Place leaves fields such as hidden, hotKey and selected alone.
  for (Button& b : buttons) b = Button{};
  PlaceGrid(Target::BoardGrid, 1, 8, 40, 224, 224);
  PlaceGrid(Target::StatsGrid, 2, 244, 40, 32, 288);
  // The height is only a starting value; DrawGameList sets it to 10 pixels a row.
  Place(Target::GameList, 260, 8, 140, 70, 140, 10, "");
  Place(Target::ModeChoice, 8, 8, 156, 16, 78, 16, "");
  PlacePlain(Target::Done, 168, 264, 48, 16, "");
  PlacePlain(Target::Second, 104, 264, 48, 16, "");
  // The play buttons run from Exit at the right edge leftwards, 3 pixels apart.
  PlacePlain(Target::Scores, 271, 464, 63, 16, "Scores ").hotKey = true;
  PlacePlain(Target::New, 7, 464, 63, 16, "New").hotKey = true;
  PlacePlain(Target::Exit, 337, 464, 63, 16, "Exit").hotKey = true;
  PlacePlain(Target::Replay, 73, 464, 63, 16, "Replay ").hotKey = true;
  PlacePlain(Target::Help, 205, 464, 63, 16, "Help").hotKey = true;
  Place(Target::TopicList, 5, 20, 83, 144, 85, 16, "");
  PlacePlain(Target::NextPage, 0, 0, 64, 16, "Next >");
  PlacePlain(Target::PrevPage, 0, 0, 64, 16, "< Prev");
  PlacePlain(Target::SpeedUp, 252, 124, 16, 16, "+");
  PlacePlain(Target::SpeedDown, 140, 124, 16, 16, "-");
  PlacePlain(Target::Prefs, 139, 464, 63, 16, "Prefs").hotKey = true;
  PlacePlain(Target::Continue, 150, 240, 74, 16, "Continue").hidden = true;
  for (int n = 0; n <= Target::TradeLast - Target::TradeFirst; ++n) {
    PlacePlain(Target::TradeFirst + n, 16, 48 + 35 * n, 32, 32, "+");
  }
  for (int n = 0; n <= Target::SwitchLast - Target::SwitchFirst; ++n) {
    // Switches 0 to 5 have their tops at 174 to 269; switch 6 is at 306.
    int top = n < 6 ? 174 + 19 * n : 306;  // the story switch sits apart
    PlacePlain(Target::SwitchFirst + n, 98, top, 52, 16, "on/off");
  }
}

// The caption is centred at 7 pixels a character; both halves are exact, so
// the sum is taken in halves and rounded once.
int CaptionX(const Button& b) {
  int64_t len = static_cast<int64_t>(b.caption.size());
  // "OK" on a button at 185, 48 wide: 370 + 48 - 14 = 404, halved to 202.
  return RoundHalfEven(2 * static_cast<int64_t>(b.left) + b.width - 7 * len, 2);
}

int CaptionY(const Button& b) { return RoundHalfEven(2 * static_cast<int64_t>(b.top) + b.height - 6, 2); }

void DrawButton(const Button& b) {
  int right = b.left + b.width, bottom = b.top + b.height;
  LockScreen();
  FillRect(b.left, b.top, right, bottom, kDimGrey);
  // Reaches one pixel further right and down than the frame drawn over it, leaving a thin black
  // edge there.
  FrameRect(b.left, b.top, right + 1, bottom + 1, kBlack);
  FrameRect(b.left, b.top, right, bottom, kButtonFrame);
  int tx = CaptionX(b), ty = CaptionY(b);
  DrawText(b.caption, tx, ty, kButtonFrame);
  // Writes the first letter again in yellow, exactly over the one already drawn.
  if (b.hotKey && !b.caption.empty()) DrawText(b.caption.substr(0, 1), tx, ty, kYellow);
  UnlockScreen();
}

void ShowButton(Button& b, const std::string& caption) {
  b.hidden = false;
  // An empty caption means keep the present one.
  if (!caption.empty()) b.caption = caption;
  DrawButton(b);
}

void EraseButton(const Button& b) {
  LockScreen();
  // The extra pixel each way takes in the black edge DrawButton leaves.
  FillRect(b.left, b.top, b.left + b.width + 1, b.top + b.height + 1, kBackground);
  UnlockScreen();
}

int CentreX(const Button& b) {
  int sum = b.left + b.width;
  // Rounds a negative sum down, where plain division would round towards zero: -3 gives -2, not
  // -1.
  return sum >= 0 ? sum / 2 : -((-sum + 1) / 2);
}
