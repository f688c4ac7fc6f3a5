/*
 * Keeps one settings record per thread and resets it to first-start values.
 */
#include "rules/prefs.h"

#include <cstring>

constinit thread_local Prefs prefs{};

void SetDefaultSettings() {
  prefs.gameSpeed = 2;
  prefs.currentScreen = Screen::SelectGame;
  prefs.reserved1 = 0;
  // The name fills only nine bytes, so a longer earlier name would otherwise leave its tail.
  std::memset(prefs.chosenHeroName, 0, sizeof prefs.chosenHeroName);
  std::strcpy(prefs.chosenHeroName, "Alistair");
  prefs.reserved2 = 2000001;
  prefs.chosenScenario = 0;
  prefs.chosenCampaign = 0;
  prefs.autoplayFlags = 0;
}
