#pragma once
// The world-map rows, by world id: the world's first and last restaurant and the preference key
// that marks its map bundle as downloaded.
#include <map>
#include <string>

struct MapDataRow {
    int ResStart = 0;
    int ResEnd = 0;
    std::string keyDown;
};

struct MapData {
    static inline std::map<int, MapDataRow> map;
};
