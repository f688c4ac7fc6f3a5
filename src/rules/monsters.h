// What the monsters do when met: flight, acid and spreading, theft, teleport.
#pragma once

int GhostAction(int col, int row, int& inPlace);
int FilthAction(int col, int row, int& inPlace);
int Steal(int useProtection);
int TeleportMonster(int col, int row);
