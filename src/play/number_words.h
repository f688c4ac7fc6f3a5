// Words for the play screen's numbers: the day counter, the columns' counts,
// the mode indicator and the spell chances of the square last described.
// Hovered, each is lit as a square is and says in the description area what
// it counts.
#pragma once

#include <string>

enum class NumberSpot { None, Day, ColumnCount, ModeIndicator, ShieldChance, SunChance, LightningChance, BombChance };

struct NumberPlace {
  NumberSpot spot = NumberSpot::None;
  int column = -1;  // the counted column for ColumnCount, else -1
  bool operator==(const NumberPlace&) const = default;
};

// The number under (x, y); the chances count only while the panel may show
// the square last described (see NoteSquareDescribed).
NumberPlace NumberPlaceAt(int x, int y);
// Its one-line description, read from the game as it stands.
std::string NumberWords(const NumberPlace& place);

// The description area remembers whose chances it showed last, so that the
// pointer can come down from the square onto them.
void NoteSquareDescribed(int c, int r);
void NoteOtherDescribed();

// The hover of the numbers: describes the number under the pointer and
// clears the area when the pointer leaves it, unless a square or stat is
// hovered in its place.
void HoverNumbers(int x, int y);
NumberPlace HoveredNumber();
// The area was cleared under the hover: the number is put back unlit, and
// the next hover describes it anew.
void ForgetHoveredNumber();
// Also forgets whose chances the area showed.
void ForgetNumberHover();

// Where the keyboard cursor points at a number: above the board the count
// of column `col`, or the day for the stats column (col 7); below the
// board's last column the mode indicator.
NumberPlace KeyCursorNumber(int col, int row);
// The other way: the cursor's column and row for a number it can reach;
// false (col and row untouched) for one it cannot.
bool KeyCursorPlaceOf(const NumberPlace& place, int& col, int& row);
void NumberCentre(const NumberPlace& place, int& x, int& y);

// The chances under a square's description, left to right: the shield's,
// the sun's, the lightning's, the bomb's. ChanceIndex is -1 for any other
// place.
constexpr int kChanceCount = 4;
NumberPlace ChancePlace(int index);
int ChanceIndex(const NumberPlace& place);
// The square whose chances the description area shows; false when none.
bool DescribedSquare(int& col, int& row);
