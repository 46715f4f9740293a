/*
 * Reads the level afresh through StationUpgradeLevels on each call, storing none.
 */
#include "core/state/GameSettingStations.h"
#include "core/state/GameSettingOps.h"
#include "core/util/Required.h"

int StationUpgradeLevel::get() const {
    return Required<StationUpgradeLevels>::Get().read(restaurant_, item_);
}
