#pragma once

#include "view/buttons.h"

struct JournalButtons {
  Button ok;
};
extern JournalButtons journalButtons;

// The journal of the game in progress, a page of its own; J opens it from
// the play screen, and J, Esc or OK close it.
void RunJournalScreen();
