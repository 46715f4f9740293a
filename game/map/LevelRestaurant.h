#pragma once
// What the level map asks about worlds and restaurants: the restaurant a level lies in, a world's
// last level on the map, the restaurants of a world with their first level, and whether a
// restaurant's content is on this machine. One place to point at the map and restaurant tables.
#include <vector>

struct LevelRestaurant {
    struct Restaurant {
        int id = 0;
        int LevelStart = 0;   // first level in its world
        int maxLevelRes = 0;  // how many levels it has
        int Status = 1;       // 1 open, anything else coming soon
    };

    // The restaurant of level `level` of world `world` (the restaurant table's split); 0 past the
    // world's end or in any other world.
    static int Of(int world, int level);
    // The world's last level on the map: the map table's end when it has the world, else the
    // world's level count (90, 130, 120), else 0.
    static int MapEnd(int world);
    // The restaurants of a world in order, from the restaurant table when it has them.
    static std::vector<Restaurant> OfWorld(int world);
    // The first restaurant of a world, 0 for none.
    static int FirstOfWorld(int world);
    // Restaurant 1 is built in, 2 to 4 ship with the program; a later one needs its downloaded
    // content at the version announced for it (its row's download key).
    static bool ContentReady(int restaurant);
};
