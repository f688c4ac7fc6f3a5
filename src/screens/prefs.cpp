// The game speed and the preferences screen with the autoplayer switches.
#include "screens/prefs.h"

#include <cstdint>
#include <iterator>
#include <string>

#include "platform/canvas.h"
#include "platform/platform.h"
#include "rules/prefs.h"
#include "ui/messages.h"
#include "ui/modal_loop.h"
#include "view/buttons.h"
#include "view/screen.h"

namespace {

constexpr int kSlowest = 0;
// The last valid index, not the count: with the seven names below it is 6.
constexpr int kFastest = kGameSpeedCount - 1;

constexpr const char* kSpeedNames[] = {
    "Slowest", "Slow", "Normal", "Fast", "Very Fast", "Ultra Fast", "Mega fast",
};
// The array takes its size from its list, so this check catches a missing name. Had the array been
// declared with kGameSpeedCount, a missing name would have become a null pointer.
static_assert(std::size(kSpeedNames) == kGameSpeedCount, "one name per game speed");

constexpr int kSwitchRows = kPrefsSwitchCount;
// Only the first two switches are offered here; the others keep their bits.
constexpr int kShownRows = 2;

// Labels and bits are parallel arrays indexed by row, so a row moved in one must move in the
// other. The assertion below compares only their lengths, not their order.
constexpr const char* kSwitchLabels[] = {
    "Good stuff: ", "Fairly easy: ", "Obstacles: ", "Spells/skills: ", "\"Grief\": ", "Restart: ", "Skip text: ",
};
// Row r allows autoplayer category r + 1; rows 3 and 4 are not in bit order.
constexpr uint32_t kSwitchBits[] = {
    kSwitchGoodStuff, kSwitchFairlyEasy, kSwitchObstacles, kSwitchSpells, kSwitchGrief, kSwitchRestart, kSwitchSkipText,
};
static_assert(std::size(kSwitchLabels) == kSwitchRows && std::size(kSwitchBits) == kSwitchRows, "one row per switch");

Button& SwitchButton(int row) { return prefsButtons.switches[row]; }

// Reads the flag afresh, so a caller changes prefs first and then calls this. It takes the row's
// height from the button, so PlaceButtons must have run.
void DrawSwitchRow(int row) {
  const Button& b = SwitchButton(row);
  bool on = (prefs.autoplayFlags & kSwitchBits[row]) != 0;
  LockScreen();
  DrawButton(b);
  // Wipes the old label, which would otherwise show through the new one.
  FillRect(158, b.top, 308, b.top + 16, kBlack);
  DrawText(std::string(kSwitchLabels[row]) + (on ? "On " : "Off"), 162, b.top + 4, on ? kYellow : kSlate);
  UnlockScreen();
}

void DrawSpeedName() {
  LockScreen();
  // The names differ in length, so the old one is wiped first. The box is 80 pixels wide, just
  // enough for the ten letters of "Ultra Fast" at 8 pixels each, and 204 is its middle.
  FillRect(164, 126, 244, 138, kBlack);
  DrawCentredText(GameSpeedName(prefs.gameSpeed), 204, 129);
  UnlockScreen();
}

const ButtonTable kTable = [] {
  PrefsButtons& p = prefsButtons;
  ButtonTable t{{{Target::SpeedUp, &p.speedUp}, {Target::SpeedDown, &p.speedDown}, {Target::Done, &p.done}}};
  // Targets run on from SwitchFirst in row order; HandleClick subtracts SwitchFirst to get the row
  // back.
  for (int r = 0; r < kSwitchRows; ++r) t.targets.push_back({Target::SwitchFirst + r, &p.switches[r]});
  return t;
}();

void PlaceButtons() {
  PrefsButtons& p = prefsButtons;
  p.speedUp = PlainButton(252, 124, 16, 16, "+");
  p.speedDown = PlainButton(140, 124, 16, 16, "-");
  // Centred under the switches, 16 pixels below the last.
  p.done = PlainButton(180, 338, 48, 16, "Done");
  for (int r = 0; r < kSwitchRows; ++r) {
    // Rows 0 to 5 stand at 174 to 269 in steps of 19. The next step would be 288, but row 6 goes
    // to 306.
    int top = r < 6 ? 174 + 19 * r : 306;  // the story switch sits apart
    p.switches[r] = PlainButton(98, top, 52, 16, "on/off");
  }
}

void SetUp() {
  SetWindowTitle("Preferences");
  LockScreen();
  // Comes before all drawing, because the buttons have no positions until it has run.
  PlaceButtons();
  Button& done = prefsButtons.done;
  // The box goes down before the buttons and texts, which lie inside it and would be covered by it
  // later.
  DrawBoxOnTexture(84, 100, 240, 270);
  DrawButton(done);
  DrawButton(prefsButtons.speedUp);
  DrawButton(prefsButtons.speedDown);
  DrawText("Autoplayer", 160, 162, kForeground);
  // Must follow PlaceButtons, which assigns whole new buttons and would overwrite the hidden flag.
  for (int r = kShownRows; r < kSwitchRows; ++r) SwitchButton(r).hidden = true;
  for (int r = 0; r < kShownRows; ++r) DrawSwitchRow(r);
  DrawText("Game speed", 164, 112, kForeground);
  DrawSpeedName();
  UnlockScreen();
}

// This screen has no beforePass to repaint it, so each change draws its own part at once.
Modal HandleClick(int target) {
  if (target == Target::Done) return Modal::Close;
  if (target == Target::SpeedUp) {
    // No announcement: the new speed is shown on this screen, and the message belongs to the play
    // screen.
    RaiseGameSpeed(false);
    DrawSpeedName();
  } else if (target == Target::SpeedDown) {
    LowerGameSpeed(false);
    DrawSpeedName();
  } else if (target >= Target::SwitchFirst && target <= Target::SwitchLast) {
    int row = target - Target::SwitchFirst;
    // Flips this row's bit alone. Row 1 turns kSwitchFairlyEasy on or off and leaves the other
    // switches as they were.
    prefs.autoplayFlags ^= kSwitchBits[row];
    DrawSwitchRow(row);
  }
  return Modal::Stay;
}

Modal HandleKey(const std::string& key) {
  if (key == "+") {
    RaiseGameSpeed(false);
    DrawSpeedName();
  } else if (key == "-") {
    LowerGameSpeed(false);
    DrawSpeedName();
  }
  return Modal::Stay;
}

// The play screen's status line; the lock makes the message show at once.
void Announce(const std::string& text) {
  LockScreen();
  ShowMessage(text, 1);
  UnlockScreen();
}

}  // namespace

const char* GameSpeedName(int speed) {
  if (speed < kSlowest || speed > kFastest) return "";
  return kSpeedNames[speed];
}

// From Normal, index 2, the speed goes to 3 and the message names Fast: the step comes before the
// name is looked up. At the top nothing changes, and only an announcing call says so.
void RaiseGameSpeed(bool announce) {
  if (prefs.gameSpeed < kFastest) {
    ++prefs.gameSpeed;
    if (announce) Announce(std::string("Game speed increased to ") + GameSpeedName(prefs.gameSpeed) + ".");
  } else if (announce) {
    Announce("Game speed at maximum.");
  }
}

// The mirror of RaiseGameSpeed, stopping at 0: from Slow it goes to Slowest, and a further call
// leaves it there.
void LowerGameSpeed(bool announce) {
  if (prefs.gameSpeed > kSlowest) {
    --prefs.gameSpeed;
    if (announce) Announce(std::string("Game speed decreased to ") + GameSpeedName(prefs.gameSpeed) + ".");
  } else if (announce) {
    Announce("Game speed at minimum.");
  }
}

PrefsButtons prefsButtons;

void RunPrefsScreen() {
  ModalScreen screen;
  screen.id = Screen::Prefs;
  screen.buttons = &kTable;
  screen.setUp = SetUp;
  screen.onClick = HandleClick;
  screen.onKey = HandleKey;
  PrefsButtons& p = prefsButtons;
  // Speed down comes first here, unlike in kTable, which matches the screen: its button is at x
  // 140 and speed up at 252. The switches and Done follow from top to bottom.
  screen.focusStops = {{Target::SpeedDown, &p.speedDown}, {Target::SpeedUp, &p.speedUp}};
  for (int r = 0; r < kSwitchRows; ++r) screen.focusStops.push_back({Target::SwitchFirst + r, &p.switches[r]});
  screen.focusStops.push_back({Target::Done, &p.done});
  RunModalScreen(screen);
}
