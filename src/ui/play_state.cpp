/*
 * Defines the one shared play-screen record, zeroed until other code fills it.
 */
#include "ui/play_state.h"

PlayState play{};
