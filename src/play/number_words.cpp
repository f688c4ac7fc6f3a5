// Words for the play screen's numbers.
#include "play/number_words.h"

#include "play/board_view.h"
#include "play/mouse.h"
#include "play/targeting.h"
#include "rules/catalogue.h"
#include "rules/game_state.h"
#include "rules/spells.h"
#include "rules/tile_numbers.h"
#include "scenarios/tables.h"
#include "ui/play_state.h"
#include "view/screen.h"

namespace {

constexpr int kTextX = 15, kTextY = 406;
constexpr int kIconY = 416;
// The description's chance icons, left to right, then the bomb's.
constexpr int kChanceX = 143, kBombX = 271;

// The number lit now, kept so that a hover can tell a change of place from a move within one
// number and knows which spot to redraw.
NumberPlace hovered;
// The board square whose chances can be pointed at; a column of -1 means there is none, and the
// row is then not used.
int describedCol = -1, describedRow = -1;

// The chance's number and the icon under it, from the number's line to the
// icon's foot.
bool OnChance(int x, int y, int left) { return Inside(x, y, left, kTextY, 32, kIconY + 32 - kTextY); }

// The left edge of the icon of chance `index` (see ChancePlace).
int ChanceLeft(int index) { return index == kChanceCount - 1 ? kBombX : kChanceX + 32 * index; }

// The square's chances show only while its description would show them.
bool ShowsChances(int c, int r) {
  // The -1 test comes first because IsPastEnd needs a real column.
  if (c == -1 || IsPastEnd(c, r)) return false;
  // With an eye in row 4, rows 0 to 4 show their chances and rows 5 and 6, below it, do not.
  int eyeRow = HypnoEyeRow(c);
  return eyeRow == -1 || eyeRow >= r;
}

// A chance of -1 is a marker, not a percentage, so it is tested before the boost is added: with a
// boost of 10 it would otherwise read as 9%. A chance of 40 with that boost reads "50% to clear it
// (boost +10)".
std::string ChanceWords(const char* spell, int32_t chance, int32_t boost) {
  if (chance == -1) return std::string(spell) + ": never touches this square.";
  std::string percent = std::to_string(chance + boost) + "%";
  if (boost == 0) return std::string(spell) + ": " + percent + " chance to clear it.";
  return std::string(spell) + ": " + percent + " to clear it (boost +" + std::to_string(boost) + ").";
}

std::string ModeWords(int mode) {
  switch (mode) {
    case Mode::Lightning: return "Lightning mode: click a column; Esc cancels.";
    case Mode::Bomb: return "Bomb mode: click a square to aim; Esc cancels.";
    case Mode::Hand: return "Hand mode: click a square to meet; Esc cancels.";
  }
  return "Normal mode: click a bottom square to meet it.";
}

constexpr int kHoverAlpha = 64;

// The hovered number lit as a hovered square is; put back by drawing it anew.
void LightSpot(const NumberPlace& place) {
  LockScreen();
  switch (place.spot) {
    case NumberSpot::Day:
      // Two 32-pixel tiles side by side, at 308 and 340, cover the 64-pixel width that
      // NumberPlaceAt tests for the day.
      DrawTile(Tiles::Highlight, 308, 7, Way::Blended, kHoverAlpha);
      DrawTile(Tiles::Highlight, 340, 7, Way::Blended, kHoverAlpha);
      break;
    case NumberSpot::ColumnCount: {
      int x = kBoardLeft + 32 * place.column;
      // The count is only 10 pixels high, so the clip lets through just the part of the tile
      // between y 28 and 37; without it the highlight would spill above and below the count.
      SetClip(x, 28, x + 31, 37);
      DrawTile(Tiles::Highlight, x, 28 - 11, Way::Blended, kHoverAlpha);
      ClearClip();
      break;
    }
    case NumberSpot::ModeIndicator:
      DrawTile(Tiles::Highlight, kBoardLeft + kBoardSize - 32, kBoardTop + kBoardSize + 8, Way::Blended, kHoverAlpha);
      break;
    default: break;  // a chance is lit in the description itself
  }
  UnlockScreen();
}

// Chances need no case here: their highlight lies in the description, which goes when that is
// redrawn or cleared.
void PutSpotBack(const NumberPlace& place) {
  switch (place.spot) {
    case NumberSpot::Day: DrawDayCounter(); break;
    case NumberSpot::ColumnCount:
      // Once the scenario is won the score's banner lies over the counts.
      if (!ruleState.scenarioOver) DrawColumnCounter(place.column);
      break;
    case NumberSpot::ModeIndicator: DrawModeIndicator(); break;
    default: break;
  }
}

void Describe(const NumberPlace& place) {
  LockScreen();
  // Relies on the enum's order: the four chances come last, from ShieldChance on.
  bool chance = place.spot >= NumberSpot::ShieldChance;
  if (chance) {
    // The square's own picture and icons stay, the hovered icon lit; the
    // line above them says what its number means.
    DescribeSquare(describedCol, describedRow);
    // Clears y 406 to 413 only, so the icons from 416 down survive while the words replace the
    // line above them.
    FillRect(kTextX, kTextY, 399, kTextY + 7, kBlack);
    DrawTile(Tiles::Highlight, ChanceLeft(ChanceIndex(place)), kIconY, Way::Blended, kHoverAlpha);
  } else {
    DrawPanel(7, 400, 400, 456);
    // The panel has just been blanked, so the old square's chances must stop answering to the
    // pointer.
    NoteOtherDescribed();
    LightSpot(place);
  }
  DrawText(NumberWords(place), kTextX, kTextY, kForeground);
  UnlockScreen();
}

}  // namespace

NumberPlace NumberPlaceAt(int x, int y) {
  if (Inside(x, y, 308, 7, 64, 32)) return {NumberSpot::Day, -1};
  for (int c = 0; c < kBoardColumns; ++c) {
    if (Inside(x, y, kBoardLeft + 32 * c, 28, 32, 10)) return {NumberSpot::ColumnCount, c};
  }
  if (Inside(x, y, kBoardLeft + kBoardSize - 32, kBoardTop + kBoardSize + 8, 32, 32)) {
    return {NumberSpot::ModeIndicator, -1};
  }
  if (ShowsChances(describedCol, describedRow)) {
    // The left edges are 143, 175 and 207, then 271 for the bomb; each area runs from y 406 to
    // 447.
    for (int i = 0; i < kChanceCount; ++i) {
      if (OnChance(x, y, ChanceLeft(i))) return ChancePlace(i);
    }
  }
  return {};
}

std::string NumberWords(const NumberPlace& place) {
  if (place.spot >= NumberSpot::ShieldChance && describedCol == -1) return "";
  // With no square described, Empty keeps the table index below valid; the day, count and mode
  // cases never read the entry.
  const int32_t kind = describedCol == -1 ? Enc::Empty : game.columns[describedCol].squares[describedRow];
  const EncounterDef* square = &kEncounterDefs[kind];
  switch (place.spot) {
    case NumberSpot::None: return "";
    case NumberSpot::Day:
      return "Day " + std::to_string(DayOfMove(game.moveCount)) + ": a day passes every " +
             std::to_string(kMovesPerDay) + " moves.";
    case NumberSpot::ColumnCount: {
      const Column& column = game.columns[place.column];
      if (IsFinished(place.column)) return "This column is finished.";
      // With a column length of 40 and 33 squares drawn, 7 are left to come.
      return "Squares left to come in this column: " +
             std::to_string(kLocationTable[column.location].columnLength - column.drawnCount) + ".";
    }
    case NumberSpot::ModeIndicator: return ModeWords(play.mode);
    case NumberSpot::ShieldChance:
      return ChanceWords("Shield spell", square->shieldChance, game.skills[Skill::ShieldBoost]);
    case NumberSpot::SunChance: return ChanceWords("Sun spell", square->sunChance, game.skills[Skill::SunBoost]);
    case NumberSpot::LightningChance:
      return ChanceWords("Lightning bolt", square->lightningChance, game.skills[Skill::LightningBoost]);
    case NumberSpot::BombChance:
      if (BombCannotAct(kind)) return "Bomb: cannot harm this square.";
      return "Bomb: 100% aimed here, 75% beside, 50% corner.";
  }
  return "";
}

void NoteSquareDescribed(int c, int r) {
  describedCol = c;
  describedRow = r;
}

void NoteOtherDescribed() {
  describedCol = -1;
  describedRow = -1;
}

void HoverNumbers(int x, int y) {
  NumberPlace now = NumberPlaceAt(x, y);
  if (now == hovered) return;
  NumberPlace was = hovered;
  // Set before any drawing, so that code reached from here which asks for HoveredNumber gets the
  // new place.
  hovered = now;
  LockScreen();
  // The old spot goes back before the new one is lit. HoverPlayScreen calls this function after
  // the board and the stats, so their hover columns tested below are already up to date.
  PutSpotBack(was);
  if (now.spot != NumberSpot::None) {
    Describe(now);
  } else if (was.spot != NumberSpot::None && playButtons.board.hoverCol == -1 && playButtons.stats.hoverCol == -1) {
    // Only when no square or stat has just been described in its place.
    // Leaving a chance still keeps the square it belongs to, so the pointer
    // may come back to its other chances.
    ClearDescription();
  }
  UnlockScreen();
}

NumberPlace HoveredNumber() { return hovered; }

void ForgetHoveredNumber() {
  NumberPlace was = hovered;
  // Emptied so that the next HoverNumbers sees a change even if the pointer has not moved.
  hovered = {};
  PutSpotBack(was);
}

void ForgetNumberHover() {
  // The screen is drawn anew after this: nothing to put back.
  hovered = {};
  NoteOtherDescribed();
}

NumberPlace KeyCursorNumber(int col, int row) {
  if (row == -1) {
    return col == kBoardColumns ? NumberPlace{NumberSpot::Day, -1} : NumberPlace{NumberSpot::ColumnCount, col};
  }
  // The column matters as well as the row: in the stats column the same row is an ordinary stat.
  if (row == kBoardRows && col == kBoardColumns - 1) return {NumberSpot::ModeIndicator, -1};
  return {};
}

bool KeyCursorPlaceOf(const NumberPlace& place, int& col, int& row) {
  switch (place.spot) {
    case NumberSpot::Day:
      col = kBoardColumns;
      row = -1;
      return true;
    case NumberSpot::ColumnCount:
      col = place.column;
      row = -1;
      return true;
    case NumberSpot::ModeIndicator:
      col = kBoardColumns - 1;
      row = kBoardRows;
      return true;
    // MoveKeyCursor ignores the result and counts on col and row being left alone, so the cursor
    // reappears at its old place.
    default: return false;
  }
}

// The point must lie inside the area NumberPlaceAt tests for the same place, since the keyboard
// cursor passes it on as a pointer position. The day gives (340, 23), the bomb's chance (287,
// 432).
void NumberCentre(const NumberPlace& place, int& x, int& y) {
  switch (place.spot) {
    case NumberSpot::Day:
      x = 308 + 32;
      y = 7 + 16;
      return;
    case NumberSpot::ColumnCount:
      x = kBoardLeft + 32 * place.column + 16;
      y = 28 + 5;
      return;
    case NumberSpot::ModeIndicator:
      x = kBoardLeft + kBoardSize - 16;
      y = kBoardTop + kBoardSize + 8 + 16;
      return;
    default:
      if (ChanceIndex(place) != -1) {
        x = ChanceLeft(ChanceIndex(place)) + 16;
        y = kIconY + 16;
        return;
      }
      // A point outside every number's area, so hovering there finds nothing.
      x = -1;
      y = -1;
      return;
  }
}

// The index must be 0 to 3; -1 would give ModeIndicator, so callers check for it first.
NumberPlace ChancePlace(int index) {
  return {static_cast<NumberSpot>(static_cast<int>(NumberSpot::ShieldChance) + index), -1};
}

// The inverse of ChancePlace: ShieldChance gives 0 and BombChance 3.
int ChanceIndex(const NumberPlace& place) {
  if (place.spot < NumberSpot::ShieldChance) return -1;
  return static_cast<int>(place.spot) - static_cast<int>(NumberSpot::ShieldChance);
}

bool DescribedSquare(int& col, int& row) {
  // The same test as the pointer's, so the keyboard can step only onto chances the mouse could
  // reach.
  if (!ShowsChances(describedCol, describedRow)) return false;
  col = describedCol;
  row = describedRow;
  return true;
}
