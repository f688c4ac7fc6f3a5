// The journal: every move of the game in progress in words, built from what
// the rules report (play/presentation.cpp hands each report on here). Only
// this run's moves: it is not saved, and a resumed game starts it anew.
//
// The lines live here; how many of them stand is play.journalLength, in the
// play state that undo keeps whole, so a move taken back takes its lines
// back with it and the next move writes over them.
#pragma once

#include <cstdint>
#include <string>

enum class Mover { Player, Autoplayer };

// Empties the journal and writes its first line.
void StartJournal(const std::string& firstLine);
// For a game read from the saved file: the moves before it are not known.
void StartJournalForResumedGame();
// A move is about to be tried: what is reported now belongs to it, and
// stands once its upkeep ends. A move refused leaves nothing.
void BeginJournalMove(Mover who);

// The lines that stand, oldest first.
int JournalLineCount();
const std::string& JournalLine(int index);

// The rules' reports, as presentation.cpp passes them on.
namespace JournalHears {
void Message(const std::string& text);
void StatChanged(int32_t stat, int32_t delta);
void SkillChanged(int32_t skill, int32_t delta);
void PowerChanged(int32_t power, int32_t delta);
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
void MoveEnded();
void CampaignStepStarting();
void ScenarioEnded();
}  // namespace JournalHears
