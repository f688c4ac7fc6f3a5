/*
 * Builds Button values and paints them. The builders set geometry, caption, kind and style and
 * leave the other fields at their defaults. Painting and erasing are batched under the nesting
 * screen lock, so an outer lock defers the presenting.
 */
#include "view/buttons.h"

#include "view/screen.h"

Button CellButton(int left, int top, int width, int height, int cellWidth, int cellHeight) {
  Button b;
  b.left = left;
  b.top = top;
  b.width = width;
  b.height = height;
  b.cellWidth = cellWidth;
  b.cellHeight = cellHeight;
  return b;
}

Button PlainButton(int left, int top, int width, int height, const char* caption) {
  Button b = CellButton(left, top, width, height, width, height);
  b.caption = caption;
  return b;
}

Button TileGrid(ButtonKind kind, int left, int top, int width, int height) {
  Button b = CellButton(left, top, width, height, 32, 32);
  b.kind = kind;
  b.style = ButtonStyle::TileGrid;
  return b;
}

// The caption is centred at 7 pixels a character; both halves are exact, so
// the sum is taken in halves and rounded once.
int CaptionX(const Button& b) {
  int64_t len = static_cast<int64_t>(b.caption.size());
  // With left 10, width 60 and four characters: (20 + 60 - 28) / 2 = 26.
  return RoundHalfEven(2 * static_cast<int64_t>(b.left) + b.width - 7 * len, 2);
}

int CaptionY(const Button& b) { return RoundHalfEven(2 * static_cast<int64_t>(b.top) + b.height - 6, 2); }

// Draws even a hidden button, so callers check that flag first.
void DrawButton(const Button& b) {
  int right = b.left + b.width, bottom = b.top + b.height;
  LockScreen();
  FillRect(b.left, b.top, right, bottom, kDimGrey);
  FrameRect(b.left, b.top, right + 1, bottom + 1, kBlack);
  // Leaves the black frame showing one pixel beyond the right and bottom edges.
  FrameRect(b.left, b.top, right, bottom, kButtonFrame);
  int tx = CaptionX(b), ty = CaptionY(b);
  DrawText(b.caption, tx, ty, kButtonFrame);
  if (b.hotKey && !b.caption.empty()) DrawText(b.caption.substr(0, 1), tx, ty, kYellow);
  UnlockScreen();
}

void ShowButton(Button& b, const std::string& caption) {
  b.hidden = false;
  // An empty caption keeps the present one.
  if (!caption.empty()) b.caption = caption;
  DrawButton(b);
}

// Does not set hidden; the extra pixel covers the black edge.
void EraseButton(const Button& b) {
  LockScreen();
  FillRect(b.left, b.top, b.left + b.width + 1, b.top + b.height + 1, kBackground);
  UnlockScreen();
}

int CentreX(const Button& b) {
  int sum = b.left + b.width;
  // Rounds down for negative sums too: -3 gives -2.
  return sum >= 0 ? sum / 2 : -((-sum + 1) / 2);
}
