#pragma once
// Row types of the shop, booster and pack tables.
#include <string>
#include <vector>

class RowReader;

// One booster's gem price, unlock level and effect ("BoostShop"; key 13 is the heart price).
struct TableBoostShop {
    int ID = 0;
    std::string NameBoost;
    int PriceBoost = 0;
    float Infor = 0.f;
    int LevelUnlock = 0;
    int BonusX3 = 0;
    int Quantity = 0;
};
void ReadRow(RowReader& r, TableBoostShop& row);

// One shop pack slot ("Shop" and the spending-type variants).
struct TableShop {
    int ID = 0;
    std::string Name;
    int Coins = 0;
    int Coins2 = 0;
    int Gems = 0;
    int Gems2 = 0;
    int Bonus = 0;
    int AllBoost = 0;
    std::vector<int> IDBoost;
    std::vector<int> NumID_Reward;
    int IH = 0;
};
void ReadRow(RowReader& r, TableShop& row);

// One starter kit; IDBoost is a comma-separated id list.
struct TableStarterKit {
    int ID = 0;
    std::string Lable;
    int Gem = 0;
    int Coin = 0;
    int AllBoost = 0;
    std::string IDBoost;
    int Offer = 0;
    int Times = 0;
};
void ReadRow(RowReader& r, TableStarterKit& row);

// The limited bundle; IDBoost is a comma-separated id list.
struct TableBundle {
    int ID = 0;
    std::string Lable;
    int Gem = 0;
    int AllBoost = 0;
    std::string IDBoost;
    int Extra = 0;
};
void ReadRow(RowReader& r, TableBundle& row);

// One spending type and the spending from which it applies.
struct ItemTypeUserIAP {
    std::string Name;
    int ID = 0;
    float Buy = 0.f;
};
void ReadRow(RowReader& r, ItemTypeUserIAP& row);

// A country in which the country-switched offers are off.
struct AdsCountryItem {
    int ID = 0;
    std::string CountryCode;
};
void ReadRow(RowReader& r, AdsCountryItem& row);

// One reward of the first-purchase gift.
struct FirstPurchaseData {
    int Type = 0;
    int Quantity = 0;
};
void ReadRow(RowReader& r, FirstPurchaseData& row);

// The piggy bank's gem range and timer.
struct PiggyData {
    std::string Lable;
    int Time = 0;
    int GemPiggyMin = 0;
    int GemPiggyMax = 0;
    int GemColPiggy1 = 0;
    int GemColPiggy2 = 0;
};
void ReadRow(RowReader& r, PiggyData& row);
