#pragma once
// One decoration mission: the item it builds, its phase, and what building it and each further look cost.
#include <string>

struct MisionData {
    int ID = 0;
    int Phase = 0;
    std::string Content;
    int Card = 0;  // cards that build the item
    int Gem = 0;   // gems that build it without cards, and the price of each further look
    int Bundle = 0;
};
