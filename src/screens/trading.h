#pragma once

#include <cstdint>
#include <string>

#include "rules/catalogue.h"

void RunTradingScreen();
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
constexpr int kTradeOfferCount = 3;
inline constexpr TradeOffer kTradeOffers[kTradeOfferCount] = {
    {Stat::Keys, 10, 1},
    {Stat::Torches, 10, 1},
    {Stat::Health, 10, 5},
};

// The screen's drawing steps.
void DrawSkillRow(int skill);
void DrawOfferRow(int offer);
void DrawGoldPanel();
void ShowTradeMessage(const std::string& text);
