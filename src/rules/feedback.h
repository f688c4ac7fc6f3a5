// The one way the rules tell the player what happened. The rules change the
// game and call these at the moments the player should see it; the play
// screen draws (play/presentation.cpp), and tools that only want results
// install the null presentation, which shows nothing.
//
// Every call is made exactly where the game's own drawing belongs, so the
// frames, pauses and messages come in the same order whoever listens. The
// one random draw of the display (where a Hypno Eye's beam ends) is made
// here on the rules' side, so the rolls do not depend on who listens.
#pragma once

#include <cstdint>
#include <string>

// A table of listeners; an empty entry ignores the event.
struct Presentation {
  // The log, pauses, and batches of drawing shown as one frame.
  void (*message)(const std::string& text, int mark);
  void (*pause)(int baseMs);
  void (*batchBegin)();
  void (*batchEnd)();
  // The state changed: show the new one. beamRoll is 1 to 30 where the
  // column shows an eye's beam, else 0.
  void (*squareChanged)(int col, int row);
  void (*columnChanged)(int col, int32_t beamRoll);
  void (*boardChanged)(const int32_t beamRolls[7]);
  void (*statChanged)(int32_t stat, int32_t delta);
  void (*skillChanged)(int32_t skill, int32_t delta);
  void (*powerChanged)(int32_t power, int32_t delta, bool drawTile);
  void (*powerCountedDown)(int32_t power);
  void (*dayChanged)();
  void (*gameReset)();
  // The end of a move: the log moves on, the highlights fade.
  void (*moveEnding)();
  void (*highlightsFade)();
  // The square effects, with their own pauses.
  void (*reveal)(int col, int row, int pauseMs);
  void (*vanish)(int col, int row);
  void (*flash)(int col, int row, int32_t tile, int alpha, int pauseMs);
  void (*blink)(int col, int row, int32_t tile, int times, int pauseMs);
  void (*shrink)(int col, int row, int32_t oldTile);
  void (*highlight)(int col, int row, int pauseMs);
  // The spells' own pictures. Bolt offsets are from the column's left edge.
  void (*sunGlow)();
  void (*boltSegment)(int col, int row, int fromOffset, int toOffset);
  void (*bombBlast)(int col, int row);
  void (*blastMarked)(int col, int row);
  // What happened, for a record of the moves; nothing here is drawn. A
  // square met (fromAfar 1 for the hand), a monster that went elsewhere
  // (the ghost's flight, the demon's leap), a square the filth spread to,
  // what a theft or the filth's acid took, a spell begun (named by its
  // stat) and each square it hit (the kind before the hit), what a square
  // met or hit left in its place, and a square that entered a column.
  // A monster held by Stasis is one whose action it stopped: the theft,
  // the flight, the acid and the spread, the leap.
  void (*squareMet)(int col, int row, int32_t kind, int fromAfar);
  void (*monsterMoved)(int32_t kind, int fromCol, int fromRow, int toCol, int toRow);
  void (*monsterHeld)(int32_t kind, int col, int row);
  void (*filthSpread)(int col, int row);
  void (*stolen)(int32_t stat, int32_t amount, int byAcid);
  void (*spellCast)(int32_t stat, int col, int row);
  void (*spellHit)(int col, int row, int32_t kind);
  void (*squareLeft)(int col, int row, int32_t kind);
  void (*squareEntered)(int col, int32_t kind);
  // Games, campaign steps and their ends.
  void (*gameStarting)();
  void (*campaignStepStarting)();
  void (*storyPage)(const std::string& text);  // shows it and waits for the player
  void (*scenarioEnded)();
};

// Shows nothing at all: for the simulator and the whole-scenario benchmarks.
inline constexpr Presentation kNullPresentation{};

// Who listens from now on (the play screen installs its own at start).
void UsePresentation(const Presentation& presentation);
// Who listens now, so that a look at what a move would do can be made with
// nothing shown and the listener put back.
const Presentation& CurrentPresentation();

// Where the beam of column col's eye ends, 1 to 30, drawn from RandomInt;
// 0 without drawing when the column shows no eye.
int32_t BeamRoll(int col);
// Every column's, from left to right: the order every full board draws in.
void BeamRolls(int32_t out[7]);

namespace Report {
void Message(const std::string& text, int mark);
void Pause(int baseMs);
void BatchBegin();
void BatchEnd();
void SquareChanged(int col, int row);
void ColumnChanged(int col);
void BoardChanged();
void StatChanged(int32_t stat, int32_t delta);
void SkillChanged(int32_t skill, int32_t delta);
void PowerChanged(int32_t power, int32_t delta, bool drawTile);
void PowerCountedDown(int32_t power);
void SquareMet(int col, int row, int32_t kind, int fromAfar);
void MonsterMoved(int32_t kind, int fromCol, int fromRow, int toCol, int toRow);
void MonsterHeld(int32_t kind, int col, int row);
void FilthSpread(int col, int row);
void Stolen(int32_t stat, int32_t amount, int byAcid);
void SpellCast(int32_t stat, int col, int row);
void SpellHit(int col, int row, int32_t kind);
void SquareLeft(int col, int row, int32_t kind);
void SquareEntered(int col, int32_t kind);
void DayChanged();
void GameReset();
void MoveEnding();
void HighlightsFade();
void Reveal(int col, int row, int pauseMs);
void Vanish(int col, int row);
void Flash(int col, int row, int32_t tile, int alpha, int pauseMs);
void Blink(int col, int row, int32_t tile, int times, int pauseMs);
void Shrink(int col, int row, int32_t oldTile);
void Highlight(int col, int row, int pauseMs);
void SunGlow();
void BoltSegment(int col, int row, int fromOffset, int toOffset);
void BombBlast(int col, int row);
void BlastMarked(int col, int row);
void GameStarting();
void CampaignStepStarting();
void StoryPage(const std::string& text);
void ScenarioEnded();
}  // namespace Report
