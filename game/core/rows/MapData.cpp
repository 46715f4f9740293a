/*
 * Forwards each map lookup to a function in the shared hook table. An unset hook yields an empty
 * list, 0 or false, so callers must treat these as no answer.
 */
#include "core/rows/MapData.h"
#include "core/rows/MapTableHooks.h"

namespace {
// A reference, not a copy: hooks installed after this file's statics are set up are still seen.
MapDataHooks& hooks = mapDataHooks;
}  // namespace

void MapData::LoadDataMap() { if (hooks.LoadDataMap) hooks.LoadDataMap(); }
std::vector<int> MapData::RestaurantsOfWorld(int world) {
    return hooks.RestaurantsOfWorld ? hooks.RestaurantsOfWorld(world) : std::vector<int>{};
}
int MapData::RestaurantOfLevel(int world, int level) {
    // A result of 0 can come from an unset hook or from the hook itself, so it does not tell the
    // two apart.
    return hooks.RestaurantOfLevel ? hooks.RestaurantOfLevel(world, level) : 0;
}
int MapData::RestaurantStartingAt(int world, int level) {
    return hooks.RestaurantStartingAt ? hooks.RestaurantStartingAt(world, level) : 0;
}
int MapData::WorldOfRestaurant(int restaurant) {
    return hooks.WorldOfRestaurant ? hooks.WorldOfRestaurant(restaurant) : 0;
}
int MapData::FirstLevel(int restaurant) { return hooks.FirstLevel ? hooks.FirstLevel(restaurant) : 0; }
int MapData::LastLevel(int restaurant) { return hooks.LastLevel ? hooks.LastLevel(restaurant) : 0; }
int MapData::LevelsOfWorld(int world) { return hooks.LevelsOfWorld ? hooks.LevelsOfWorld(world) : 0; }
bool MapData::IsMapContentPresent(int world) {
    return hooks.IsMapContentPresent ? hooks.IsMapContentPresent(world) : false;
}
