/*
 * Answers the map's questions about worlds and restaurants from the loaded tables, falling back on
 * built-in numbers where a table lacks the entry. Of instead passes its question on to LevelGate.
 */
#include "map/LevelRestaurant.h"
#include "core/play/LevelGate.h"
#include "core/util/Required.h"

#include <algorithm>
#include <string>

#include "data/database/ResMap.h"
#include "data/database/TableRanges.h"
#include "data/database/MapData.h"

namespace {

struct WorldShape {
    int firstRestaurant, lastRestaurant, levels;
};

bool Shape(int world, WorldShape& out) {
    switch (world) {
        case 1: out = {1, 4, 90}; return true;
        case 2: out = {5, 8, 130}; return true;
        case 3: out = {9, 11, 120}; return true;
        default: return false;
    }
}

// The first level of each restaurant in its world, and its size, when the table lacks the row.
LevelRestaurant::Restaurant BuiltIn(int id) {
    // Indexed by restaurant id, with slot 0 as filler. Levels count from 1 again in each world:
    // restaurants 5 to 8 start at 1, 31, 61 and 91, and their sizes add up to world 2's 130.
    static constexpr int start[] = {0, 1, 11, 31, 61, 1, 31, 61, 91, 1, 41, 81};
    static constexpr int size[] = {0, 10, 20, 30, 30, 30, 30, 30, 40, 40, 40, 40};
    // The empty result has id 0, which OfWorld leaves out unless the table supplies the row.
    if (id < 1 || id > 11) return {};
    return {id, start[id], size[id], 1};
}

}  // namespace

int LevelRestaurant::Of(int world, int level) { return Required<LevelGate>::Get().RestaurantOf(world, level); }

int LevelRestaurant::MapEnd(int world) {
    if (const int levels = MapData::LevelsOfWorld(world); levels > 0) return levels;
    WorldShape shape{};
    return Shape(world, shape) ? shape.levels : 0;
}

std::vector<LevelRestaurant::Restaurant> LevelRestaurant::OfWorld(int world) {
    std::vector<Restaurant> out;
    int first = 0, last = 0;
    if (auto row = MapData::map.find(world); row != MapData::map.end()) {
        first = row->second.ResStart;
        last = row->second.ResEnd;
    } else if (WorldShape shape{}; Shape(world, shape)) {
        first = shape.firstRestaurant;
        last = shape.lastRestaurant;
    }
    last = std::min(last, TableRanges::MaxRestaurant);  // ++id must not overflow past the last id
    // An unknown world leaves both ends at 0, so the loop does not run and the list is empty.
    for (int id = std::max(first, 1); id <= last; ++id) {
        Restaurant r = BuiltIn(id);
        // A row without a positive LevelStart is ignored and the built-in numbers stay.
        if (auto row = ResMap::dicRestaurant.find(id); row != ResMap::dicRestaurant.end() && row->second.LevelStart > 0) {
            r.id = id;
            r.LevelStart = row->second.LevelStart;
            r.maxLevelRes = row->second.maxLevelRes;
        }
        if (r.id != 0) out.push_back(r);
    }
    return out;
}

int LevelRestaurant::FirstOfWorld(int world) {
    const auto all = OfWorld(world);
    return all.empty() ? 0 : all.front().id;
}

bool LevelRestaurant::ContentReady(int restaurant) {
    if (restaurant >= 1 && restaurant <= 4) return true;
    return ResMap::IsContentPresent(restaurant);
}
