#pragma once
// The hook tables of MapData and ResMap: the bodies that read the database and the preferences,
// which game/data installs at start-up. Unset, nothing loads and a lookup answers as for a missing
// row.
#include <string>
#include <string_view>

#include "core/rows/MapData.h"
#include "core/rows/ResMap.h"

struct MapDataHooks {
    void (*LoadDataMap)();
    std::vector<int> (*RestaurantsOfWorld)(int world);
    int (*RestaurantOfLevel)(int world, int level);
    int (*RestaurantStartingAt)(int world, int level);
    int (*WorldOfRestaurant)(int restaurant);
    int (*FirstLevel)(int restaurant);
    int (*LastLevel)(int restaurant);
    int (*LevelsOfWorld)(int world);
    bool (*IsMapContentPresent)(int world);
};
inline MapDataHooks mapDataHooks{};

struct ResMapHooks {
    void (*LoadDataRestaurant)();
    bool (*IsUnlocked)(int restaurant);
    bool (*IsContentPresent)(int restaurant);
};
inline ResMapHooks resMapHooks{};
