#pragma once
// The generic restaurants' handler; so far only its dish-layer map, the current restaurant's row of
// the "ConfigFood" table that the dish composers draw from.
#include <map>
#include <vector>

struct ResHandle {
    static inline std::map<int, std::vector<int>> dicFood;
    // Empties the map, then takes the current restaurant's row when the table has one.
    static void LoadDicFood();
};
