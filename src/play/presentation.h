// The play screen as the listener of rules/feedback.h.
#pragma once

// From now on the rules' reports are drawn on the play screen.
void UsePlayScreen();
