#include "play/main_loop.h"

#include <cstdio>
#include <string>
#include <vector>

#include "autoplayer/autoplayer.h"
#include "build_info.h"
#include "platform/platform.h"
#include "play/autoplay.h"
#include "play/board_view.h"
#include "play/mouse.h"
#include "play/play_keys.h"
#include "play/presentation.h"
#include "play/saving.h"
#include "play/scale_file.h"
#include "play/targeting.h"
#include "play/undo.h"
#include "rules/catalogue.h"
#include "rules/game_state.h"
#include "rules/random.h"
#include "rules/tile_numbers.h"
#include "scenarios/campaign.h"
#include "scenarios/statistics.h"
#include "scenarios/upkeep.h"
#include "screens/help.h"
#include "screens/journal.h"
#include "screens/prefs.h"
#include "screens/scores.h"
#include "screens/select_game.h"
#include "screens/trading.h"
#include "ui/journal.h"
#include "ui/messages.h"
#include "ui/play_state.h"
#include "view/buttons.h"
#include "view/screen.h"

namespace {

const char* const kPlayTitle = "Gloamdeck " GLOAMDECK_VERSION;

// The key "]" stands in for a refused exit: it matches no command and does
// not end the loop.
const std::string kKeptRunning = "]";

bool EndsLoop(const std::string& key) { return key == "Q" || key == "X" || key == "E" || key == kKeyClose; }

void RunScreenThenPlay(void (*screen)()) {
  screen();
  EnterPlayScreen();
}

void AskNewGame() {
  if (Confirm("Really quit game and return to main menu?", IsGameOver() ? 1 : 0) == 1) {
    RunScreenThenPlay(SelectGame);
  }
}

void ContinueCampaign() {
  NextCampaignStep();
  EnterPlayScreen();
}

// The pass's key: a command only when no click completed a move.
void HandleKey(std::string& key) {
  if (!IsGameOver()) {
    if (key == "T") {
      RunScreenThenPlay(RunTradingScreen);
    } else if (key == kKeyEsc) {
      // On the chances Esc only steps back to their square.
      if (!StepOffChances()) CancelGameMode();
    }
  }
  const bool continues = !playButtons.continueGame.hidden && ruleState.scenarioOver;
  if ((key == " " || key == kKeyEnter) && continues) {
    ContinueCampaign();
  } else if (IsPlayKey(key)) {
    play.moveMade = RunPlayKey(key);
  } else if (key == "+") {
    RaiseGameSpeed(true);
  } else if (key == "-") {
    LowerGameSpeed(true);
  } else if (key == "?" || key == "H") {
    RunScreenThenPlay(RunHelpScreen);
  } else if (key == "J") {
    RunScreenThenPlay(RunJournalScreen);
  } else if (key == "S") {
    RunScreenThenPlay(RunScoresScreen);
  } else if (key == "N") {
    AskNewGame();
  } else if (key == "R") {
    ReplayGame();
  } else if (key == "P") {
    RunScreenThenPlay(RunPrefsScreen);
  } else if (key == "Q" || key == "X" || key == "E") {
    if (Confirm("Really exit game?", 0) == 0) key = kKeptRunning;
  }
}

// A completed click on one of the play screen's buttons.
void HandleButton(std::string& key) {
  bool wasButton = true;
  switch (TakeClickedButton()) {
    case Target::Scores: RunScreenThenPlay(RunScoresScreen); break;
    case Target::New: AskNewGame(); break;
    case Target::Exit:
      if (Confirm("Really exit game?", 0) == 1) key.assign(1, 'Q');
      break;
    case Target::Replay: ReplayGame(); break;
    case Target::Help: RunScreenThenPlay(RunHelpScreen); break;
    case Target::Prefs: RunScreenThenPlay(RunPrefsScreen); break;
    case Target::Continue: ContinueCampaign(); break;
    default: wasButton = false; break;
  }
  if (wasButton) play.moveMade = false;
}

}  // namespace

void SelectGame() {
  if (RunSelectGameScreen() == SelectGameChoice::Exit) ExitGame();
}

bool IsGameOver() {
  if (game.campaignIndex == -1) return ruleState.scenarioOver;
  return (game.recordFlags & kCampaignComplete) != 0;
}

void EnterPlayScreen() {
  play.mode = 0;
  SetWindowTitle(kPlayTitle);
  UseButtonTable(PlayButtonTable());
  ForgetHover();
  ResetKeyCursor();
  // A scale asked for on another screen is old news here.
  TakeUnfitScale();
  prefs.currentScreen = Screen::Play;
  RedrawPlayScreen();
  RunAutoplayer();
}

void ReplayGame() {
  if (Confirm("Replay current game?", IsGameOver() ? 1 : 0) == 1) {
    StartNewGame();
    EnterPlayScreen();
  }
}

void ShowTitlePicture() {
  // One batch, so the window never shows the cleared one before the picture.
  LockScreen();
  ClearScreen();
  DrawTitlePicture();
  UnlockScreen();
}

namespace {

// The window takes its scale keys before the game reads a key; one that
// asked for more than the screen holds is said in the log.
void SayUnfitScale() {
  const int scale = TakeUnfitScale();
  if (scale > 0) ShowMessage(std::to_string(scale) + "x does not fit this screen.", 0);
}

bool EveryColumnFinished() {
  for (int col = 0; col < kBoardColumns; ++col)
    if (!IsFinished(col)) return false;
  return true;
}

}  // namespace

// Each saved file is taken on its own; where one is missing or damaged, or
// the two disagree, the start takes the reading that can be played.
void SettleLoadedFiles(const LoadedFiles& loaded) {
  if (!loaded.settings) {
    SetDefaultSettings();
    // The defaults open the select-game screen, which would start a new
    // game over the good one: resume its board instead.
    if (loaded.game) prefs.currentScreen = Screen::Play;
  }
  if (!loaded.game) {
    // No game to resume: the select-game screen starts one, as at the first
    // start. The game record is not played before that.
    prefs.currentScreen = Screen::SelectGame;
    ruleState.scenarioOver = false;
  } else if (ruleState.scenarioOver && !EveryColumnFinished()) {
    // Settings from another game than this board: its scenario-over bit
    // would freeze a board that is still being played.
    ruleState.scenarioOver = false;
  }
}

namespace {

// A start refused before the game is read: the notice in a window of its
// own, with OK, then the end with 1. Nothing else is opened or changed.
[[noreturn]] void RefuseInWindow(const std::string& title, const std::string& text) {
  SetMarginColour(kBackground);
  if (OpenWindow(kPlayTitle)) {
    ShowWindowIcon();
    LockScreen();
    ClearScreen();
    UnlockScreen();
    ShowNotice(title, text);
  }
  ExitProcess(1);
}

// Started from a menu, the player would never read standard error: the
// window says it too.
[[noreturn]] void RefuseUnkeptGame(const std::string& why) {
  std::fprintf(stderr, "gloamdeck: the game cannot be saved: %s\n", why.c_str());
  RefuseInWindow("Cannot save", "The game cannot be saved: " + why + ". Nothing played could be kept.");
}

}  // namespace

void StartProgram() {
  // Said before anything is read or played, rather than at the end of a
  // game that is then lost.
  std::string unkept;
  if (!SavedFilesCanBeKept(unkept)) RefuseUnkeptGame(unkept);
  // One running copy per saved files: a second would overwrite the first's
  // at exit. Said before anything is opened or changed. Files that cannot
  // be claimed at all could not be kept to one copy either.
  std::string why;
  const Hold hold = HoldSavedFiles(why);
  if (hold == Hold::HeldByAnother) {
    std::fprintf(stderr, "gloamdeck: the game is already running on the saved files in %s\n", DataFolder().c_str());
    // Started from a menu, a copy that only wrote to standard error would
    // seem not to start at all.
    RefuseInWindow("Already running", "Gloamdeck is already running.");
  }
  if (hold == Hold::Failed) {
    std::fprintf(stderr, "gloamdeck: the saved files cannot be claimed (%s)\n", why.c_str());
    ExitProcess(1);
  }
  UsePlayScreen();
  SetUpPlayButtons();
  SetQuitGame(ExitGame);
  SeedRandomFromClock();
  SetMarginColour(kBackground);
  SetWindowScale(LoadScaleFile());
  if (!OpenWindow(kPlayTitle)) {
    // Without a window there is nothing to play on; say so rather than wait
    // forever for input that cannot come.
    std::fprintf(stderr, "gloamdeck: cannot open the game window (is a display available?)\n");
    ExitProcess(1);
  }
  // The title first, as soon as the window is there; what it does not need
  // waits until it shows.
  ShowTitlePicture();
  ShowWindowIcon();
  // Cut before anything draws with them: a game without its pictures would
  // show magenta squares, so it says which file is wrong and stops instead.
  std::vector<std::string> problems = LoadTiles();
  if (!problems.empty()) {
    for (const std::string& problem : problems) std::fprintf(stderr, "gloamdeck: %s\n", problem.c_str());
    ExitProcess(1);
  }
  WaitForContinue("");
  ForgetPress();
  SettleLoadedFiles(LoadSavedFiles());
  // A new game started on the select-game screen starts it anew.
  StartJournalForResumedGame();
  if (prefs.currentScreen == Screen::SelectGame) SelectGame();
  EnterPlayScreen();
}

void RunMainLoop() {
  for (;;) {
    std::string key = ReadKey();
    play.moveMade = false;
    play.messageShown = false;
    play.moveMade = PollMouse();
    if (!play.moveMade) {
      HandleKey(key);
    } else {
      // A key read with a completed click is no command: it must not end the
      // loop without the question. The close request still ends it.
      if (key != kKeyClose) key = kKeptRunning;
      HandleButton(key);
    }
    if (play.moveMade) {
      RunUpkeep();
      RunAutoplayer();
    }
    SayUnfitScale();
    ShowKeyCursorAgain();
    if (EndsLoop(key)) break;
    SayIfStuck();
    SaveAsPlayGoes();
    AwaitNextPass();
  }
}

void ResetRunState() {
  UsePlayScreen();
  // The play screen's state first: the game's reset sets its display
  // counters to their start values.
  play = PlayState{};
  ResetGameState();
  ruleState = RuleState{};
  prefs = Prefs{};
  SetDefaultSettings();
  ResetScreenLock();
  SetUpPlayButtons();
  SetQuitGame(ExitGame);
  UseButtonTable(PlayButtonTable());
  ForgetHover();
  autoplayerMemory = AutoplayerMemory{};
  goldTile = Tiles::Gold;
  ResetStatistics();
  ForgetMovesByHand();
}

bool ShutDown() {
  std::string why;
  const bool saved = SaveFiles(&why);
  if (!saved) {
    // Everything played since the start would be lost without a word.
    std::fprintf(stderr, "gloamdeck: the game could not be saved (%s)\n", why.c_str());
    // A close request brought the game here: the notice must wait for the
    // player's OK, or for a second request, not end on the first.
    ForgetCloseRequest();
    ShowNotice("Not saved", "The game could not be saved: " + why + ".");
  }
  FreeTiles();
  // Its own small file: a failure there costs nothing of the game.
  SaveScaleFile(ChosenWindowScale());
  return saved;
}

void ExitGame() {
  const bool saved = ShutDown();
  CloseWindow();
  ExitProcess(saved ? 0 : 1);
}
