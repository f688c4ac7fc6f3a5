// Undo: every move made by hand can be taken back, with all that followed it
// (upkeep, monsters, the autoplayer), back to the start of the scenario.
#pragma once

#include <functional>

// Runs a move by hand (a click or key on the board or the stats), keeping
// what it may change so that it can be taken back; returns the move's result.
int ByHand(const std::function<int()>& move);
// Puts back the state before the last move by hand, redraws the play screen
// as it was and says so; says so too when there is nothing to take back.
void TakeBackMove();
int MovesToTakeBack();
void ForgetMovesByHand();
