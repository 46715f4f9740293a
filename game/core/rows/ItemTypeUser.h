#pragma once
// One advertising segment of players: its key threshold for non-payers and spending threshold for payers.
#include <string>

class RowReader;

struct ItemTypeUser {
    int ID = 0;
    std::string Type;
    int Keys = 0;
    int Price = 0;
};
void ReadRow(RowReader& r, ItemTypeUser& row);
