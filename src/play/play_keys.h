// The play screen's keys beyond the mouse: 1 to 7 meet a column's bottom
// square, the arrows move a cursor that Return acts on, "U" and Ctrl+Z take
// a move back, "I" shows a hint.
#pragma once

#include <string>

// True when the key is one of these.
bool IsPlayKey(const std::string& key);
// Runs it; true when it made a move (the upkeep and the autoplayer follow).
bool RunPlayKey(const std::string& key);
// The autoplayer's choice with every category allowed, shown on its square
// and named in the log; nothing of the game changes, not even the generator.
void ShowHint();
