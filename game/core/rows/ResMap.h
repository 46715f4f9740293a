#pragma once
// The map's restaurant rows, by restaurant number; so far only what the level and the star checks read: the
// tip each food adds (entry n for food id n) and the restaurant's range of levels in its world.
#include <map>
#include <vector>

struct ResMapRestaurant {
    std::vector<int> Tips;
    // First level of the restaurant in its world, and how many levels it has.
    int LevelStart = 0;
    int maxLevelRes = 0;
};

struct ResMap {
    static inline std::map<int, ResMapRestaurant> dicRestaurant;
};
