// The stats column and the board as controls: stat clicks, board clicks and
// the targeting modes that a spell arms.
#pragma once

namespace Mode {
enum : int { Normal, Lightning, Bomb, Hand, Count };
}

int StatClick(int stat);
int BoardClick(int col, int row);
void SetGameMode(int mode);
void CancelGameMode();
void DrawModeIndicator();
const char* ModeName(int mode);  // "lightning", "bomb", "hand"; "" for normal
