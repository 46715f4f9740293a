#pragma once
// The delivery-race reward of one finishing rank.
#include <vector>

class RowReader;

struct TableRewardRacing {
    int Rank = 0;
    int WinLevel = 0;
    int Coins = 0;
    int Gems = 0;
    int intHeart = 0;
    std::vector<int> LstIDBoost;
    std::vector<int> LstQuantityReward;
};
void ReadRow(RowReader& r, TableRewardRacing& row);
