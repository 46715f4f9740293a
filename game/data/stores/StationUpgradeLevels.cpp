#include "core/state/GameSettingStations.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/state/GameSetting.h"
#include "core/state/GameSettingOps.h"
#include "core/util/Required.h"
#include "data/store/DataManager.h"
#include "data/stores/DataUpgrade.h"
#include "engine/platform/Log.h"

namespace {

// The stations, clocks and dish images ask for the same few levels tens of thousands of times in a
// level, while the levels change only when an upgrade is bought or the player data is read anew.
// A kept level holds while the upgrade records' revision and the data owner are those it was read
// under; restaurants and items past the table's room are read every time.
struct KeptLevel {
    std::uint64_t revision = 0;  // 0: never read
    int level = 1;
};
constexpr int KeptRestaurants = 32;
constexpr int KeptItems = 32;
std::array<std::array<KeptLevel, KeptItems>, KeptRestaurants> kept{};
const DataManager* keptFor = nullptr;

int ReadUpgradeLevel(int restaurant, int item) {
    DataManager* data = DataManager::GetInstance();
    if (!data) {
        // Stations may ask before the start-up scene has made the player data; a fresh kitchen is level 1.
        engine::Log::WarningOnce("StationUpgradeLevel.NoData", "Kitchen upgrade levels asked before player data exists; reading 1");
        return 1;
    }
    const int id = restaurant == 0 ? GameSetting::IDRestaurant : restaurant;
    const bool keepable = id >= 0 && id < KeptRestaurants && item >= 0 && item < KeptItems;
    KeptLevel* slot = keepable ? &kept[static_cast<size_t>(id)][static_cast<size_t>(item)] : nullptr;
    if (slot && keptFor == data && slot->revision == DataUpgrade::Revision()) return slot->level;
    // A damaged record must not read as an item below its first level.
    const int level = std::max(1, data->GetItemUpgradeData(id, item));
    if (slot) {
        if (keptFor != data) {
            kept = {};
            keptFor = data;
        }
        // Taken after the read, which may itself have read the records in.
        slot->revision = DataUpgrade::Revision();
        slot->level = level;
    }
    return level;
}

struct StoredUpgradeLevels final : StationUpgradeLevels {
    int read(int restaurant, int item) override { return ReadUpgradeLevel(restaurant, item); }
};

StoredUpgradeLevels storedLevels;
const bool installed = (Required<StationUpgradeLevels>::Install(&storedLevels), true);

}  // namespace
