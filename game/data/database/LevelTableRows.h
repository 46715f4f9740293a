#pragma once
// Row types of the level tables: a level's settings at one stage, its customers' orders, the stages
// that give a level's key and card, the customers' walking mode and the combo coins.
#include <string>

class RowReader;

// One level at one stage ("GamePlay" + restaurant + tier).
struct TableGameplay {
    int Level = 0;
    int Mode = 0;
    int Type = 0;
    int Codition = 0;
    int CusNum = 0;
    int Goal = 0;
    int TimeWait = 0;
    int TimeInit = 0;
    int TimeCombo = 0;
    int ExtraTime = 0;
    int RewardGem = 0;
    int FlagHard = 0;
    int GemRewardHard = 0;
    int Boost = 0;
    std::string NeedToUpgrade;
};

// One customer's order, in arrival order ("Cus_Order" + restaurant + tier); 0 is no dish.
struct TableCusOrder {
    int IdFood1 = 0;
    int IdFood2 = 0;
    int IdFood3 = 0;
};

// The stages whose wins give a level's key and card ("ControlKey_" + world).
struct TableControlKey {
    int Level = 0;
    int Key = 0;
    int Card = 0;
};

// "ControllModeCus": a ModeMove value.
struct TableStateMoveCus {
    int StateMoveCus = 0;
};

// "CoinCombo": coins paid when a combo reaches 3 to 8 serves.
struct TableCoinCombo {
    int ID = 0;
    int Combo3 = 0;
    int Combo4 = 0;
    int Combo5 = 0;
    int Combo6 = 0;
    int Combo7 = 0;
    int Combo8 = 0;
    float timeAddCoin = 0.f;
};

void ReadRow(RowReader& r, TableGameplay& row);
void ReadRow(RowReader& r, TableCusOrder& row);
void ReadRow(RowReader& r, TableControlKey& row);
void ReadRow(RowReader& r, TableStateMoveCus& row);
void ReadRow(RowReader& r, TableCoinCombo& row);
