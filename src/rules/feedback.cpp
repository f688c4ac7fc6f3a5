/*
 * Forwards events from the rules to a replaceable table of function pointers. UsePresentation
 * fills the shared table, and each Report function passes its arguments to the matching entry, or
 * drops the event if that entry is null. Calls run straight through, so the rules wait until the
 * listener returns. ColumnChanged and BoardChanged also read the board and roll the beam ends
 * before they look at the table.
 */
#include "rules/feedback.h"

#include "rules/catalogue.h"
#include "rules/game_state.h"
#include "rules/random.h"

namespace {

// Starts with null entries, so reporting works before anything is installed. Unlike game, it is
// one table for all threads.
Presentation listener = kNullPresentation;

}  // namespace

// The table is copied, so the caller's own may go away afterwards.
void UsePresentation(const Presentation& presentation) { listener = presentation; }

// This refers to the live table, which UsePresentation overwrites; to put a listener back later,
// keep a copy.
const Presentation& CurrentPresentation() { return listener; }

int32_t BeamRoll(int col) {
  if (game.powers[Power::MagicSight] > 0) return 0;
  // Looks at all seven rows, while TopEyeRow skips the bottom one, so an eye there still gets a
  // beam. The first eye found ends the scan, so a column draws at most once.
  for (int r = 0; r < kBoardRows; ++r) {
    if (game.columns[col].squares[r] == Enc::HypnoEye) return RandomInt(30);
  }
  return 0;
}

void BeamRolls(int32_t out[kBoardColumns]) {
  // With eyes in columns 2 and 5 and no Magic sight, two rolls are drawn, the first for column 2.
  for (int c = 0; c < kBoardColumns; ++c) out[c] = BeamRoll(c);
}

namespace Report {

void Message(const std::string& text, int mark) {
  if (listener.message != nullptr) listener.message(text, mark);
}

void Pause(int baseMs) {
  if (listener.pause != nullptr) listener.pause(baseMs);
}

// Nothing here pairs or counts batches; the caller must match each begin with an end.
void BatchBegin() {
  if (listener.batchBegin != nullptr) listener.batchBegin();
}

void BatchEnd() {
  if (listener.batchEnd != nullptr) listener.batchEnd();
}

void SquareChanged(int col, int row) {
  if (listener.squareChanged != nullptr) listener.squareChanged(col, row);
}

void ColumnChanged(int col) {
  // Rolled outside the null check on purpose: moving it inside would shift later rolls when nobody
  // listens.
  int32_t roll = BeamRoll(col);
  if (listener.columnChanged != nullptr) listener.columnChanged(col, roll);
}

void BoardChanged() {
  // Lives only for this call, so a listener that needs the rolls later must copy them.
  int32_t rolls[kBoardColumns];
  BeamRolls(rolls);
  if (listener.boardChanged != nullptr) listener.boardChanged(rolls);
}

void StatChanged(int32_t stat, int32_t delta) {
  if (listener.statChanged != nullptr) listener.statChanged(stat, delta);
}

// ChangeSkill passes the gain asked for, not the gain kept: 94 plus 3 is stored as 95, yet delta
// is 3.
void SkillChanged(int32_t skill, int32_t delta) {
  if (listener.skillChanged != nullptr) listener.skillChanged(skill, delta);
}

void PowerChanged(int32_t power, int32_t delta, bool drawTile) {
  if (listener.powerChanged != nullptr) listener.powerChanged(power, delta, drawTile);
}

// CountDownPowers sends this after lowering the power, then a PowerChanged with delta 0.
void PowerCountedDown(int32_t power) {
  if (listener.powerCountedDown != nullptr) listener.powerCountedDown(power);
}

void SquareMet(int col, int row, int32_t kind, int fromAfar) {
  if (listener.squareMet != nullptr) listener.squareMet(col, row, kind, fromAfar);
}

// The squares are already rewritten when this arrives, so the kind has to be passed along.
void MonsterMoved(int32_t kind, int fromCol, int fromRow, int toCol, int toRow) {
  if (listener.monsterMoved != nullptr) listener.monsterMoved(kind, fromCol, fromRow, toCol, toRow);
}

void MonsterHeld(int32_t kind, int col, int row) {
  if (listener.monsterHeld != nullptr) listener.monsterHeld(kind, col, row);
}

void FilthSpread(int col, int row) {
  if (listener.filthSpread != nullptr) listener.filthSpread(col, row);
}

void Stolen(int32_t stat, int32_t amount, int byAcid) {
  if (listener.stolen != nullptr) listener.stolen(stat, amount, byAcid);
}

void SpellCast(int32_t stat, int col, int row) {
  if (listener.spellCast != nullptr) listener.spellCast(stat, col, row);
}

void SpellHit(int col, int row, int32_t kind) {
  if (listener.spellHit != nullptr) listener.spellHit(col, row, kind);
}

// The kind is what now stands in the square, not what was met.
void SquareLeft(int col, int row, int32_t kind) {
  if (listener.squareLeft != nullptr) listener.squareLeft(col, row, kind);
}

void SquareEntered(int col, int32_t kind) {
  if (listener.squareEntered != nullptr) listener.squareEntered(col, kind);
}

void DayChanged() {
  if (listener.dayChanged != nullptr) listener.dayChanged();
}

void GameReset() {
  if (listener.gameReset != nullptr) listener.gameReset();
}

void MoveEnding() {
  if (listener.moveEnding != nullptr) listener.moveEnding();
}

void HighlightsFade() {
  if (listener.highlightsFade != nullptr) listener.highlightsFade();
}

// Does not test for hiding; callers check IsHidden first.
void Reveal(int col, int row, int pauseMs) {
  if (listener.reveal != nullptr) listener.reveal(col, row, pauseMs);
}

// TeleportMonster calls this before rewriting the square, so game still holds the old kind.
void Vanish(int col, int row) {
  if (listener.vanish != nullptr) listener.vanish(col, row);
}

void Flash(int col, int row, int32_t tile, int alpha, int pauseMs) {
  if (listener.flash != nullptr) listener.flash(col, row, tile, alpha, pauseMs);
}

void Blink(int col, int row, int32_t tile, int times, int pauseMs) {
  if (listener.blink != nullptr) listener.blink(col, row, tile, times, pauseMs);
}

void Shrink(int col, int row, int32_t oldTile) {
  if (listener.shrink != nullptr) listener.shrink(col, row, oldTile);
}

void Highlight(int col, int row, int pauseMs) {
  if (listener.highlight != nullptr) listener.highlight(col, row, pauseMs);
}

void SunGlow() {
  if (listener.sunGlow != nullptr) listener.sunGlow();
}

void BoltSegment(int col, int row, int fromOffset, int toOffset) {
  if (listener.boltSegment != nullptr) listener.boltSegment(col, row, fromOffset, toOffset);
}

void BombBlast(int col, int row) {
  if (listener.bombBlast != nullptr) listener.bombBlast(col, row);
}

void BlastMarked(int col, int row) {
  if (listener.blastMarked != nullptr) listener.blastMarked(col, row);
}

void GameStarting() {
  if (listener.gameStarting != nullptr) listener.gameStarting();
}

void CampaignStepStarting() {
  if (listener.campaignStepStarting != nullptr) listener.campaignStepStarting();
}

// With no listener this returns at once, so nothing waits for a player.
void StoryPage(const std::string& text) {
  if (listener.storyPage != nullptr) listener.storyPage(text);
}

void ScenarioEnded() {
  if (listener.scenarioEnded != nullptr) listener.scenarioEnded();
}

}  // namespace Report
