#include "core/state/GameSettingStations.h"
#include "core/state/GameSettingHooks.h"

int StationUpgradeLevel::get() const {
    return stationUpgradeLevelHooks.read ? stationUpgradeLevelHooks.read(restaurant_, item_) : 1;
}
