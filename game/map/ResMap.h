#pragma once
// The map's restaurant rows, by restaurant number; so far only what the level reads of them: the
// tip each food adds (entry n for food id n).
#include <map>
#include <vector>

struct ResMapRestaurant {
    std::vector<int> Tips;
};

struct ResMap {
    static inline std::map<int, ResMapRestaurant> dicRestaurant;
};
