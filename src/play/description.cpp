// The description area under the log: what the hovered square or stat is.
#include <string>

#include "play/board_view.h"
#include "play/number_words.h"
#include "rules/catalogue.h"
#include "rules/game_state.h"
#include "rules/tile_numbers.h"
#include "scenarios/tables.h"
#include "view/screen.h"

namespace {

// Each public function here repaints the whole area: it takes the lock, draws the panel over the
// old content and unlocks, so the window gets the new text in one go. A described square or stat
// is an icon on a backing with text beside it; a square that may not be described gets a sentence
// instead.
constexpr int kTextX = 15, kTextY = 406;
constexpr int kIconY = 416;

void DrawDescriptionPanel() { DrawPanel(7, 400, 400, 456); }

// Reads the square without a range check, so DescribeSquare rules out a finished column first.
void DescribeEncounter(int c, int r) {
  int32_t kind = game.columns[c].squares[r];
  const EncounterDef& def = kEncounterDefs[kind];
  DrawTile(kLocationTable[game.columns[c].location].backgroundTile, kTextX, kIconY, Way::Opaque);
  DrawTile(def.tile, kTextX, kIconY, Way::Transparent);
  DrawText(def.name, kTextX, kTextY, kForeground);
  DrawSpellIcons(kind, 143, kIconY, true);
}

}  // namespace

void ClearDescription() {
  ForgetHoveredNumber();
  LockScreen();
  DrawDescriptionPanel();
  UnlockScreen();
}

void DescribeSquare(int c, int r) {
  LockScreen();
  DrawDescriptionPanel();
  // -1 means no eye hides anything here. With the eye in row 3, row 3 is still described and row 4
  // is hidden.
  int eyeRow = HypnoEyeRow(c);
  NoteOtherDescribed();
  if (IsPastEnd(c, r)) {
    DrawText("You have finished this column.", kTextX, kTextY, kForeground);
  } else if (eyeRow != -1 && eyeRow < r) {
    DrawText("This space is hidden by a Hypno Eye.", kTextX, kTextY, kForeground);
  } else {
    DescribeEncounter(c, r);
    // Replaces the note made above, so the two fixed sentences never count as a described square.
    NoteSquareDescribed(c, r);
  }
  UnlockScreen();
}

void DescribeStat(int i) {
  LockScreen();
  DrawDescriptionPanel();
  NoteOtherDescribed();
  DrawTile(Tiles::IconBacking, kTextX, kIconY, Way::Opaque);
  DrawTile(StatTile(i), kTextX, kIconY, Way::Transparent);
  DrawText(std::string(kStatDefs[i].name) + ": ", kTextX, kTextY, kForeground);
  DrawText(StatDescription(i), 55, 426, kForeground);
  UnlockScreen();
}
