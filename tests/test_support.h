// Shared by every test program: a fixture that starts each test from a clean
// program state in the headless backend, and small helpers.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// Resets every global record (game, prefs with the default settings, play
// state, buttons, message log, mouse dispatcher, rolls, headless backend),
// and loads the tiles once per program.
void ResetProgramState();

// Queues rolls as (range, result) pairs.
using Rolls = std::vector<std::pair<int32_t, int32_t>>;
void QueueRolls(const Rolls& rolls);

// Starts each test clean, with strict rolls: a test that queues rolls fails
// if a roll is asked with another range, asked beyond the queue, or left
// unused. A test that wants free rolls calls AllowFreeRolls(seed).
class GameTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  void AllowFreeRolls(uint64_t seed = 1);
  // For tables of cases in one test: a fresh program state with strict rolls
  // for each row, and the check that the row used exactly its rolls.
  void StartCase();
  void ExpectAllRollsUsed();
};

// Every column of the board at location, drawnCount squares into its deck,
// not finished, every square holding kind.
void FillColumns(int32_t location, int32_t kind, int32_t drawnCount);

// The help, preferences, high-scores and trading screens: run after an
// ignored key and each closing key in turn, it must return having read both.
void ExpectEveryClosingKeyCloses(void (*run)());

// A question or notice panel as it was seen on a presented frame: its title
// and its text (the wrapped lines joined by spaces). Every test watches the
// presents from its start; a panel counts once however long it stays up.
struct SeenPanel {
  std::string title;
  std::string text;
};
const std::vector<SeenPanel>& PanelsSeen();
// The panel's place, where its frame starts and its title and lines are written.
constexpr int kPanelLeft = 56, kPanelRight = 352, kPanelTop = 176;
constexpr int kPanelTextX = 68, kPanelTitleY = 184, kPanelFirstLineY = 200, kPanelLineStep = 12;

// 0xAARRGGBB of the canvas at (x, y).
uint32_t Pixel(int x, int y);
// The pixel as the last present showed it, which the player sees: drawing
// left outside a lock shows only with a later present.
uint32_t ShownPixel(int x, int y);
// The middle of a board square's column and row on the play screen, where
// a click meets it.
inline int SquareCentreX(int col) { return 8 + 32 * col + 16; }
inline int SquareCentreY(int row) { return 40 + 32 * row + 16; }
// A whole file's bytes (none if it cannot be read), and a file written with
// exactly these bytes: plain streams, apart from the game's own file code.
std::vector<uint8_t> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
// A temporary folder, made fresh for the test and used as the program folder.
std::string MakeTempProgramFolder(const std::string& name);
