// Meeting a square: the heart of the game.
#pragma once

#include <cstdint>

// Returns 1 when the meeting was done (a move), 0 when refused.
int MeetSquare(int col, int row, int inPlace);
int UseKeys(int n);
int UseTorches(int n);
int TakeDamage(int32_t amount, bool isFight, int32_t threshold);
// A fight with the kind's own monster row: its damage against its threshold.
int FightMonster(int32_t kind);
int ClearSquare(int col, int row);

void GiveGold();
void GiveBackpack();
void GiveScroll();
void TeachSkill();
