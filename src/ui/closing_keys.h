// The keys that close the help, preferences, high-scores and trading
// screens. Unlike the play screen, a lower-case "q" counts here.
#pragma once

#include <string>

#include "platform/platform.h"

inline bool ClosesScreen(const std::string& key) {
  return key == kKeyEsc || key == kKeyClose || key == "Q" || key == "q" || key == kKeyEnter || key == " ";
}
