#pragma once
// One row of the coin exchange shop.

class RowReader;

struct ItemExchanceCoinData {
    int index = 0;
    int ID = 0;
    int Ads = 0;
    int MaxValue = 0;
    int CoinPrice = 0;
};
void ReadRow(RowReader& r, ItemExchanceCoinData& row);
