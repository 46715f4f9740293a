#pragma once
// The "ConfigFood" game table: for each data-driven restaurant, the layer indices of each dish
// key, and the key a dish value is looked up under.
#include <map>
#include <optional>
#include <vector>

struct ConfigFoodTable {
    using Row = std::map<int, std::vector<int>>;
    // Restaurant `idRes`'s row; empty (logged) when the table lacks it or cannot be read.
    static Row LoadRow(int idRes);
    // The table key of dish value `idFood` in restaurant `idRes`: value + 1 below 12, the value
    // itself above; 12 is key 0 in restaurant 11 and draws nothing elsewhere.
    static std::optional<int> KeyOf(int idFood, int idRes);
};
