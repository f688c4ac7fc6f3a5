// The start menu: campaign or single scenario, the hero's name, Start or Exit.
#include "screens/select_game.h"

#include <cstring>
#include <iterator>
#include <string>

#include "platform/canvas.h"
#include "platform/platform.h"
#include "platform/utf8.h"
#include "rules/prefs.h"
#include "rules/tile_numbers.h"
#include "scenarios/campaign.h"
#include "scenarios/statistics.h"
#include "scenarios/tables.h"
#include "ui/modal_loop.h"
#include "view/buttons.h"
#include "view/screen.h"

namespace {

constexpr int kCampaignMode = 0;
constexpr int kScenarioMode = 1;
constexpr int kListLastRow[2] = {kCampaignCount - 1, kScenarioCount - 1};

constexpr int kNameX = 16;
constexpr int kNameY = 178;
constexpr int kNameTyped = 17;   // the most characters typing may reach
constexpr int kNameStored = 20;  // the most the settings keep
// Each phase of the cursor's blink. The 200 passes of a loop that polled
// every millisecond took 226 to 267 ms on a real window; 280 ms keeps that
// look, and at two wakeups a phase (the timer, then the X server's reply
// to the present) keeps the idle screen under 8 wakeups a second.
constexpr uint64_t kBlinkPhaseMs = 280;
// As desktop text fields do, the cursor stops blinking (and shows) after a
// while without input, so the screen left alone sleeps; the next key or
// click starts it again.
constexpr uint64_t kBlinkTimeoutMs = 10000;

const char* const kInformation =
    "Choose how to play with the two tabs at the top: a Campaign leads one "
    "hero through several scenarios in a row, a Scenario is a single board. "
    "Pick one from the list on the right, with a click or with the Up and "
    "Down arrow keys; Left and Right switch between campaigns and "
    "scenarios.\\\\Type your hero's name in the box, Backspace to take a "
    "letter back.\\\\Press Enter or click Start to begin, and Esc or Exit "
    "to leave the game.";

// One line for each scenario, by ScenarioTable row, told from its locations'
// decks; wrapped to two lines of the panel.
constexpr const char* kScenarioLines[] = {
    "Short columns of gold, doors and chests.",        "A gentle first board of items and weak monsters.",
    "Skeletons and ghosts, a hideout and a portal.",   "A cellar and six long columns of every danger.",
    "Seven long portal columns where anything comes.", "Thieves and master thieves in every alley.",
    "Caves and demons in the crags, three hideouts.",
};
static_assert(std::size(kScenarioLines) == kScenarioCount, "one line per scenario");

struct SelectState {
  int listMode = kCampaignMode;
  int selection[2] = {0, 0};
  int lastRow = -1;
  int lastMode = -1;
  std::string name;  // one Latin-1 byte per character typed
  bool refusalShown = false;
  bool cursorGrey = false;
  uint64_t blinkAtMs = 0;  // when the cursor next changes; kNoDeadline once it has stopped
  uint64_t inputAtMs = 0;  // the last key or click
  SelectGameChoice choice = SelectGameChoice::Exit;
};

const ButtonTable kTable{{
    {Target::GameList, &selectGameButtons.list, TargetRole::List, false, DrawGameList},
    {Target::ModeChoice, &selectGameButtons.mode, TargetRole::List, true, DrawModeSelector},
    {Target::Done, &selectGameButtons.start},
    {Target::Second, &selectGameButtons.exit},
}};

std::string StoredHeroName() {
  return std::string(prefs.chosenHeroName, strnlen(prefs.chosenHeroName, sizeof prefs.chosenHeroName));
}

// Beside the label, where a refused letter is answered.
constexpr int kRefusalX = 104;
constexpr int kRefusalY = 162;
const char* const kRefusal = "Letter not allowed";

// The name holds what the font draws and the saved files keep: the
// printable characters of Latin-1, one byte each. -1 for a key that is no
// character at all (Tab, a function key, a control character), which is
// ignored; kOutsideLatin1 for a character the name cannot hold.
constexpr int kOutsideLatin1 = 256;
int NameByteOf(const std::string& key) {
  const int32_t code = CodePointOf(key);
  if (!IsPrintableCharacter(code)) return -1;
  return code <= 0xFF ? code : kOutsideLatin1;
}

void DrawCursor(int n, uint32_t colour) {
  int x = kNameX + 8 * n;
  FillRect(x + 2, 180, x + 5, 184, colour);
}

void ClearNameCell(int n) {
  int x = kNameX + 8 * n;
  FillRect(x, 173, x + 15, 191, kBlack);
}

// The wins the statistics hold for a list's row.
int32_t WinsOf(bool campaigns, int row) {
  return statistics.entries[campaigns ? kScenarioCount + row : kScenarioListOrder[row]].won;
}

// A tick at the row's right end, in its text's colour.
void DrawWonMark(int y, uint32_t colour) {
  for (int d = 0; d < 2; ++d) {
    DrawLine(387, y + 4 + d, 389, y + 6 + d, colour);
    DrawLine(389, y + 6 + d, 394, y + 1 + d, colour);
  }
}

void DrawDescriptionFrame(int iconTile, const char* name, int difficulty, int32_t wins) {
  DrawPanel(8, 32, 252, 128);
  DrawTile(Tiles::IconBacking, 212, 40, Way::Opaque);
  DrawTile(iconTile, 212, 40, Way::Transparent);
  DrawText(name, 16, 40, kYellow);
  DrawText(DifficultyName(difficulty), 16, 92, kWhite);
  if (wins > 0) DrawText("Won " + std::to_string(wins) + (wins == 1 ? " time." : " times."), 16, 114, kWhite);
}

void DrawCampaignPanel(int row) {
  const Campaign& c = kCampaignTable[row];
  DrawDescriptionFrame(c.iconTile, c.name, c.difficulty, WinsOf(true, row));
  DrawWrappedText(StoryText(row, 0), 16, 60, 25, 12);
  DrawText(std::to_string(c.scenarioCount) + " scenarios", 16, 102, kWhite);
}

void DrawScenarioPanel(int row) {
  const Scenario& s = kScenarioTable[kScenarioListOrder[row]];
  DrawDescriptionFrame(s.iconTile, s.name, s.difficulty, WinsOf(false, row));
  DrawWrappedText(kScenarioLines[kScenarioListOrder[row]], 16, 60, 25, 12);
}

void SetUp(SelectState& st) {
  SetWindowTitle("Select a game");
  LockScreen();
  ClearScreen();
  SelectGameButtons& b = selectGameButtons;
  Button& start = b.start;
  Button& exitButton = b.exit;
  // The list's height follows its rows (DrawGameList).
  b.list = CellButton(260, 32, 140, 70, 140, 10);
  b.mode = CellButton(8, 8, 156, 16, 78, 16);
  start = PlainButton(204, 200, 48, 16, "Start");
  exitButton = PlainButton(140, 200, 48, 16, "Exit");
  DrawHeaderBand(479);
  DrawPanel(8, 224, 400, 474);
  DrawWrappedText(kInformation, 16, 230, 47, 12);
  DrawButton(start);
  DrawButton(exitButton);

  if (prefs.chosenCampaign == -1) {
    st.listMode = kScenarioMode;
    st.selection[kCampaignMode] = 0;
  } else {
    st.listMode = kCampaignMode;
    st.selection[kCampaignMode] = prefs.chosenCampaign;
  }
  st.selection[kScenarioMode] = prefs.chosenScenario >= 0 ? prefs.chosenScenario : 0;

  b.mode.selected = st.listMode;
  b.list.selected = st.selection[st.listMode];
  start.pressedCol = -1;
  exitButton.pressedCol = -1;

  DrawPanel(8, 172, 252, 192);
  DrawText("Hero Name:", 16, 162, kForeground);
  st.name = TrimSpaces(StoredHeroName());
  DrawText(st.name, kNameX, kNameY, kForeground);
  DrawCursor(static_cast<int>(st.name.size()), kYellow);
  UnlockScreen();
}

// First on every pass: redraw the selector, list and panel when the choice moved,
// so that the mouse is read over what the player sees.
void RedrawChoice(SelectState& st) {
  int row = st.selection[st.listMode];
  if (row == st.lastRow && st.listMode == st.lastMode) return;
  Button& list = selectGameButtons.list;
  Button& selector = selectGameButtons.mode;
  // The list drawing reads the mode from the selector, so set it first.
  selector.selected = st.listMode;
  LockScreen();
  DrawModeSelector(st.listMode);
  DrawGameList(row);
  if (st.listMode == kCampaignMode) {
    DrawCampaignPanel(row);
  } else {
    DrawScenarioPanel(row);
  }
  UnlockScreen();
  st.lastRow = row;
  st.lastMode = st.listMode;
  list.selected = row;
  list.pressedRow = row;
  selector.pressedCol = st.listMode;
}

void StartGame(SelectState& st) {
  std::string name = TrimSpaces(st.name).substr(0, kNameStored);
  std::memset(prefs.chosenHeroName, 0, sizeof prefs.chosenHeroName);
  std::memcpy(prefs.chosenHeroName, name.data(), name.size());
  if (st.listMode == kCampaignMode) {
    prefs.chosenCampaign = st.selection[kCampaignMode];
  } else {
    prefs.chosenCampaign = -1;
    prefs.chosenScenario = st.selection[kScenarioMode];
  }
  StartNewGame();
  st.choice = SelectGameChoice::Started;
}

void Leave(SelectState& st) { st.choice = SelectGameChoice::Exit; }

Modal HandleClick(SelectState& st, int target) {
  const Button& list = selectGameButtons.list;
  const Button& selector = selectGameButtons.mode;
  if (list.pressedRow != st.selection[st.listMode]) st.selection[st.listMode] = list.pressedRow;
  if (selector.pressedCol != st.listMode) st.listMode = selector.pressedCol;
  if (target == Target::Done) {
    StartGame(st);
    return Modal::Close;
  }
  if (target == Target::Second) {
    Leave(st);
    return Modal::Close;
  }
  return Modal::Stay;
}

// A refused character is said beside the label until the next key that
// changes the name, so a typist sees why nothing came.
void ShowRefusal(SelectState& st, bool shown) {
  if (st.refusalShown == shown) return;
  st.refusalShown = shown;
  const int width = 8 * static_cast<int>(std::strlen(kRefusal));
  FillRect(kRefusalX, kRefusalY, kRefusalX + width - 1, kRefusalY + 7, kBackground);
  if (shown) DrawText(kRefusal, kRefusalX, kRefusalY, kYellow);
}

void TypeBackspace(SelectState& st) {
  LockScreen();
  ShowRefusal(st, false);
  if (!st.name.empty()) {
    st.name.pop_back();
    ClearNameCell(static_cast<int>(st.name.size()));
  }
  DrawCursor(static_cast<int>(st.name.size()), kYellow);
  UnlockScreen();
}

void TypeCharacter(SelectState& st, int byte) {
  LockScreen();
  ShowRefusal(st, byte == kOutsideLatin1);
  int n = static_cast<int>(st.name.size());
  if (n < kNameTyped && byte != kOutsideLatin1) {
    const std::string character(1, static_cast<char>(byte));
    ClearNameCell(n);
    DrawText(character, kNameX + 8 * n, kNameY, kForeground);
    st.name += character;
  }
  DrawCursor(static_cast<int>(st.name.size()), kYellow);
  UnlockScreen();
}

void Blink(SelectState& st) {
  uint64_t now = ClockMs();
  if (now < st.blinkAtMs) return;
  const bool stops = now >= st.inputAtMs + kBlinkTimeoutMs;
  st.blinkAtMs = stops ? kNoDeadline : now + kBlinkPhaseMs;
  // Stopping, a yellow cursor is already as it stays.
  if (stops && !st.cursorGrey) return;
  st.cursorGrey = !st.cursorGrey;
  LockScreen();
  DrawCursor(static_cast<int>(st.name.size()), st.cursorGrey ? kDimGrey : kYellow);
  UnlockScreen();
}

void NoteInput(SelectState& st) {
  st.inputAtMs = ClockMs();
  if (st.blinkAtMs == kNoDeadline) st.blinkAtMs = st.inputAtMs + kBlinkPhaseMs;
}

int Wrapped(int value, int last) {
  if (value < 0) return last;
  if (value > last) return 0;
  return value;
}

Modal HandleKey(SelectState& st, const std::string& key) {
  int& row = st.selection[st.listMode];
  if (key == kKeyUp) {
    row = Wrapped(row - 1, kListLastRow[st.listMode]);
  } else if (key == kKeyDown) {
    row = Wrapped(row + 1, kListLastRow[st.listMode]);
  } else if (key == kKeyRight) {
    st.listMode = Wrapped(st.listMode + 1, kScenarioMode);
  } else if (key == kKeyLeft) {
    st.listMode = Wrapped(st.listMode - 1, kScenarioMode);
  } else if (key == kKeyEsc || key == kKeyClose) {
    Leave(st);
    return Modal::Close;
  } else if (key == kKeyEnter) {
    StartGame(st);
    return Modal::Close;
  } else {
    if (key == kKeyBackspace) {
      TypeBackspace(st);
    } else if (const int byte = NameByteOf(key); byte != -1) {
      TypeCharacter(st, byte);
    }
    Blink(st);
  }
  return Modal::Stay;
}

}  // namespace

void DrawModeSelector(int cell) {
  static const char* const kCaptions[2] = {"Campaign", "Scenario"};
  LockScreen();
  for (int i = 0; i < 2; ++i) {
    int x1 = 8 + 78 * i;
    int x2 = x1 + 78;
    bool current = i == cell;
    FillRect(x1, 8, x2, 24, current ? kButtonFrame : kDimGrey);
    FrameRect(x1, 8, x2 + 1, 25, kBlack);
    FrameRect(x1, 8, x2, 24, kButtonFrame);
    int length = static_cast<int>(std::strlen(kCaptions[i]));
    DrawText(kCaptions[i], x1 + 39 - 4 * length, 13, current ? kDimGrey : kButtonFrame);
  }
  UnlockScreen();
}

void DrawGameList(int row) {
  Button& list = selectGameButtons.list;
  bool campaigns = selectGameButtons.mode.selected == kCampaignMode;
  int rows = campaigns ? kCampaignCount : kScenarioCount;
  list.height = 10 * rows;
  LockScreen();
  DrawPanel(259, 31, 401, 193);
  for (int r = 0; r < rows; ++r) {
    int y = 32 + 10 * r;
    bool highlighted = r == row;
    FillRect(260, y, 400, y + 10, highlighted ? kButtonFrame : kBlack);
    const char* name = campaigns ? kCampaignTable[r].name : kScenarioTable[kScenarioListOrder[r]].name;
    DrawText(name, 268, y + 2, highlighted ? kDimGrey : kButtonFrame);
    if (WinsOf(campaigns, r) > 0) DrawWonMark(y, highlighted ? kDimGrey : kButtonFrame);
  }
  UnlockScreen();
}

SelectGameButtons selectGameButtons;

SelectGameChoice RunSelectGameScreen() {
  SelectState st;
  ModalScreen screen;
  screen.id = Screen::SelectGame;
  screen.buttons = &kTable;
  // Esc and the close request leave the game, Enter starts it.
  screen.closingKeysClose = false;
  screen.setUp = [&st] {
    SetUp(st);
    st.inputAtMs = ClockMs();
    st.blinkAtMs = st.inputAtMs + kBlinkPhaseMs;
  };
  screen.beforePass = [&st] { RedrawChoice(st); };
  screen.onClick = [&st](int target) {
    NoteInput(st);
    return HandleClick(st, target);
  };
  screen.onKey = [&st](const std::string& key) {
    // A press is input wherever it lands, even where it changes nothing.
    if (pressedTarget != -1 || !key.empty()) NoteInput(st);
    return HandleKey(st, key);
  };
  screen.nextDeadline = [&st] { return st.blinkAtMs; };
  RunModalScreen(screen);
  return st.choice;
}
