// One board square and its short animations. Every step is drawn inside its
// own lock so it reaches the window before the pause that follows it.
#include "play/effects.h"

#include "rules/catalogue.h"
#include "rules/game_state.h"
#include "rules/tile_numbers.h"
#include "scenarios/tables.h"
#include "ui/messages.h"
#include "view/screen.h"

namespace {

// Paints single squares and their animations straight onto the screen, reading the game state but
// never changing it. A square is built from its location's background and a tile over it, and most
// animations repeat a short cycle of drawing and pausing. What stays on screen at the end differs:
// some leave the square's current picture, others the bare background or an overlay. The caller
// must therefore bring the game state and the picture back together.
constexpr int kSteps = 31;
constexpr int kVanishPauseMs = 10;
constexpr int kShrinkSteps = 17;
// Pause scales this by the game speed: 40 becomes 120 ms at speed 0, 40 ms at speed 2 and nothing
// at speed 6.
constexpr int kShrinkPauseMs = 40;
constexpr int kHighlightFlashes = 4;
constexpr int kBombRings = 24;
constexpr int kRingPauseMs = 20;

int BackgroundTile(int col) { return kLocationTable[game.columns[col].location].backgroundTile; }

// Looks up what the square holds now, so an animation of something already removed needs its old
// tile passed in, as ShrinkSquare does.
int KindTile(int col, int row) { return kEncounterDefs[game.columns[col].squares[row]].tile; }

// Takes no lock itself; the callers hold it. The opaque background must come first, since it wipes
// the old picture.
void DrawBackgroundAndTile(int col, int row, int tile) {
  DrawTile(BackgroundTile(col), SquareX(col), SquareY(row), Way::Opaque);
  DrawTile(tile, SquareX(col), SquareY(row), Way::Transparent);
}

// The tile scaled into the size x size box at (x, y), transparent pixels skipped.
void DrawScaledTile(int tile, int x, int y, int size) {
  const Image& image = TileImage(tile);
  // The sampling below steps through rows of kTileSize pixels, so an image of another size would
  // be read wrongly.
  if (image.width != kTileSize || image.height != kTileSize) return;
  for (int dy = 0; dy < size; ++dy) {
    // Picks the nearest source row, rounding down: at size 16, dy 5 reads row 10. As dy stays
    // below size, the row stays inside the image.
    const uint32_t* source = &image.pixels[static_cast<size_t>(dy * kTileSize / size) * kTileSize];
    for (int dx = 0; dx < size; ++dx) {
      uint32_t colour = source[dx * kTileSize / size];
      if (colour != kTransparent) PutPixel(x + dx, y + dy, colour);
    }
  }
}

}  // namespace

int SquareX(int col) { return 8 + 32 * col; }

int SquareY(int row) { return 40 + 32 * row; }

void DrawSquare(int col, int row) {
  if (IsHidden(col, row)) return;
  LockScreen();
  DrawBackgroundAndTile(col, row, KindTile(col, row));
  UnlockScreen();
}

// Draws the full picture at every step and lets the clip uncover it from the top: two rows at step
// 1, all 32 at step 31. It does not ask IsHidden.
void RevealSquare(int col, int row, int pauseMs) {
  int x = SquareX(col), y = SquareY(row);
  for (int step = 1; step <= kSteps; ++step) {
    LockScreen();
    SetClip(x, y, x + kTileSize - 1, y + step);  // the band reaches the bottom row at the last step
    DrawBackgroundAndTile(col, row, KindTile(col, row));
    ClearClip();
    UnlockScreen();
    Pause(pauseMs);
  }
}

void VanishSquare(int col, int row) {
  int x = SquareX(col), y = SquareY(row);
  for (int step = 1; step <= kSteps; ++step) {
    LockScreen();
    SetClip(x, y, x + kTileSize - 1, y + step);
    DrawTile(BackgroundTile(col), x, y, Way::Opaque);
    // The clip is widened from the wiped band to the whole square so that the white lines show
    // below the band, yet cannot spill into the square underneath. At step 31 both lines fall
    // outside, leaving only background.
    SetClip(x, y, x + kTileSize - 1, y + kTileSize - 1);
    DrawLine(x, y + step + 1, x + kTileSize - 1, y + step + 1, kWhite);
    DrawLine(x, y + step + 3, x + kTileSize - 1, y + step + 3, kWhite);
    ClearClip();
    UnlockScreen();
    Pause(kVanishPauseMs);
  }
}

// Paints over whatever is on screen and leaves the tile there after the pause.
void FlashSquare(int col, int row, int tile, int alpha, int pauseMs) {
  if (alpha < 0) {
    DrawTile(tile, SquareX(col), SquareY(row), Way::Transparent);
  } else {
    DrawTile(tile, SquareX(col), SquareY(row), Way::Blended, alpha);
  }
  Pause(pauseMs);
}

void BlinkSquare(int col, int row, int overlayTile, int times, int pauseMs) {
  int x = SquareX(col), y = SquareY(row);
  for (int i = 0; i < times; ++i) {
    LockScreen();
    DrawBackgroundAndTile(col, row, KindTile(col, row));
    DrawTile(overlayTile, x, y, Way::Transparent);
    UnlockScreen();
    Pause(pauseMs);
    LockScreen();
    // The off phase shows the empty tile whatever the square holds, and it is also the final
    // picture.
    DrawBackgroundAndTile(col, row, kEncounterDefs[Enc::Empty].tile);
    UnlockScreen();
    // No pause after the last off phase: 3 times means 5 pauses.
    if (i + 1 < times) Pause(pauseMs);
  }
}

// The box loses a pixel on each side per step: 32, 30, down to 2 at inset 15. At inset 16 the size
// is 0 and only the background is drawn, which is how the square ends.
void ShrinkSquare(int col, int row, int oldTile) {
  int x = SquareX(col), y = SquareY(row);
  for (int inset = 0; inset < kShrinkSteps; ++inset) {
    int size = kTileSize - 2 * inset;
    LockScreen();
    DrawTile(BackgroundTile(col), x, y, Way::Opaque);
    if (size > 0) {
      DrawScaledTile(oldTile, x + inset, y + inset, size);
      FrameRect(x + inset, y + inset, x + inset + size - 1, y + inset + size - 1, kWhite);
    }
    UnlockScreen();
    Pause(kShrinkPauseMs);
  }
}

// Ends with the frame in the second colour still on screen, so the caller must redraw what lies
// under it.
void FlashFrame(int x, int y, uint32_t colour, uint32_t between, int pauseMs) {
  for (int i = 0; i < kHighlightFlashes; ++i) {
    LockScreen();
    FrameRect(x, y, x + kTileSize - 1, y + kTileSize - 1, colour);
    UnlockScreen();
    Pause(pauseMs);
    LockScreen();
    FrameRect(x, y, x + kTileSize - 1, y + kTileSize - 1, between);
    UnlockScreen();
    Pause(pauseMs);
  }
}

void HighlightSquare(int col, int row, int pauseMs) {
  if (IsHidden(col, row)) return;  // the player may not see what lies there
  FlashFrame(SquareX(col), SquareY(row), kYellow, kRed, pauseMs);
  // Removes the red frame that FlashFrame leaves behind.
  DrawSquare(col, row);
}

void MarkHintSquare(int col, int row, int pauseMs) {
  if (IsHidden(col, row)) return;
  FlashFrame(SquareX(col), SquareY(row), kHintFrame, kHintFrameBetween, pauseMs);
  DrawSquare(col, row);
}

void HandShrinkSquare(int col, int row, int oldTile) {
  LockScreen();
  DrawTile(oldTile, SquareX(col), SquareY(row), Way::Transparent);
  UnlockScreen();
  ShrinkSquare(col, row, oldTile);
}

// The spells' pictures ------------------------------------------------------

void DrawSunGlow() {
  // One lock around the whole board makes the glow appear everywhere at once. It blends with the
  // pixels already there, so a second call without a redraw would add to the first.
  LockScreen();
  for (int col = 0; col < kBoardColumns; ++col) {
    for (int row = 0; row < kBoardRows; ++row)
      DrawTile(Tiles::Highlight, SquareX(col), SquareY(row), Way::Blended, 128);
  }
  UnlockScreen();
}

// Runs from the bottom edge of the square to its top. For an unbroken bolt, the toOffset of one
// square must be the fromOffset of the square above.
void DrawBoltSegment(int col, int row, int fromOffset, int toOffset) {
  static constexpr int kOffsets[5] = {0, -1, -2, -1, 2};
  int x = SquareX(col) + fromOffset;
  int newX = SquareX(col) + toOffset;
  int bottom = SquareY(row) + 31;
  int top = SquareY(row);
  LockScreen();
  for (int d : kOffsets) DrawLine(x + d, bottom, newX + d, top, kYellow);
  UnlockScreen();
}

// Rings that grow from the target square's centre, kept inside the board.
void DrawBombRings(int col, int row) {
  int cx = SquareX(col) + 16;
  int cy = SquareY(row) + 16;
  // The clip stays set through all the steps. Asking for the column after the last and taking 1
  // gives the board's last pixel, 8 + 224 - 1 = 231 across.
  SetClip(SquareX(0), SquareY(0), SquareX(kBoardColumns) - 1, SquareY(kBoardRows) - 1);
  for (int step = 1; step <= kBombRings; ++step) {
    LockScreen();
    // The radius grows from 2 to 48, which reaches the far edges of the neighbouring squares.
    DrawCircle(cx, cy, 2 * step, kYellow);
    UnlockScreen();
    Pause(kRingPauseMs);
    LockScreen();
    // Black covers the yellow ring but does not bring back the squares beneath, so they stay
    // marked until redrawn.
    DrawCircle(cx, cy, 2 * step, kBlack);
    UnlockScreen();
  }
  ClearClip();
}

// The scorch left where a spell emptied a square.
void MarkBlast(int col, int row) {
  // The opaque background removes the old picture first, so the scorch lies on bare ground.
  LockScreen();
  DrawTile(BackgroundTile(col), SquareX(col), SquareY(row), Way::Opaque);
  DrawTile(Tiles::BlastMark, SquareX(col), SquareY(row), Way::Transparent);
  UnlockScreen();
}
