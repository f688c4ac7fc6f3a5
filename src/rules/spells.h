// The five spells.
#pragma once

void CastSun();
void CastShield();
void StrikeLightning(int col, int redrawFirst);
void DropBomb(int col, int row, int redrawFirst);
int ReachWithHand(int col, int row);

// True for the kinds a bomb cannot be dropped on (Empty and The End).
bool BombCannotAct(int kind);
