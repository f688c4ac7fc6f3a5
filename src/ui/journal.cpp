#include "ui/journal.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "rules/catalogue.h"
#include "rules/game_state.h"
#include "ui/play_state.h"

namespace {

std::vector<std::string> lines;
// A move is being tried: its lines follow the ones that stand.
bool moveOpen = false;
// The last line said how a stat changed: the next change of the same stat
// in the same move joins it ("Suns -2"), and a theft words it anew.
int statLine = -1;
int32_t statLineStat = -1;
int32_t statLineSum = 0;
// The spell in progress (by its stat), and the squares it hit so far.
int32_t spellStat = -1;
int spellHits = 0;

// One of a stat: the count's own word for a single one.
constexpr const char* kStatOne[kStatCount] = {
    "Key", "Torch", "Gold", "Shield", "Lightning bolt", "Sun", "Bomb", "Hand", "Health",
};

std::string StatAmount(int32_t stat, int64_t amount) {
  const bool one = amount == 1 || amount == -1;
  return std::to_string(amount < 0 ? -amount : amount) + " " + (one ? kStatOne[stat] : kStatDefs[stat].name);
}

std::string Signed(int64_t value) { return (value >= 0 ? "+" : "") + std::to_string(value); }

std::string Place(int col, int row) { return "column " + std::to_string(col + 1) + ", row " + std::to_string(row + 1); }

// A kind as the player saw it: The End is a name of its own.
std::string KindName(int32_t kind) {
  if (kind == Enc::TheEnd) return "The End";
  if (kind == Enc::Empty) return "an empty square";
  return std::string("the ") + kEncounterDefs[kind].name;
}

std::string SquareAt(int col, int row, int32_t kind) {
  if (IsHidden(col, row)) return "a square hidden by a Hypno Eye in " + Place(col, row);
  return KindName(kind) + " in " + Place(col, row);
}

// Where a monster went: a square under an eye shows only its column.
std::string Destination(int col, int row) {
  if (IsHidden(col, row)) return "a square hidden by a Hypno Eye in column " + std::to_string(col + 1);
  return Place(col, row);
}

void ForgetRuns() {
  statLine = -1;
  statLineStat = -1;
  statLineSum = 0;
}

// The last line is the one telling this stat's change.
bool StatLineIsLast(int32_t stat) {
  return statLine != -1 && statLineStat == stat && statLine + 1 == static_cast<int>(lines.size());
}

void Add(const std::string& text) {
  if (!moveOpen) return;
  lines.push_back("  " + text);
  ForgetRuns();
}

// A line of its own between moves, standing at once.
void AddStanding(const std::string& text) {
  lines.resize(static_cast<size_t>(play.journalLength));
  lines.push_back(text);
  play.journalLength = static_cast<int32_t>(lines.size());
}

std::string StatLine(int32_t stat, int32_t sum) {
  return std::string(kStatDefs[stat].name) + " " + Signed(sum) + " (now " + std::to_string(game.stats[stat]) + ").";
}

// A spell ends when its stat is spent.
void EndSpellOn(int32_t stat, int32_t delta) {
  if (stat != spellStat || delta >= 0) return;
  if (spellHits == 0 && spellStat != Stat::Hands) Add("It found nothing to strike.");
  spellStat = -1;
}

}  // namespace

void StartJournal(const std::string& firstLine) {
  lines.assign(1, firstLine);
  play.journalLength = 1;
  moveOpen = false;
  ForgetRuns();
  spellStat = -1;
}

void StartJournalForResumedGame() {
  StartJournal("The journal is not saved: it starts here, with the game resumed on day " +
               std::to_string(DayOfMove(game.moveCount)) + ".");
}

void BeginJournalMove(Mover who) {
  lines.resize(static_cast<size_t>(play.journalLength));
  moveOpen = true;
  ForgetRuns();
  spellStat = -1;
  const int32_t move = game.moveCount + 1;
  lines.push_back("Day " + std::to_string(DayOfMove(game.moveCount)) + ", move " + std::to_string(move) + ", by " +
                  (who == Mover::Player ? "the player:" : "the autoplayer:"));
}

int JournalLineCount() { return std::min(play.journalLength, static_cast<int32_t>(lines.size())); }

const std::string& JournalLine(int index) { return lines[static_cast<size_t>(index)]; }

namespace JournalHears {

void Message(const std::string& text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return;  // the blank that moves the log on
  Add(text.substr(first));
}

void StatChanged(int32_t stat, int32_t delta) {
  if (delta == 0 || !moveOpen) return;
  if (StatLineIsLast(stat)) {
    statLineSum += delta;
    lines[static_cast<size_t>(statLine)] = "  " + StatLine(stat, statLineSum);
  } else {
    Add(StatLine(stat, delta));
    statLine = static_cast<int>(lines.size()) - 1;
    statLineStat = stat;
    statLineSum = delta;
  }
  EndSpellOn(stat, delta);
}

void SkillChanged(int32_t skill, int32_t delta) {
  if (delta == 0 || !moveOpen) return;
  const std::string text = std::string(kSkillDefs[skill].name) + " " + Signed(delta) + "% (now " +
                           std::to_string(game.skills[skill]) + "%).";
  // A Book's message names the skill it teaches just before teaching it:
  // the skill's own line says the same, with the count it came to.
  const std::string taught = "  " + Signed(delta) + "% " + kSkillDefs[skill].name;
  if (lines.size() > static_cast<size_t>(play.journalLength) + 1 && lines.back() == taught) {
    lines.back() = "  " + text;
    ForgetRuns();
  } else {
    Add(text);
  }
}

void PowerChanged(int32_t power, int32_t delta) {
  if (delta == 0) return;
  Add(std::string(kPowerDefs[power].name) + " " + Signed(delta) + (delta == 1 || delta == -1 ? " move" : " moves") +
      " (now " + std::to_string(game.powers[power]) + ").");
}

void PowerCountedDown(int32_t power) {
  const int32_t left = game.powers[power];
  if (left <= 0) {
    Add(std::string(kPowerDefs[power].name) + " has ended.");
  } else {
    Add(std::string(kPowerDefs[power].name) + ": " + std::to_string(left) + (left == 1 ? " move" : " moves") +
        " left.");
  }
}

void SquareMet(int col, int row, int32_t kind, int fromAfar) {
  if (fromAfar != 0) {
    Add("Met " + KindName(kind) + " in " + Place(col, row) + " from afar.");
  } else {
    Add("Met " + KindName(kind) + " in column " + std::to_string(col + 1) + ".");
  }
}

void MonsterMoved(int32_t kind, int, int, int toCol, int toRow) {
  const std::string where = Destination(toCol, toRow);
  if (kind == Enc::Ghost) {
    Add("The Ghost fled to " + where + ".");
  } else {
    Add(std::string("The ") + kEncounterDefs[kind].name + " moved to " + where + ".");
  }
}

void MonsterHeld(int32_t kind, int, int) {
  const std::string held = std::string("Stasis held the ") + kEncounterDefs[kind].name;
  switch (kind) {
    case Enc::Ghost: Add(held + ": it could not flee."); break;
    case Enc::OozingFilth: Add(held + ": it neither burned nor spread."); break;
    case Enc::Demon: Add(held + ": it could not teleport."); break;
    default: Add(held + ": it stole nothing."); break;
  }
}

void FilthSpread(int col, int row) { Add("The Oozing Filth spread to " + Destination(col, row) + "."); }

void Stolen(int32_t stat, int32_t amount, int byAcid) {
  if (!moveOpen) return;
  const std::string what = byAcid != 0 ? "The filth's acid burned " : "The thief took ";
  const std::string text = what + StatAmount(stat, amount) + " (now " + std::to_string(game.stats[stat]) + ").";
  // The theft's own changes are the line just written: it says who took them.
  if (StatLineIsLast(stat)) {
    lines[static_cast<size_t>(statLine)] = "  " + text;
    ForgetRuns();
  } else {
    Add(text);
  }
}

void SpellCast(int32_t stat, int col, int row) {
  switch (stat) {
    case Stat::Suns: Add("Cast a Sun over the board."); break;
    case Stat::Shields: Add("Cast a Shield over the board."); break;
    case Stat::Lightning: Add("Lightning struck column " + std::to_string(col + 1) + "."); break;
    case Stat::Bombs: Add("A bomb fell on " + Place(col, row) + "."); break;
    default: Add("A Hand reached for " + Place(col, row) + "."); break;
  }
  spellStat = stat;
  spellHits = 0;
}

void SpellHit(int col, int row, int32_t kind) {
  spellHits += 1;
  Add("It hit " + SquareAt(col, row, kind) + ".");
}

void SquareLeft(int col, int row, int32_t kind) {
  if (IsHidden(col, row)) return;
  Add("In its place: " + KindName(kind) + ".");
}

void SquareEntered(int col, int32_t kind) {
  std::string name = KindName(kind);
  name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));  // the line's first word
  Add(name + " entered column " + std::to_string(col + 1) + ".");
}

void MoveEnded() {
  if (!moveOpen) return;
  moveOpen = false;
  play.journalLength = static_cast<int32_t>(lines.size());
}

void CampaignStepStarting() { AddStanding("The campaign's next scenario begins."); }

void ScenarioEnded() { AddStanding("Every column is finished: the scenario is won."); }

}  // namespace JournalHears
