// Training and trading: gold spent on skill steps and on supplies, where the
// scenario allows it. Takes no turn.
#include "screens/trading.h"

#include <string>

#include "platform/canvas.h"
#include "platform/platform.h"
#include "rules/game_state.h"
#include "rules/prefs.h"
#include "ui/modal_loop.h"
#include "view/buttons.h"
#include "view/screen.h"

namespace {

constexpr int kSkillStep = 5;    // percentage points per purchase
constexpr int kTrainLimit = 90;  // above this the "+" goes

constexpr int kRowLeft = 53;
constexpr int kRowRight = 353;
constexpr int kTextX = 90;

// Rows are 32 high and 35 apart, leaving 3 pixels between them: row 0 starts at 48, and row 8, the
// last, spans 328 to 360.
int RowTop(int n) { return 48 + 35 * n; }

// The scenario whose training and trading the screen offers while it runs.
const Scenario* offering = nullptr;

// With no trading screen running this falls back to the scenario in play, so CanTrain and CanTrade
// have an answer at other times too.
const Scenario& Offering() { return offering != nullptr ? *offering : kScenarioTable[game.scenarioIndex]; }

Button& PlusButton(int n) { return tradingButtons.plus[n]; }

// Repaints the row's band, which wipes the old icon and numbers; it starts right of the "+", which
// ends at 48.
void FillRow(int n) {
  int y = RowTop(n);
  FillRect(kRowLeft, y, kRowRight, y + 32, n % 2 == 0 ? kDarkBox : kBackground);
}

void RefusePurchase(int price) {
  ShowTradeMessage(" You need " + std::to_string(price) + " " + kStatDefs[Stat::Gold].name + ".");
}

// Needs the buttons SetUp has made, since each row shows or hides its own "+". Where both flags
// are off no row is drawn, and the message fills the silence.
void DrawAllRows() {
  LockScreen();
  for (int s = 0; s < kSkillCount; ++s) DrawSkillRow(s);
  for (int i = 0; i < kTradeOfferCount; ++i) DrawOfferRow(i);
  if (!CanTrade() && !CanTrain()) ShowTradeMessage("You can't trade or train here!");
  UnlockScreen();
}

// Holds only the buttons' addresses; SetUp fills in the buttons each time the screen opens. Row n
// answers as TradeFirst + n, which HandleClick turns back into a skill or an offer.
const ButtonTable kTable = [] {
  ButtonTable t{{{Target::Done, &tradingButtons.done}}};
  for (int n = 0; n < kTradingRows; ++n) t.targets.push_back({Target::TradeFirst + n, &tradingButtons.plus[n]});
  return t;
}();

Modal HandleClick(int target) {
  if (target == Target::Done) return Modal::Close;
  if (target >= Target::TradeFirst && target < Target::TradeFirst + kSkillCount) {
    TrainSkill(target - Target::TradeFirst);
  } else if (target >= Target::TradeFirst + kSkillCount && target <= Target::TradeLast) {
    // Offers follow the six skills: TradeFirst + 7 gives offer 1, the torches.
    BuyOffer(target - Target::TradeFirst - kSkillCount);
  }
  return Modal::Stay;
}

void SetUp() {
  SetWindowTitle("Train or trade");
  LockScreen();
  for (int n = 0; n < kTradingRows; ++n) PlusButton(n) = PlainButton(16, RowTop(n), 32, 32, "+");
  // 8 pixels below the last "+" button.
  Button& done = tradingButtons.done;
  done = PlainButton(185, 368, 48, 16, "Done");
  DrawHeaderBand(392);
  DrawButton(done);
  DrawGoldPanel();
  done.pressedCol = -1;
  UnlockScreen();
}

}  // namespace

bool CanTrain() { return Offering().trainingAllowed; }
bool CanTrade() { return Offering().tradingAllowed; }

// Also called after each purchase, so it redraws the whole row from the game's current count.
// Without training it hides the "+" and paints nothing.
void DrawSkillRow(int skill) {
  Button& plus = PlusButton(skill);
  if (!CanTrain()) {
    plus.hidden = true;
    return;
  }
  const SkillDef& def = kSkillDefs[skill];
  int y = RowTop(skill);
  LockScreen();
  ShowButton(plus, "");
  FillRow(skill);
  DrawTile(def.tile, kRowLeft, y, Way::Transparent);
  // A skill at exactly 90 can still be bought up to 95; only then does the "+" go.
  if (game.skills[skill] > kTrainLimit) {
    plus.hidden = true;
    EraseButton(plus);
  }
  DrawText(std::to_string(def.price) + " gold for 5% " + def.name, kTextX, y + 4, kForeground);
  DrawText(" (Currently " + std::to_string(game.skills[skill]) + "%)", kTextX, y + 18, kYellow);
  UnlockScreen();
}

// Works as DrawSkillRow does, but with no upper limit that removes the "+". Offer 0 lands in row
// 6, at y 258.
void DrawOfferRow(int offer) {
  int n = kSkillCount + offer;
  Button& plus = PlusButton(n);
  if (!CanTrade()) {
    plus.hidden = true;
    return;
  }
  const TradeOffer& o = kTradeOffers[offer];
  int y = RowTop(n);
  LockScreen();
  ShowButton(plus, "");
  FillRow(n);
  DrawTile(StatTile(o.stat), kRowLeft, y, Way::Transparent);
  DrawText(std::to_string(o.price) + " gold for " + std::to_string(o.amount), kTextX, y + 6, kForeground);
  DrawText(std::string("  (") + kStatDefs[o.stat].name + ": " + std::to_string(game.stats[o.stat]) + ")", kTextX,
           y + 16, kForeground);
  UnlockScreen();
}

void DrawGoldPanel() {
  LockScreen();
  FillRect(80, 8, 144, 40, kBackground);
  DrawTile(goldTile, 80, 8, Way::Transparent);
  DrawText(std::to_string(game.stats[Stat::Gold]) + " ", 117, 18, kForeground);
  UnlockScreen();
}

void ShowTradeMessage(const std::string& text) {
  LockScreen();
  // Clears the whole strip first, so a short message leaves no tail of a longer one.
  FillRect(176, 8, 376, 40, kBackground);
  DrawText(text, 176, 18, kForeground);
  UnlockScreen();
}

// Purchases change the counts directly: they are no move's change, so the
// stats column does not mark them.
void TrainSkill(int skill) {
  // Gold is the only condition tested here; the training limit and the scenario's permission act
  // through the "+" that DrawSkillRow hides.
  int price = kSkillDefs[skill].price;
  if (game.stats[Stat::Gold] < price) {
    RefusePurchase(price);
    return;
  }
  // This outer pair spans both redraws, whose own lock calls nest inside it.
  LockScreen();
  game.skills[skill] += kSkillStep;
  DrawSkillRow(skill);
  game.stats[Stat::Gold] -= price;
  DrawGoldPanel();
  UnlockScreen();
}

void BuyOffer(int offer) {
  const TradeOffer& o = kTradeOffers[offer];
  // Exactly the price is enough: 10 gold buys 5 health and leaves 0.
  if (game.stats[Stat::Gold] < o.price) {
    RefusePurchase(o.price);
    return;
  }
  LockScreen();
  // The count changes before its row is drawn, and the gold before its panel, because both drawing
  // steps read the game's values.
  game.stats[o.stat] = AddCapped(game.stats[o.stat], o.amount);
  DrawOfferRow(offer);
  game.stats[Stat::Gold] -= o.price;
  DrawGoldPanel();
  UnlockScreen();
}

TradingButtons tradingButtons;

void RunTradingScreen() { RunTradingScreen(kScenarioTable[game.scenarioIndex]); }

void RunTradingScreen(const Scenario& scenario) {
  // Set before the loop runs, because the setup and every row redraw ask CanTrain and CanTrade.
  // The scenario must outlive the loop, as only its address is kept.
  offering = &scenario;
  ModalScreen screen;
  screen.id = Screen::Trading;
  screen.buttons = &kTable;
  screen.setUp = [] {
    SetUp();
    DrawAllRows();
  };
  screen.onClick = HandleClick;
  // The focus order goes down the "+" buttons and ends at Done, whereas kTable lists Done first.
  for (int n = 0; n < kTradingRows; ++n) screen.focusStops.push_back({Target::TradeFirst + n, &tradingButtons.plus[n]});
  screen.focusStops.push_back({Target::Done, &tradingButtons.done});
  RunModalScreen(screen);
  // Drops the pointer once the screen closes, so later questions go to the scenario in play again.
  offering = nullptr;
}
