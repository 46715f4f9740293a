#include "upgrades/ItemUpgradeHandlde.h"

#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"

bool ItemUpgradeHandlde::IsFull() const {
    DataManager* manager = DataManager::GetInstance();
    return manager && manager->GetItemUpgradeData(GameSetting::IDRestaurant, id) == 3;
}
