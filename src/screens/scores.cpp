// The high-scores screen: the statistics of every scenario and campaign.
#include "screens/scores.h"

#include <string>

#include "platform/platform.h"
#include "rules/prefs.h"
#include "scenarios/statistics.h"
#include "scenarios/tables.h"
#include "ui/modal_loop.h"
#include "view/buttons.h"
#include "view/screen.h"

namespace {

constexpr int kTextX = 16;
constexpr int kHeaderY = 40;
constexpr int kFirstEntryY = 66;
constexpr int kEntryStep = 22;  // the name, then its numbers 10 below
constexpr int kNumbersFirstChar = 5;
constexpr int kNumberChars = 7;  // each column right-aligned in 7 characters

// Two header lines over the six numbers of each entry.
constexpr const char* kHeaders[2][6] = {
    {"Played", "Won", "Won", "Best", "Fewest", "Streak"},
    {"", "", "no undo", "score", "moves", "(best)"},
};

// Wrapped at 47 characters: the panel's width inside its frame and margin.
const char* const kNotes =
    "A campaign counts as one game, won with its last scenario. A game left for another "
    "before it is won ends the streak. The score is the gold, the items and the health "
    "left, divided by the moves made and multiplied by 1000.";

// A negative count shows as a dash, while zero still shows as 0.
std::string Count(int32_t n) { return n < 0 ? "-" : std::to_string(n); }

// Column c's text, right-aligned in its characters.
void DrawColumnText(const std::string& text, int c, int y, uint32_t colour) {
  // The column's right edge in characters. Column 0 ends at 5 + 7 = 12, so "Played" starts at
  // character 6, x = 16 + 48 = 64. Column 5 ends at character 47, x = 392, just inside the panel's
  // edge at 400. Text longer than 7 characters runs into the column on its left.
  int right = kNumbersFirstChar + kNumberChars * (c + 1);
  DrawText(text, kTextX + 8 * (right - static_cast<int>(text.size())), y, colour);
}

// Entries number the scenarios first, then the campaigns: entry kScenarioCount is campaign 0.
// statistics.entries is read by the same number.
const char* EntryName(int entry) {
  if (entry < kScenarioCount) return kScenarioTable[entry].name;
  return kCampaignTable[entry - kScenarioCount].name;
}

void DrawEntry(int entry, int y) {
  const GameStatistics& s = statistics.entries[entry];
  DrawText(EntryName(entry), kTextX, y, kForeground);
  const std::string numbers[6] = {
      Count(s.played),    Count(s.won),         Count(s.wonWithoutUndo),
      Count(s.bestScore), Count(s.fewestMoves), std::to_string(s.streak) + " (" + std::to_string(s.bestStreak) + ")"};
  for (int c = 0; c < 6; ++c) DrawColumnText(numbers[c], c, y + 10, kWhite);
}

// The scenarios in the select-game list's order, then the campaigns.
void DrawTable() {
  for (int line = 0; line < 2; ++line)
    for (int c = 0; c < 6; ++c) DrawColumnText(kHeaders[line][c], c, kHeaderY + 12 * line, kYellow);
  int y = kFirstEntryY;
  DrawText("Scenarios", kTextX, y, kYellow);
  y += 14;
  // Each row is an index into kScenarioTable, not a place in the list, so it serves directly as
  // the entry number.
  for (int32_t row : kScenarioListOrder) {
    DrawEntry(row, y);
    y += kEntryStep;
  }
  DrawText("Campaigns", kTextX, y, kYellow);
  y += 14;
  for (int c = 0; c < kCampaignCount; ++c) {
    DrawEntry(kScenarioCount + c, y);
    y += kEntryStep;
  }
  DrawWrappedText(kNotes, kTextX, y + 8, 47, 12);
}

const ButtonTable kTable{{{Target::Done, &scoresButtons.ok}}};

void SetUp() {
  SetWindowTitle("High scores");
  LockScreen();
  Button& ok = scoresButtons.ok;
  ok = PlainButton(185, 464, 48, 16, "OK");
  DrawHeaderBand(488);
  DrawButton(ok);
  ok.pressedCol = -1;
  DrawPanel(8, 32, 400, 456);
  DrawTable();
  UnlockScreen();
}

}  // namespace

ScoresButtons scoresButtons;

void RunScoresScreen() {
  ModalScreen screen;
  screen.id = Screen::Scores;
  screen.buttons = &kTable;
  screen.setUp = SetUp;
  screen.onClick = [](int target) { return target == Target::Done ? Modal::Close : Modal::Stay; };
  RunModalScreen(screen);
}
