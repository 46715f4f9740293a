/*
 * Forwards restaurant loading and checks to the shared hooks; an unset check answers false.
 */
#include "core/rows/ResMap.h"
#include "core/rows/MapTableHooks.h"

namespace {
// Refers to the shared table, so later installs take effect.
ResMapHooks& hooks = resMapHooks;
}  // namespace

void ResMap::LoadDataRestaurant() { if (hooks.LoadDataRestaurant) hooks.LoadDataRestaurant(); }
bool ResMap::IsUnlocked(int restaurant) { return hooks.IsUnlocked ? hooks.IsUnlocked(restaurant) : false; }
bool ResMap::IsContentPresent(int restaurant) {
    return hooks.IsContentPresent ? hooks.IsContentPresent(restaurant) : false;
}
