/*
 * Shares the preferences screen's buttons and its game-speed controls with other code.
 */
#pragma once

#include "view/buttons.h"

// The + 1 counts SwitchLast itself.
constexpr int kPrefsSwitchCount = Target::SwitchLast - Target::SwitchFirst + 1;

struct PrefsButtons {
  Button speedUp, speedDown, done;
  Button switches[kPrefsSwitchCount];  // only the first two are offered
};
extern PrefsButtons prefsButtons;

void RaiseGameSpeed(bool announce);
void LowerGameSpeed(bool announce);
const char* GameSpeedName(int speed);
void RunPrefsScreen();
