#pragma once
// A row of the "Map" table: one world, its restaurants (ResStart to ResEnd), its level count and
// where its downloadable map content lies. The table stays in memory for the whole run, keyed by
// world; the lookups below are the ones every map reader needs.
#include <map>
#include <string>
#include <vector>

struct MapData {
    int id = 0;
    int ResStart = 0;
    std::string keyDown;
    std::string UrlDownload;
    int maxLevelMap = 0;
    int ResEnd = 0;

    static inline std::map<int, MapData> map;

    // Reads table "Map" once: a run that already holds rows keeps them, so a database installed
    // later in the run takes effect at the next start.
    static void LoadDataMap();

    // The restaurants of a world that have a "Restaurant" row, in id order; empty without a row.
    static std::vector<int> RestaurantsOfWorld(int world);
    // The restaurant of `world` whose levels hold `level`; 0 when none does.
    static int RestaurantOfLevel(int world, int level);
    // The restaurant of `world` whose first level is `level`; 0 when none starts there.
    static int RestaurantStartingAt(int world, int level);
    // The world that holds restaurant `restaurant`; 0 when no world lists it.
    static int WorldOfRestaurant(int restaurant);
    // First and last level of a restaurant within its world; 0 without a row.
    static int FirstLevel(int restaurant);
    static int LastLevel(int restaurant);
    // The number of levels of a world: its row's maxLevelMap, 0 without a row.
    static int LevelsOfWorld(int world);
    // Whether the world's downloaded map content is on the device at the expected version.
    static bool IsMapContentPresent(int world);
};
