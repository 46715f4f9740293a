/*
 * Turns a tap into a change of dish id driven by template data: ConfigureOwn reads paths and ids,
 * BindOwn resolves the slots, and RestaurantAction searches them. It does not override Rule(), so
 * the base's None stands for these stations.
 */
#include "level/kitchen/ItemClickFood.h"

#include <algorithm>

#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/state/GameSettingStations.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "level/kitchen/StorageBase.h"

REGISTER_COMPONENT(ItemClickFood);

namespace {
// The current restaurant's item level; 1 before the player data exists.
int ItemLevel(int item) { return StationUpgradeLevel(0, item).get(); }
}  // namespace

void ItemClickFood::RestaurantAction() {
    const int count = ItemLevel(idItemCheckUpgrade);
    ItemClickBase::RestaurantAction();
    if (AudioManage::instance) AudioManage::instance->PlayGetPlate();
    // The feedback and the sound have already played; a level outside 1 to 3 stops only the
    // topping.
    if (count < 1 || count > 3) return;
    const int slots = std::min<int>(count, static_cast<int>(_storageBase.size()));
    // The two lists are read in pairs and surplus ids are ignored: with checks {2, 4} and configs
    // {3, 5}, a slot holding 4 becomes 5.
    const int pairs = static_cast<int>(std::min(lstIDFoodCheck.size(), lstIDFoodConfig.size()));
    for (int i = 0; i < slots; ++i) {
        StorageBase* slot = _storageBase[i].get();
        if (!slot || !slot->isFull) continue;
        for (int j = 0; j < pairs; ++j)
            if (slot->IDFood == lstIDFoodCheck[j]) {
                // One change per tap: without the return, the new id could match a later pair and
                // be changed again.
                slot->InitFoodStorage(lstIDFoodConfig[j]);
                return;
            }
    }
}

bool ItemClickFood::ConfigureOwn(const engine::Json& props, std::string& error) {
    return engine::ReadProp(props, "_storageBase", storagePaths_, error) &&
           engine::ReadProp(props, "idItemCheckUpgrade", idItemCheckUpgrade, error) &&
           engine::ReadProp(props, "lstIDFoodCheck", lstIDFoodCheck, error) &&
           engine::ReadProp(props, "lstIDFoodConfig", lstIDFoodConfig, error);
}

void ItemClickFood::BindOwn() {
    if (!storagePaths_.empty()) _storageBase = RequireAll<StorageBase>(storagePaths_);
}
