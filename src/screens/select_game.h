/*
 * Declares the start menu and its drawing steps; DrawGameList takes its mode from ModeChoice's
 * selected field.
 */
#pragma once
void RunSelectGameScreen();
void DrawModeSelector(int cell);
void DrawGameList(int row);
