#pragma once
// One kitchen item on a restaurant's upgrade screen.
#include "engine/core/Component.h"

class ItemUpgradeHandlde : public engine::Behaviour {
public:
    // The item has reached the highest upgrade level in the current restaurant.
    bool IsFull() const;

    int id = 0;
};
