// The game's key text for the keys the page names (KeyboardEvent.key)
// apart from typed characters; "" for any other. Shared with the browser
// test's headless player, which reads the same names.
#pragma once

#include <string>

#include "platform/platform.h"

inline std::string KeyOfPageName(const std::string& name) {
  if (name == "Enter") return kKeyEnter;
  if (name == "Escape") return kKeyEsc;
  if (name == "Backspace") return kKeyBackspace;
  if (name == "ArrowUp") return kKeyUp;
  if (name == "ArrowDown") return kKeyDown;
  if (name == "ArrowLeft") return kKeyLeft;
  if (name == "ArrowRight") return kKeyRight;
  if (name == "Tab") return kKeyTab;
  if (name == "PageUp") return kKeyPageUp;
  if (name == "PageDown") return kKeyPageDown;
  return "";
}
