// The play screen as a whole: the title line, the day counter and the board.
#include "play/board_view.h"

#include <string>

#include "play/banners.h"
#include "play/effects.h"
#include "play/mouse.h"
#include "rules/catalogue.h"
#include "rules/feedback.h"
#include "rules/game_state.h"
#include "rules/tile_numbers.h"
#include "scenarios/campaign.h"
#include "scenarios/tables.h"
#include "scenarios/upkeep.h"
#include "ui/messages.h"
#include "view/buttons.h"
#include "view/screen.h"

namespace {

constexpr int kBoardBottomRow = kBoardTop + kBoardSize - 1;  // 263
constexpr int kCounterTop = 28;
constexpr int kNameTop = 56;
constexpr int kNameLetters = 20;

// The day counter's tile pairs by moveCount modulo 4 (the right tile is one higher).
constexpr int32_t kDayTiles[kMovesPerDay] = {Tiles::DawnLeft, Tiles::DayLeft, Tiles::DuskLeft, Tiles::NightLeft};

void DrawTitleLine() {
  const Scenario& scenario = kScenarioTable[game.scenarioIndex];
  std::string title;
  if (game.campaignIndex != -1) {
    const Campaign& campaign = kCampaignTable[game.campaignIndex];
    title = std::string(campaign.name) + " (" + std::to_string(game.campaignStep + 1) + "/" +
            std::to_string(campaign.scenarioCount) + ") - " + scenario.name;
  } else {
    title = scenario.name;
  }
  DrawText(title, 8, 10, kWhite);
}

// Three lines from the eye's centre to a random point on the board's bottom
// row, the roll (1 to 30) drawn by BeamRoll.
void DrawBeam(int c, int eyeRow, int32_t roll) {
  int x0 = SquareX(c) + 16;
  int y0 = SquareY(eyeRow) + 16;
  int xe = x0 + RoundHalfEven(2 * static_cast<int64_t>(roll) - 31, 2);
  for (int d = -1; d <= 1; ++d) DrawLine(x0 + d, y0, xe + d, kBoardBottomRow, kBeam);
}

// The location's name down a finished column, outlined so it reads over any tile.
void DrawColumnName(int c, const char* name) {
  int x = SquareX(c) + 12;
  for (int i = 0; i < kNameLetters && name[i] != '\0'; ++i) {
    std::string letter(1, name[i]);
    int y = kNameTop + 10 * i;
    DrawText(letter, x - 1, y - 1, kBlack);
    DrawText(letter, x + 1, y - 1, kBlack);
    DrawText(letter, x - 1, y + 1, kBlack);
    DrawText(letter, x + 1, y + 1, kBlack);
    DrawText(letter, x, y, kForeground);
  }
}

void DrawCounter(int c) {
  const Column& column = game.columns[c];
  const Location& location = kLocationTable[column.location];
  int x = SquareX(c);
  FillRect(x, kCounterTop, x + 31, kCounterTop + 9, kBackground);
  if (!IsFinished(c)) {
    DrawText(std::to_string(location.columnLength - column.drawnCount), x, kCounterTop, kForeground);
  } else {
    DrawText("--", x, kCounterTop, kForeground);
    DrawColumnName(c, location.name);
  }
}

}  // namespace

void DrawColumnCounter(int c) {
  LockScreen();
  DrawCounter(c);
  UnlockScreen();
}

int32_t GoldTileFor(int32_t scenario) {
  bool training = kScenarioTable[scenario].trainingAllowed != 0;
  bool trading = kScenarioTable[scenario].tradingAllowed != 0;
  if (training && trading) return Tiles::GoldForBoth;
  if (training) return Tiles::GoldForTraining;
  if (trading) return Tiles::GoldForTrading;
  return Tiles::Gold;
}

void RedrawPlayScreen(const int32_t* beamRolls) {
  LockScreen();
  ClearScreen();
  DrawTitleLine();
  DrawDayCounter();
  if (beamRolls != nullptr) {
    RedrawBoardWith(beamRolls);
  } else {
    RedrawBoard();
  }
  goldTile = GoldTileFor(game.scenarioIndex);
  FillRect(243, 39, 398, 328, kSlate);
  FrameRect(243, 39, 398, 328, kWhite);
  for (int i = 0; i < kStatCount; ++i) {
    DrawStatTile(i);
    DrawStatCount(i, kSlate);
  }
  FrameRect(243, 39, 276, 328, kForeground);
  DrawLine(277, 39, 277, 328, kBlack);
  for (int s = 0; s < kSkillCount; ++s) DrawSkillLevel(s, 0);
  for (int p = 0; p < kPowerCount; ++p) DrawPower(p, true);
  RedrawLog();
  if (game.moveCount == 0) ShowMessage("Click on the bottom row of the map grid above.", 1);
  // The Continue button follows the game: shown by the end of a campaign's
  // scenario with more to come, and by no other board.
  playButtons.continueGame.hidden = true;
  if (IsScenarioWon()) ScenarioEnded();
  const PlayButtons& p = playButtons;
  for (const Button* b : {&p.newGame, &p.replay, &p.scores, &p.prefs, &p.help, &p.exit}) DrawButton(*b);
  UnlockScreen();
}

void DrawDayCounter() {
  int32_t day = DayOfMove(game.moveCount);
  int32_t left = kDayTiles[game.moveCount % kMovesPerDay];
  int k = day < 10 ? 7 : (day < 100 ? 3 : 0);
  LockScreen();
  FillRect(308, 7, 371, 38, kBackground);
  DrawTile(left, 308, 7, Way::Transparent);
  DrawTile(left + 1, 340, 7, Way::Transparent);
  DrawText(std::to_string(day), 330 + k, 27, kForeground);
  UnlockScreen();
}

void RedrawBoard() {
  int32_t rolls[kBoardColumns];
  BeamRolls(rolls);
  RedrawBoardWith(rolls);
}

void RedrawBoardWith(const int32_t beamRolls[kBoardColumns]) {
  LockScreen();
  for (int c = 0; c < kBoardColumns; ++c) DrawColumnWith(c, beamRolls[c]);
  FrameRect(kBoardLeft - 1, kBoardTop - 1, kBoardLeft + kBoardSize, kBoardTop + kBoardSize, kWhite);
  UnlockScreen();
}

void DrawColumn(int c) { DrawColumnWith(c, BeamRoll(c)); }

void DrawColumnWith(int c, int32_t beamRoll) {
  const Column& column = game.columns[c];
  int background = kLocationTable[column.location].backgroundTile;
  int x = SquareX(c);
  int eyeRow = -1;
  LockScreen();
  for (int r = 0; r < kBoardRows; ++r) {
    int y = SquareY(r);
    int32_t kind = column.squares[r];
    DrawTile(background, x, y, Way::Opaque);
    if (eyeRow == -1) {
      DrawTile(kEncounterDefs[kind].tile, x, y, Way::Transparent);
      if (IsPastEnd(c, r)) DrawTile(Tiles::Blocked, x, y, Way::Transparent);
    }
    if (kind == Enc::HypnoEye && eyeRow == -1 && game.powers[Power::MagicSight] <= 0) eyeRow = r;
  }
  if (eyeRow != -1) DrawBeam(c, eyeRow, beamRoll);
  play.beamRolls[c] = eyeRow != -1 ? beamRoll : 0;
  DrawCounter(c);
  UnlockScreen();
  // The hover's saved pixels are stale now; forget them so the next hover
  // saves the new ones instead of pasting the old square back.
  Button& board = playButtons.board;
  if (board.hoverCol == c) board.hoverCol = -1;
}
