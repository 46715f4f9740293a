#pragma once
// Sits on a restaurant's upgrade object and lists that restaurant's upgrade items in order.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "upgrades/ItemUpgradeHandlde.h"

class UpgradeItemManager : public engine::Behaviour {
public:
    std::vector<engine::Handle<ItemUpgradeHandlde>> LstItemUpgrade;
};
