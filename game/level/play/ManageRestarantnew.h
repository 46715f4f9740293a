#pragma once
// The data-driven restaurant handler (restaurant 9 and later); so far only its dish-layer map,
// loaded like the generic handler's.
#include <map>
#include <vector>

struct ManageRestarantnew {
    static inline std::map<int, std::vector<int>> dicFood;
    static void LoadDicFood();
};
