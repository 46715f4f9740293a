#pragma once
// Row types of the kitchen tables: an item's upgrade rank (in the current and the older form), the
// levels from which a restaurant's foods unlock and a restaurant's coin-to-gem value.
#include <string>

class RowReader;

// One rank of one kitchen item ("Upgrade" + restaurant; row r - 1 describes rank r).
struct ItemUpgrade {
    int Rank = 0;
    int Time = 0;
    int CostCoin = 0;
    int PriceCoin = 0;
    int levelUnlock = 0;
    std::string NameItem;
    int PriceGem = 0;
    int Recomment = 0;
    int TimeBurn = 0;
    int Slot = 0;
    int Type = 0;
    int TypeOp1 = 0;
    int TypeOp2 = 0;
    std::string ImageName;
};

// The same upgrade rows as the older upgrade screens read them.
struct TableUpgrade {
    int RanK = 0;
    int Index = 0;
    int Price = 0;
    int levelUnlock = 0;
    std::string NameItem;
    int Price2 = 0;
    int Recomment = 0;
    float TimeBurn = 0.f;
    int Slot = 0;
    int Type = 0;
};

// "Food": the level from which each of a restaurant's foods is available.
struct TableFood {
    int IDRestaurant = 0;
    int Food1 = 0, Food2 = 0, Food3 = 0, Food4 = 0, Food5 = 0, Food6 = 0;
    int Food7 = 0, Food8 = 0, Food9 = 0, Food10 = 0, Food11 = 0, Food12 = 0;
    int Food13 = 0, Food14 = 0, Food15 = 0, Food16 = 0, Food17 = 0, Food18 = 0;
};

// "GemRestConvert": coins per gem when a restaurant prices a coin shortfall in gems.
struct TableConvertGem {
    int Rest = 0;
    int Value = 0;
};

void ReadRow(RowReader& r, ItemUpgrade& row);
void ReadRow(RowReader& r, TableUpgrade& row);
void ReadRow(RowReader& r, TableFood& row);
void ReadRow(RowReader& r, TableConvertGem& row);
