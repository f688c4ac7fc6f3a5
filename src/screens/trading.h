#pragma once

#include <cstdint>
#include <iterator>
#include <string>

#include "rules/catalogue.h"
#include "scenarios/tables.h"
#include "view/buttons.h"

// One "+" a row: the six skills, then the three offers.
constexpr int kTradingRows = Target::TradeLast - Target::TradeFirst + 1;
struct TradingButtons {
  Button done;
  Button plus[kTradingRows];
};
extern TradingButtons tradingButtons;

// Offers what the scenario in play allows, or the one given.
void RunTradingScreen();
void RunTradingScreen(const Scenario& scenario);
// What the screen offers: the scenario's own flags.
bool CanTrain();
bool CanTrade();
void TrainSkill(int skill);
void BuyOffer(int offer);

// What the trading rows sell: `amount` of `stat` for `price` gold.
struct TradeOffer {
  int32_t stat;
  int32_t price;
  int32_t amount;
};
inline constexpr TradeOffer kTradeOffers[] = {
    {Stat::Keys, 10, 1},
    {Stat::Torches, 10, 1},
    {Stat::Health, 10, 5},
};
constexpr int kTradeOfferCount = static_cast<int>(std::size(kTradeOffers));

// The screen's drawing steps.
void DrawSkillRow(int skill);
void DrawOfferRow(int offer);
void DrawGoldPanel();
void ShowTradeMessage(const std::string& text);
