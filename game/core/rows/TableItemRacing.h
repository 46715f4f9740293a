#pragma once
// The bots of one delivery-race rank group and how fast they score.
#include <string>
#include <vector>

class RowReader;

struct TableItemRacing {
    std::vector<std::string> Name;
    int TimeChange = 0;
    int TimeMin = 0;
    int TimeMax = 0;
};
void ReadRow(RowReader& r, TableItemRacing& row);
