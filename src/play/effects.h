// Drawing one board square and its six animations.
#pragma once

#include <cstdint>

int SquareX(int col);  // 8 + 32 col
int SquareY(int row);  // 40 + 32 row

void DrawSquare(int col, int row);
void RevealSquare(int col, int row, int pauseMs);
void VanishSquare(int col, int row);
// alpha < 0 draws the tile transparent without blending.
void FlashSquare(int col, int row, int tile, int alpha, int pauseMs);
void BlinkSquare(int col, int row, int overlayTile, int times, int pauseMs);
void ShrinkSquare(int col, int row, int oldTile);
void HighlightSquare(int col, int row, int pauseMs);
// The hint's mark: the same flashing frame in colours of its own, apart
// from the yellow of a count that went up and the autoplayer's.
constexpr uint32_t kHintFrame = 0xFF00E0FF;
constexpr uint32_t kHintFrameBetween = 0xFF0060A0;
void FlashFrame(int x, int y, uint32_t colour, uint32_t between, int pauseMs);
void MarkHintSquare(int col, int row, int pauseMs);
// The hand's shrink: the old tile drawn back over the emptied square first.
void HandShrinkSquare(int col, int row, int oldTile);

// The spells' pictures: the sun's glow over the board, one segment of the
// bolt (offsets from the column's left edge), the bomb's rings, the scorch.
void DrawSunGlow();
void DrawBoltSegment(int col, int row, int fromOffset, int toOffset);
void DrawBombRings(int col, int row);
void MarkBlast(int col, int row);
