// Loading and the shared rules of the "Map" and "Restaurant" tables.
#include <string>

#include "core/rows/MapData.h"
#include "core/rows/ResMap.h"
#include "core/rows/MapTableHooks.h"
#include "data/database/ConnectDB.h"
#include "data/database/RowReader.h"
#include "data/database/TableRanges.h"
#include "data/store/DataManager.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"

// RowReader::Field leaves a member as it was when the row lacks the name or holds another type. A
// ResStart or ResEnd still at its default 0 then fails the range test in LoadDataMap, which
// refuses the row.
void ReadRow(RowReader& r, MapData& row) {
    r.Field("id", row.id);
    r.Field("ResStart", row.ResStart);
    r.Field("keyDown", row.keyDown);
    r.Field("UrlDownload", row.UrlDownload);
    r.Field("maxLevelMap", row.maxLevelMap);
    r.Field("ResEnd", row.ResEnd);
}

// A maxLevelRes left at 0 gives a restaurant that holds no level: RestaurantOfLevel never matches
// it and LastLevel answers 0, while FirstLevel still reports its LevelStart.
void ReadRow(RowReader& r, Restaurant& row) {
    r.Field("id", row.id);
    r.Field("LevelStart", row.LevelStart);
    r.Field("keyDown", row.keyDown);
    r.Field("UrlDownload", row.UrlDownload);
    r.Field("maxLevelRes", row.maxLevelRes);
    r.Field("LevelScroll", row.LevelScroll);
    r.Field("Status", row.Status);
    r.Field("NameRes", row.NameRes);
    r.Field("VolumeMusic", row.VolumeMusic);
    r.Field("Tips", row.Tips);
}

namespace {

// The key names the row; a row whose own id disagrees is still read under its key, with a line,
// so a hand-edited table cannot hide a restaurant.
template <class Row>
std::map<int, Row> ReadTable(const char* name) {
    std::map<int, Row> rows = ReadKeyedRows<Row>(ConnectDB::LoadTable(name), name);
    for (auto& [key, row] : rows) {
        if (row.id != key)
            engine::Log::Warning(std::string("Database table ") + name + ": row " + std::to_string(key) + " says id " +
                                 std::to_string(row.id) + "; reading it as " + std::to_string(key));
        // Set after the message has quoted the old id, so the id and the map key agree for whoever
        // reads the row later. A row under key 7 that says id 9 is logged with 9 and returned with
        // id 7.
        row.id = key;
    }
    return rows;
}

// The key must be non-empty and present before the texts are compared, so two entries that are
// both missing do not count as a match.
bool EntryEquals(const std::string& key, const std::string& expectedKey) {
    return !key.empty() && engine::Prefs::HasKey(key) && engine::Prefs::GetString(key) == engine::Prefs::GetString(expectedKey, "");
}

}  // namespace

namespace {

// The bodies of MapData, which read the database and the preferences; installed into its hooks below.
struct MapDataBodies : MapData {
    // These hide the base's functions of the same names, while `map` is still the base's one
    // static table, so the bodies work on the rows that other readers of MapData see.
    static void LoadDataMap();
    static std::vector<int> RestaurantsOfWorld(int world);
    static int RestaurantOfLevel(int world, int level);
    static int RestaurantStartingAt(int world, int level);
    static int WorldOfRestaurant(int restaurant);
    static int FirstLevel(int restaurant);
    static int LastLevel(int restaurant);
    static int LevelsOfWorld(int world);
    static bool IsMapContentPresent(int world);
};

}  // namespace

void MapDataBodies::LoadDataMap() {
    // Only a filled table counts as loaded. If the read gave no rows, or all of them were refused
    // below, the next call reads the table again.
    if (!map.empty()) return;
    map = ReadTable<MapData>("Map");
    // Every walk over a world's restaurants runs from ResStart to ResEnd.
    std::erase_if(map, [](const auto& entry) {
        const MapData& row = entry.second;
        // Returning false keeps the row. The chain demands 1 <= ResStart <= ResEnd <=
        // MaxRestaurant, so a world with a single restaurant (4 to 4) stays and a reversed range
        // (4 to 3) goes.
        if (row.ResStart >= 1 && row.ResStart <= row.ResEnd && row.ResEnd <= TableRanges::MaxRestaurant) return false;
        engine::Log::Error("Database table Map: row " + std::to_string(entry.first) + " holds restaurants " +
                           std::to_string(row.ResStart) + " to " + std::to_string(row.ResEnd) + ", outside 1.." +
                           std::to_string(TableRanges::MaxRestaurant) + "; row refused");
        return true;
    });
}

namespace {

// The bodies of ResMap, which read the database and the preferences; installed into its hooks below.
struct ResMapBodies : ResMap {
    static void LoadDataRestaurant();
    static bool IsUnlocked(int restaurant);
    static bool IsContentPresent(int restaurant);
};

}  // namespace

void ResMapBodies::LoadDataRestaurant() {
    // As with the map table, an empty result is not remembered and a later call tries again.
    if (!dicRestaurant.empty()) return;
    dicRestaurant = ReadTable<Restaurant>("Restaurant");
}

// Needs both tables loaded, since nothing here loads them. With ResStart 4, ResEnd 7 and
// restaurant rows 4, 5 and 7, the walk starts at the first id not below 4 and gives 4, 5, 7.
std::vector<int> MapDataBodies::RestaurantsOfWorld(int world) {
    std::vector<int> out;
    auto row = map.find(world);
    if (row == map.end()) return out;
    // Walked over the restaurant rows, so no bound of the world's row can run the count past an int.
    for (auto it = ResMap::dicRestaurant.lower_bound(row->second.ResStart);
         it != ResMap::dicRestaurant.end() && it->first <= row->second.ResEnd; ++it)
        out.push_back(it->first);
    return out;
}

int MapDataBodies::RestaurantOfLevel(int world, int level) {
    for (int id : RestaurantsOfWorld(world)) {
        // at() cannot throw here: the ids were just collected from this same table.
        const Restaurant& r = ResMap::dicRestaurant.at(id);
        // The upper bound is exclusive. With LevelStart 11 and maxLevelRes 10 the restaurant holds
        // levels 11 to 20, and 21 falls to the next one. If ranges overlap, the lowest id wins.
        if (level >= r.LevelStart && level < r.LevelStart + r.maxLevelRes) return id;
    }
    return 0;
}

// Compares only the starts, so a restaurant whose maxLevelRes is 0 can be found here although
// RestaurantOfLevel would never return it.
int MapDataBodies::RestaurantStartingAt(int world, int level) {
    for (int id : RestaurantsOfWorld(world))
        if (ResMap::dicRestaurant.at(id).LevelStart == level) return id;
    return 0;
}

// Uses the worlds' ranges alone, so an id inside a range gets its world even without a restaurant
// row. If two ranges overlap, the lower world key wins, because the map is walked in key order.
int MapDataBodies::WorldOfRestaurant(int restaurant) {
    for (const auto& [world, row] : map)
        if (restaurant >= row.ResStart && restaurant <= row.ResEnd) return world;
    return 0;
}

int MapDataBodies::FirstLevel(int restaurant) {
    auto r = ResMap::dicRestaurant.find(restaurant);
    return r == ResMap::dicRestaurant.end() ? 0 : r->second.LevelStart;
}

int MapDataBodies::LastLevel(int restaurant) {
    auto r = ResMap::dicRestaurant.find(restaurant);
    // The last level is inclusive: start 11 with 10 levels gives 11 + 10 - 1 = 20. Without the
    // test for a count of 0 or less, the result would lie before the first level.
    return r == ResMap::dicRestaurant.end() || r->second.maxLevelRes <= 0 ? 0 : r->second.LevelStart + r->second.maxLevelRes - 1;
}

int MapDataBodies::LevelsOfWorld(int world) {
    auto row = map.find(world);
    return row == map.end() ? 0 : row->second.maxLevelMap;
}

bool MapDataBodies::IsMapContentPresent(int world) {
    auto row = map.find(world);
    // World 2 compares the entry named by its keyDown with the entry "versionDownMap2". Looking up
    // with find, not operator[], keeps a question about an unknown world from adding an empty row.
    return row != map.end() && EntryEquals(row->second.keyDown, "versionDownMap" + std::to_string(world));
}

bool ResMapBodies::IsUnlocked(int restaurant) {
    // The first restaurant is open from the start, before anything writes its unlock.
    if (restaurant == 1) return true;
    DataManager* data = DataManager::GetInstance();
    // Until a DataManager exists, every restaurant but the first reads as locked.
    return data && !data->GetDataRes(restaurant).UnlockRes().empty();
}

bool ResMapBodies::IsContentPresent(int restaurant) {
    auto r = dicRestaurant.find(restaurant);
    return r != dicRestaurant.end() && EntryEquals(r->second.keyDown, "versionDownRes" + std::to_string(restaurant));
}

namespace {

// The lambda runs when this constant is initialised, and the bool exists only to trigger it. The
// language fixes no order between the static initialisers of different source files, so such code
// elsewhere must not count on these hooks being set. A body added above needs its own assignment
// here to be reachable through the hooks.
const bool installedMapDataBodies = [] {
    auto& hooks = mapDataHooks;
    hooks.LoadDataMap = &MapDataBodies::LoadDataMap;
    hooks.RestaurantsOfWorld = &MapDataBodies::RestaurantsOfWorld;
    hooks.RestaurantOfLevel = &MapDataBodies::RestaurantOfLevel;
    hooks.RestaurantStartingAt = &MapDataBodies::RestaurantStartingAt;
    hooks.WorldOfRestaurant = &MapDataBodies::WorldOfRestaurant;
    hooks.FirstLevel = &MapDataBodies::FirstLevel;
    hooks.LastLevel = &MapDataBodies::LastLevel;
    hooks.LevelsOfWorld = &MapDataBodies::LevelsOfWorld;
    hooks.IsMapContentPresent = &MapDataBodies::IsMapContentPresent;
    return true;
}();

}  // namespace

namespace {

// Same scheme as for the map hooks: the initialiser's side effect is what matters, not its value.
const bool installedResMapBodies = [] {
    auto& hooks = resMapHooks;
    hooks.LoadDataRestaurant = &ResMapBodies::LoadDataRestaurant;
    hooks.IsUnlocked = &ResMapBodies::IsUnlocked;
    hooks.IsContentPresent = &ResMapBodies::IsContentPresent;
    return true;
}();

}  // namespace
