#include "core/state/GameSettingStations.h"

#include <algorithm>

#include "core/state/GameSetting.h"
#include "core/state/GameSettingHooks.h"
#include "data/store/DataManager.h"
#include "engine/platform/Log.h"

namespace {

int ReadUpgradeLevel(int restaurant, int item) {
    DataManager* data = DataManager::GetInstance();
    if (!data) {
        // Stations may ask before the start-up scene has made the player data; a fresh kitchen is level 1.
        engine::Log::WarningOnce("StationUpgradeLevel.NoData", "Kitchen upgrade levels asked before player data exists; reading 1");
        return 1;
    }
    // A damaged record must not read as an item below its first level.
    return std::max(1, data->GetItemUpgradeData(restaurant == 0 ? GameSetting::IDRestaurant : restaurant, item));
}

const bool installed = (stationUpgradeLevelHooks.read = &ReadUpgradeLevel, true);

}  // namespace
