#include "core/state/GameSettingStations.h"

#include <algorithm>

#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "engine/platform/Log.h"

int StationUpgradeLevel::get() const {
    DataManager* data = DataManager::GetInstance();
    if (!data) {
        // Stations may ask before the start-up scene has made the player data; a fresh kitchen is level 1.
        engine::Log::WarningOnce("StationUpgradeLevel.NoData", "Kitchen upgrade levels asked before player data exists; reading 1");
        return 1;
    }
    // A damaged record must not read as an item below its first level.
    return std::max(1, data->GetItemUpgradeData(restaurant_ == 0 ? GameSetting::IDRestaurant : restaurant_, item_));
}
