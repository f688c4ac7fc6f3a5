// The play screen's transient state.
#pragma once

#include <cstdint>

#include "rules/prefs.h"

struct PlayState {
  int32_t mode;       // GameMode
  bool moveMade;
  bool messageShown;
};
extern PlayState play;
