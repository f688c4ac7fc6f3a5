// The stats column as spell book: stat clicks, targeting modes, board clicks
// and the five spells.
#pragma once

#include <string>

namespace Mode {
enum : int { Normal, Lightning, Bomb, Hand };
}

int StatClick(int stat);
int BoardClick(int col, int row);
void SetGameMode(int mode);
void CancelGameMode();
void DrawModeIndicator();
const char* ModeName(int mode);  // "lightning", "bomb", "hand"; "" for normal

void CastSun();
void CastShield();
void StrikeLightning(int col, int redrawFirst);
void DropBomb(int col, int row, int redrawFirst);
int ReachWithHand(int col, int row);

// True for the kinds a bomb cannot be dropped on (Empty and The End).
bool BombCannotAct(int kind);
