/*
 * Declares the game-speed steps, their naming and the preferences screen's entry point.
 */
#pragma once
void RaiseGameSpeed(bool announce);
void LowerGameSpeed(bool announce);
const char* GameSpeedName(int speed);
void RunPrefsScreen();
