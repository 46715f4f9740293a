#pragma once
// A row of the "Restaurant" table and the table itself, keyed by restaurant id over all worlds:
// the restaurant's levels within its world, where the map scrolls to show it, whether it is
// released, its downloadable content, its name and the tip each food adds (entry n for food id n).
// The map's buildings and the level play read the same table.
#include <map>
#include <string>
#include <vector>

struct Restaurant {
    int id = 0;
    // First level of the restaurant in its world, and how many levels it has.
    int LevelStart = 0;
    std::string keyDown;
    std::string UrlDownload;
    int maxLevelRes = 0;
    int LevelScroll = 0;
    int Status = 0;  // 1 released; anything else shows as coming soon
    std::string NameRes;
    int VolumeMusic = 0;
    std::vector<int> Tips;
};
using ResMapRestaurant = Restaurant;

struct ResMap {
    static inline std::map<int, Restaurant> dicRestaurant;

    // Reads table "Restaurant" once, as MapData::LoadDataMap does for "Map".
    static void LoadDataRestaurant();

    // Restaurant 1 is always unlocked; any other once its store holds any unlock text ("ok" when written).
    static bool IsUnlocked(int restaurant);
    // Whether the restaurant's downloaded content is on the device at the expected version: the
    // entry named by its keyDown exists and equals "versionDownRes" + id.
    static bool IsContentPresent(int restaurant);
};
