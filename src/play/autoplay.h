// The autoplayer's loop on the play screen.
#pragma once

// Plays autoplayer turns until none is allowed or the player cancels.
void RunAutoplayer();
// Space, Esc, Enter, the close request or the left button held in the
// window: the player wants the autoplayer to stop.
bool CancelRequested();
