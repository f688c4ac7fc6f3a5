// The play screen drawn from the game state.
#pragma once

#include <cstdint>

constexpr int kBoardLeft = 8;
constexpr int kBoardTop = 40;
constexpr int kBoardSize = 224;

void RedrawPlayScreen();
void DrawDayCounter();
void RedrawBoard();
void DrawColumn(int c);
void DrawStatTile(int i);
void DrawStatCount(int i, uint32_t boxColour);
// The display halves of ChangeSkill and ChangePower: draw the skill with the
// colours of delta's sign; draw the power (its tile when drawTile).
void DrawSkillLevel(int skill, int delta);
void DrawPower(int power, bool drawTile);
void DescribeSquare(int c, int r);
void DescribeStat(int i);
void ClearDescription();
// The stat's one-line description.
const char* StatDescription(int stat);
// The Gold tile for a scenario row from its two permissions.
int32_t GoldTileFor(int32_t scenario);
