// The stats column: stat tiles and counts, skill levels, power timers.
#include <algorithm>
#include <string>

#include "play/board_view.h"
#include "play/effects.h"
#include "rules/catalogue.h"
#include "rules/game_state.h"
#include "view/screen.h"

namespace {

constexpr int kStatsLeft = 244;
constexpr int kPowersTop = 280;
constexpr int kTimerTurnsCounted = 16;
constexpr int kTimerMaxBlack = 31;

int StatY(int i) { return 40 + 32 * i; }

int PowerX(int p) { return 8 + 64 * p; }

// Box and text colours of a count by the sign of its change.
struct CountColours {
  uint32_t box;
  uint32_t text;
};

CountColours ColoursFor(int delta) {
  if (delta > 0) return {kYellow, kBlack};
  if (delta < 0) return {kDarkBox, kForeground};
  return {kSlate, kForeground};
}

int Sign(int delta) { return (delta > 0) - (delta < 0); }

}  // namespace

// Stats reset to -1 and skills to 0, but FadeHighlights acts only on values above zero, so both
// mean no highlight. Nothing is drawn here.
void ResetDisplayCounters() {
  for (int i = 0; i < kStatCount; ++i) {
    play.display.statHighlightTurns[i] = -1;
    play.display.statTurnChange[i] = 0;
  }
  for (int s = 0; s < kSkillCount; ++s) play.display.skillHighlightTurns[s] = 0;
}

// The sum must grow before the box is chosen, because the colour follows the sum. After -3 and
// then +5 it stands at 2, so the box turns yellow; +5 and then -5 gives 0, which is yellow too. A
// delta of 0 draws the plain slate box whatever the sum. The number comes from game.stats, so the
// stat must already hold its new value.
void ShowStatChange(int32_t stat, int32_t delta) {
  play.display.statTurnChange[stat] += delta;
  if (delta != 0) play.display.statHighlightTurns[stat] = 2;

  // The box says which way the count went over the whole move, not this change.
  uint32_t box = kSlate;
  if (delta != 0) box = play.display.statTurnChange[stat] >= 0 ? kYellow : kDarkBox;
  DrawStatCount(stat, box);
}

// Unlike a stat, a skill is coloured by this change alone; no sum is kept.
void ShowSkillChange(int32_t skill, int32_t delta) {
  if (delta != 0) play.display.skillHighlightTurns[skill] = 2;
  DrawSkillLevel(skill, delta);
}

// A highlight set to 2 outlives one call and is redrawn plain by the second, as it reaches 0.
// Clearing the sums here makes the next change start a new one.
void FadeHighlights() {
  for (int i = 0; i < kStatCount; ++i) {
    play.display.statTurnChange[i] = 0;
    if (play.display.statHighlightTurns[i] > 0) {
      play.display.statHighlightTurns[i] -= 1;
      if (play.display.statHighlightTurns[i] == 0) DrawStatCount(i, kSlate);
    }
  }
  for (int s = 0; s < kSkillCount; ++s) {
    if (play.display.skillHighlightTurns[s] > 0) {
      play.display.skillHighlightTurns[s] -= 1;
      if (play.display.skillHighlightTurns[s] == 0) DrawSkillLevel(s, 0);
    }
  }
}

// Redraws only the looks that differ from those last drawn, so the numbers themselves must already
// be up to date on screen. A saved sign can stand in for a delta because DrawSkillLevel uses
// nothing but its sign.
void ShowCountLooks(const CountLooks& looks) {
  LockScreen();
  for (int i = 0; i < kStatCount; ++i)
    if (looks.statBox[i] != play.countLooks.statBox[i]) DrawStatCount(i, looks.statBox[i]);
  for (int s = 0; s < kSkillCount; ++s)
    if (looks.skillSign[s] != play.countLooks.skillSign[s]) DrawSkillLevel(s, looks.skillSign[s]);
  UnlockScreen();
}

void DrawStatTile(int i) {
  int y = StatY(i);
  LockScreen();
  FillRect(kStatsLeft, y, kStatsLeft + 31, y + 31, kDimGrey);
  DrawTile(StatTile(i), kStatsLeft, y, Way::Transparent);
  UnlockScreen();
}

void MarkHintStat(int i, int pauseMs) {
  FlashFrame(kStatsLeft, StatY(i), kHintFrame, kHintFrameBetween, pauseMs);
  DrawStatTile(i);
}

void DrawStatCount(int i, uint32_t boxColour) {
  int y = StatY(i);
  // Recorded at each draw, so that ShowCountLooks can compare against it and undo can restore it.
  play.countLooks.statBox[i] = boxColour;
  LockScreen();
  FillRect(278, y, 325, y + 31, boxColour);
  DrawText(std::to_string(game.stats[i]) + " ", 288, y + 12, boxColour == kYellow ? kBlack : kForeground);
  UnlockScreen();
}

void DrawSkillLevel(int skill, int delta) {
  CountColours colours = ColoursFor(delta);
  int y = StatY(kSkillDefs[skill].statRow);
  play.countLooks.skillSign[skill] = Sign(delta);
  LockScreen();
  FillRect(326, y, 397, y + 31, colours.box);
  // At level 0 only the coloured box is left, which also wipes an earlier tile and percentage.
  if (game.skills[skill] > 0) {
    DrawTile(kSkillDefs[skill].tile, 328, y, Way::Transparent);
    DrawText(std::to_string(game.skills[skill]) + "%", 366, y + 12, colours.text);
  }
  UnlockScreen();
}

void DrawPower(int power, bool drawTile) {
  int x = PowerX(power), y = kPowersTop;
  int32_t turns = game.powers[power];
  LockScreen();
  if (turns <= 0) {
    FillRect(x, y, x + 63, y + 31, kBackground);
  } else {
    // Drawn before the bar, which covers the tile's lower edge. Without drawTile, the tile already
    // on screen stays.
    if (drawTile) DrawTile(kPowerDefs[power].tile, x, y, Way::Transparent);
    FillRect(x, y + 26, x + 31, y + 30, kSlate);
    // Two black pixels per turn, growing from the right: 5 turns give 10. From 16 turns on, 32 is
    // capped to 31, so one slate column remains at the left.
    int black = std::min(2 * std::min(turns, kTimerTurnsCounted), kTimerMaxBlack);
    FillRect(x + 32 - black, y + 26, x + 31, y + 30, kBlack);
    FillRect(x + 34, y + 12, x + 65, y + 22, kBackground);
    DrawText(std::to_string(turns), x + 34, y + 12, kForeground);
  }
  UnlockScreen();
}
