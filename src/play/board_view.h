// The play screen drawn from the game state.
#pragma once

#include <cstdint>

#include "rules/catalogue.h"
#include "ui/play_state.h"

constexpr int kBoardLeft = 8;
constexpr int kBoardTop = 40;
constexpr int kBoardSize = 224;

// The display counters (play.display) to their start values.
void ResetDisplayCounters();
// The display halves of ChangeStat and ChangeSkill: a change is highlighted
// for this move and the next; the box shows the move's direction.
void ShowStatChange(int32_t stat, int32_t delta);
void ShowSkillChange(int32_t skill, int32_t delta);
// At the end of every move: the highlights of two moves ago fade.
void FadeHighlights();

// The whole play screen; the eyes' beams where beamRolls says (see
// PlayState::beamRolls), or rolled anew when it is null.
void RedrawPlayScreen(const int32_t* beamRolls = nullptr);
void DrawDayCounter();
void RedrawBoard();
void DrawColumn(int c);
// Only the count above column c.
void DrawColumnCounter(int c);
// The same with the eyes' beam rolls already drawn (see BeamRoll).
void RedrawBoardWith(const int32_t beamRolls[7]);
void DrawColumnWith(int c, int32_t beamRoll);
void DrawStatTile(int i);
// The hint's mark on a stat's picture, as on a square (play/effects.h).
void MarkHintStat(int i, int pauseMs);
void DrawStatCount(int i, uint32_t boxColour);
// The display halves of ChangeSkill and ChangePower: draw the skill with the
// colours of delta's sign; draw the power (its tile when drawTile).
void DrawSkillLevel(int skill, int delta);
// Draws the counts whose colours differ from looks (see PlayState::countLooks).
void ShowCountLooks(const CountLooks& looks);
void DrawPower(int power, bool drawTile);
void DescribeSquare(int c, int r);
void DescribeStat(int i);
void ClearDescription();
// The Gold tile for a scenario row from its two permissions.
int32_t GoldTileFor(int32_t scenario);
