// The play screen's keys beyond the mouse: 1 to 7 meet a column's bottom
// square, the arrows move a cursor that Return acts on, "U" and Ctrl+Z take
// a move back, "I" shows a hint, "C" steps from a square onto its chances.
#pragma once

#include <string>

// True when the key is one of these.
bool IsPlayKey(const std::string& key);
// Runs it; true when it made a move (the upkeep and the autoplayer follow).
bool RunPlayKey(const std::string& key);
// The autoplayer's choice with every category allowed, shown on its square
// and named in the log; nothing of the game changes, not even the generator.
void ShowHint();
// True when no bottom square can be met and nothing the hero holds can
// change that: no spell, no gold the trader or trainer would take, and the
// hint's own search, every category allowed, finds nothing, nor does a
// meeting of each bottom square tried on the side.
bool GameIsStuck();
// Says so in the log, once, when the game has become stuck; a position
// that is no longer stuck may be said again when it is.
void SayIfStuck();
