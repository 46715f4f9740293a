// Loading and the lookups of the "Map" table.
#include "data/database/MapData.h"

#include <string>

#include "data/database/MapTables.h"
#include "data/database/ResMap.h"
#include "data/database/RowReader.h"
#include "data/database/TableRanges.h"
#include "engine/platform/Log.h"

void ReadRow(RowReader& r, MapData& row) {
    r.Field("id", row.id);
    r.Field("ResStart", row.ResStart);
    r.Field("keyDown", row.keyDown);
    r.Field("UrlDownload", row.UrlDownload);
    r.Field("maxLevelMap", row.maxLevelMap);
    r.Field("ResEnd", row.ResEnd);
}

void MapData::LoadDataMap() {
    if (!map.empty()) return;
    map = map_tables::ReadTable<MapData>("Map");
    // Every walk over a world's restaurants runs from ResStart to ResEnd.
    std::erase_if(map, [](const auto& entry) {
        const MapData& row = entry.second;
        if (row.ResStart >= 1 && row.ResStart <= row.ResEnd && row.ResEnd <= TableRanges::MaxRestaurant) return false;
        engine::Log::Error("Database table Map: row " + std::to_string(entry.first) + " holds restaurants " +
                           std::to_string(row.ResStart) + " to " + std::to_string(row.ResEnd) + ", outside 1.." +
                           std::to_string(TableRanges::MaxRestaurant) + "; row refused");
        return true;
    });
}

std::vector<int> MapData::RestaurantsOfWorld(int world) {
    std::vector<int> out;
    auto row = map.find(world);
    if (row == map.end()) return out;
    // Walked over the restaurant rows, so no bound of the world's row can run the count past an int.
    for (auto it = ResMap::dicRestaurant.lower_bound(row->second.ResStart);
         it != ResMap::dicRestaurant.end() && it->first <= row->second.ResEnd; ++it)
        out.push_back(it->first);
    return out;
}

int MapData::RestaurantOfLevel(int world, int level) {
    for (int id : RestaurantsOfWorld(world)) {
        const Restaurant& r = ResMap::dicRestaurant.at(id);
        if (level >= r.LevelStart && level < r.LevelStart + r.maxLevelRes) return id;
    }
    return 0;
}

int MapData::RestaurantStartingAt(int world, int level) {
    for (int id : RestaurantsOfWorld(world))
        if (ResMap::dicRestaurant.at(id).LevelStart == level) return id;
    return 0;
}

int MapData::WorldOfRestaurant(int restaurant) {
    for (const auto& [world, row] : map)
        if (restaurant >= row.ResStart && restaurant <= row.ResEnd) return world;
    return 0;
}

int MapData::FirstLevel(int restaurant) {
    auto r = ResMap::dicRestaurant.find(restaurant);
    return r == ResMap::dicRestaurant.end() ? 0 : r->second.LevelStart;
}

int MapData::LastLevel(int restaurant) {
    auto r = ResMap::dicRestaurant.find(restaurant);
    return r == ResMap::dicRestaurant.end() || r->second.maxLevelRes <= 0 ? 0 : r->second.LevelStart + r->second.maxLevelRes - 1;
}

int MapData::LevelsOfWorld(int world) {
    auto row = map.find(world);
    return row == map.end() ? 0 : row->second.maxLevelMap;
}

bool MapData::IsMapContentPresent(int world) {
    auto row = map.find(world);
    return row != map.end() && map_tables::EntryEquals(row->second.keyDown, "versionDownMap" + std::to_string(world));
}
