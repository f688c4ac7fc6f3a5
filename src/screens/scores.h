/*
 * Declares the call that shows the high scores until the player closes them.
 */
#pragma once
void RunScoresScreen();
