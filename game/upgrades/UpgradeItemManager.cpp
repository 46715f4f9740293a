#include "upgrades/UpgradeItemManager.h"

#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"

namespace {

bool AllItemsFull(engine::GameObject& upgradeObject) {
    auto* items = upgradeObject.GetComponent<UpgradeItemManager>();
    if (!items) return false;
    for (const auto& item : items->LstItemUpgrade)
        if (!item || !item->IsFull()) return false;
    return true;
}

// The player stores sit below the upgrade screens, so they ask through this hook.
const bool registered = (DataManager::IsUpgradeObjectFull = &AllItemsFull, true);

}  // namespace
