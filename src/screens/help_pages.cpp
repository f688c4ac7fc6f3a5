// The help pages: the texts and the drawing of each topic's page.
#include <iterator>

#include "build_info.h"
#include "platform/canvas.h"
#include "rules/catalogue.h"
#include "rules/tile_numbers.h"
#include "screens/help.h"
#include "view/screen.h"

namespace {

// Eight pixels in from the left and top of the frame, which the help screen draws from 98, 20.
constexpr int kPageX = 106;
constexpr int kPageY = 28;

// y is a place on the canvas, not an offset within the page; the x is kPageX for every line.
struct PageLine {
  int y;
  const char* text;
};

// Lines of one paragraph are 12 pixels apart and paragraphs stand further apart, as from 40 to 64.
// A leading space marks a line that goes on from the one above.
constexpr PageLine kBasicLines[] = {
    {28, "Your goal is to clear all"},  {40, " the columns in a scenario."}, {64, "Click on a square at the"},
    {76, " bottom of the map grid to"}, {88, " try and clear it."},          {110, "Click on a square in"},
    {122, " your stats column"},        {134, " to cast a spell."},
};

// DrawKeyLine colours what stands before a colon, so a line that goes on from the one above must
// not contain one. The last line is at 244; another 12 pixels down would meet the frame's lower
// edge at 256.
constexpr PageLine kKeyboardLines[] = {
    {28, "T: Trading screen"},
    {40, "Space: Cancel autoplayer"},
    {52, "Esc: Cancel current mode"},
    {64, "I: Hint"},
    {76, "+: Increase game speed"},
    {88, "-: Decrease game speed"},
    {100, "H,?: Help"},
    {112, "S: High scores"},
    {124, "P: Prefs Screen"},
    {136, "R: Quick restart,"},
    {148, "   same scenario or campaign"},
    {160, "N: Quit to main menu"},
    {172, "Q,X,E: exit program"},
    {184, "U,Ctrl+Z: Take back a move"},
    {196, "Arrow keys: menus on sub-"},
    {208, " screens (help, new game)"},
    {220, "1-7: Meet a column's bottom"},
    {232, "Arrows: Cursor on the board"},
    {244, "Enter: Act on the cursor"},
};

// The page number is the encounter's kind, so these texts must keep the order of kEncounterDefs. A
// text put in the wrong place still compiles and appears under another encounter's name and
// picture.
constexpr const char* kEncounterTexts[kEncounterCount] = {
    // One text in two pieces; the parentheses tell the compiler so.
    ("Use gold to increase skills. Click the gold picture in the stats bar to the right of the "
     "map to activate the training and trading screen."),
    "Takes 1 key to open.",
    "Takes minor health to defeat.",
    "Takes medium health when encountered.",
    "Takes 1 torch to clear.",
    "Contains keys or torches.",
    "Gives 1 spell.",
    "Runs away when met, takes minor health to defeat when trapped.",
    "An empty space.",
    "Click this to finish a column.",
    "Gives 1 spell, gold, health.",
    "Gives minor health.",
    "Steals 1 item or health at random.",
    "Multiplies, destroys items with acid, takes medium health to defeat.",
    "Takes medium health to defeat.",
    "Teleports when met, takes medium health to defeat.",
    "Takes 2 keys to open.",
    "Takes 1 key to open, gives health, gold, spells.",
    "Gives medium health.",
    "Takes 2 torches to explore, has random contents.",
    "Steals 3 times at random.",
    "Teaches you a random skill.",
    "Hides things below it, takes medium health to defeat.",
    "Gives magic vision, 1 health.",
};

// In the order of kSkillDefs, since one page number picks the name, the tile and the text.
constexpr const char* kSkillTexts[kSkillCount] = {
    "Gives a chance to open doors and locked chests for free.",
    "Gives a chance to stop a thief.",
    "Makes your shield spell stronger.",
    "Makes your lightning spell stronger.",
    "Makes your sun spell stronger.",
    "Reduces damage taken, and heals you a little.",
};

// In the order of kPowerDefs, for the same reason as the skills.
constexpr const char* kPowerTexts[kPowerCount] = {
    "Freely move through the dark, detect mimics, and see below eyes.",
    "No monsters move, or do secondary effects, like stealing.",
    "Reduces damage taken by 2/3.",
};

// The backslashes are line breaks; two make the empty line between paragraphs.
constexpr const char* kAutoplayerText =
    "The autoplayer is a feature which can be used to assist in playing the game. Select what "
    "level you want it to play at, from the prefs screen.\\\\\"Good\" means that it will take "
    "items that are beneficial if there is nothing that moves around or does stuff on the "
    "board.";

// Uses the same backslash line breaks as the autoplayer text. Each is written twice in the source
// because C++ escapes it, so four here are two in the string.
constexpr const char* kGetMoreText =
    "The game's home page and its source code are kept in its project repository, where new "
    "versions appear first.\\\\The README there lists the controls and tells how to build and "
    "run the game.";

// What the play screen's numbers and marks mean, as the rules count them:
// the chances first, then the counts.
constexpr const char* kNumbersTexts[] = {
    "Under a square's picture, a spell's icon shows the chance in 100 that the spell clears it: the "
    "square's own chance plus your boost. A hatched icon: that spell or a bomb never touches it. A "
    "hatched square lies past its column's end.\\\\"
    "A bomb clears the square it is aimed at, those beside it 75 times in 100, the corners 50.\\\\"
    "Lightning climbs a column from its bottom square and clears each square whose chance it wins, up "
    "to The End.",
    "A move is a square met or a spell cast; a lock picked in several tries costs a move a try. A "
    "day passes every 4 moves.\\\\"
    "The number above a column counts the squares still to come in it; -- marks a column "
    "finished.\\\\"
    "Score: your stats added up, times 1000, divided by the moves (in a campaign, those of all its "
    "scenarios so far).\\\\"
    "Point at a number on the play screen to read what it counts.",
};
// Counted from the array, so a text added there becomes a page without a change to TopicPageCount.
constexpr int kNumbersPages = static_cast<int>(std::size(kNumbersTexts));

// Takes the array by reference, so its length comes from its type and the tables need no end mark
// or separate count.
template <int N>
void DrawLines(const PageLine (&lines)[N]) {
  for (const PageLine& line : lines) DrawKeyLine(kPageX, line.y, line.text);
}

// The shared layout of the stats, skills, powers and encounter pages. The opaque backing must be
// drawn before the picture: the picture's transparent parts let it show through, and in the other
// order it would cover the picture.
void DrawItemPage(int frameTile, int tile, const char* name, const char* text) {
  DrawTile(frameTile, kPageX, kPageY, Way::Opaque);
  DrawTile(tile, kPageX, kPageY, Way::Transparent);
  DrawText(name, 146, 39, kForeground);
  DrawWrappedText(text, kPageX, 70, 28, 12);
}

// The same two layers as on an item page, at a place of the caller's choice.
void DrawFramedIcon(int tile, int x, int y) {
  DrawTile(Tiles::IconBacking, x, y, Way::Opaque);
  DrawTile(tile, x, y, Way::Transparent);
}

// kind indexes both the catalogue and the texts without a check. It stays in range because
// TurnPage wraps at kEncounterCount, the value TopicPageCount gives for this topic.
void DrawEncounterPage(int kind) {
  const EncounterDef& def = kEncounterDefs[kind];
  DrawItemPage(Tiles::IconBacking, def.tile, def.name, kEncounterTexts[kind]);
  // The catalogue's own chances: the page explains the kind, not this hero.
  DrawSpellIcons(kind, kPageX, 216, false);
}

void DrawAboutPage() {
  // The three icons stand 64 pixels apart. The text below is centred on 218, the middle of the
  // frame from 98 to 337 (217.5) rounded up.
  DrawFramedIcon(kEncounterDefs[Enc::Ghost].tile, 138, 58);
  DrawFramedIcon(kEncounterDefs[Enc::LockedChest].tile, 202, 58);
  DrawFramedIcon(kEncounterDefs[Enc::Scroll].tile, 266, 58);
  DrawCentredText("Gloamdeck", 218, 108);
  // Which release this is, for a player reporting a fault.
  DrawCentredText("Version " GLOAMDECK_VERSION, 218, 124);
}

}  // namespace

// These counts are also the bounds of the page index: TurnPage wraps at them, and DrawHelpPage
// indexes its tables with the result. A count larger than its table would read past the table's
// end.
int TopicPageCount(int topic) {
  switch (topic) {
    case Topic::Encounters: return kEncounterCount;
    case Topic::Stats: return kStatCount;
    case Topic::Skills: return kSkillCount;
    case Topic::Powers: return kPowerCount;
    case Topic::Numbers: return kNumbersPages;
    default: return 1;
  }
}

bool IsPagedTopic(int topic) {
  // Relies on Encounters, Stats, Skills and Powers being neighbours in the Topic enum: a topic
  // inserted between them would count as paged. A topic with several pages in TopicPageCount must
  // be accepted here too, or its page buttons stay hidden and TurnPage ignores it.
  return (topic >= Topic::Encounters && topic <= Topic::Powers) || topic == Topic::Numbers;
}

// page must be from 0 to TopicPageCount(topic) - 1, as it is not checked here. The topics of a
// single page ignore it, and an unknown topic draws nothing.
void DrawHelpPage(int topic, int page) {
  switch (topic) {
    case Topic::Basic: DrawLines(kBasicLines); break;
    case Topic::Keyboard: DrawLines(kKeyboardLines); break;
    case Topic::Encounters: DrawEncounterPage(page); break;
    case Topic::Stats:
      // Gold's picture follows the scenario, so the current tile is used.
      DrawItemPage(Tiles::DungeonFloor, StatTile(page), kStatDefs[page].name, StatDescription(page));
      break;
    case Topic::Skills:
      DrawItemPage(Tiles::IconBacking, kSkillDefs[page].tile, kSkillDefs[page].name, kSkillTexts[page]);
      break;
    case Topic::Powers:
      DrawItemPage(Tiles::IconBacking, kPowerDefs[page].tile, kPowerDefs[page].name, kPowerTexts[page]);
      break;
    case Topic::Autoplayer: DrawWrappedText(kAutoplayerText, kPageX, 28, 28, 12); break;
    case Topic::GetMore: DrawWrappedText(kGetMoreText, kPageX, 26, 28, 10); break;
    case Topic::About: DrawAboutPage(); break;
    // page is 0 or 1 here, picking one of the two texts.
    case Topic::Numbers: DrawWrappedText(kNumbersTexts[page], kPageX, 26, 28, 10); break;
    default: break;
  }
}
