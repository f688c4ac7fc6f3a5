#pragma once

// The journal of the game in progress, a page of its own; J opens it from
// the play screen, and J, Esc or OK close it.
void RunJournalScreen();
