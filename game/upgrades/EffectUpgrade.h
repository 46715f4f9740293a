#pragma once
// A kitchen object's one-time celebration: the first time it appears after its item left level 1,
// the first of its effect objects shows; the item's effect marker then remembers the level.
#include <string>
#include <vector>

#include "engine/core/Component.h"

class EffectUpgrade : public engine::Behaviour {
public:
    EffectUpgrade() { receivesFrameCalls_ = false; }

    // The kitchen item, 1 to 22, and the effect objects below this one, by path.
    int idItem = 0;
    std::vector<std::string> LstUpgradeEffect;

    bool Configure(const engine::Json& props, std::string& error) override;
    void OnEnable() override;
};
