#pragma once
void RunTradingScreen();
bool CanTrain();
bool CanTrade();
void TrainSkill(int skill);
void BuyOffer(int offer);
