#pragma once
// A pre-level booster's icon that flies from where it was bought to its slot on the level top bar
// and lights that slot up: 1 double coins, 2 no fire, 3 helping hand.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class BoostpriceEffect : public engine::Behaviour {
public:
    BoostpriceEffect() { receivesFrameCalls_ = false; }

    int ID = 0;
    engine::Vec3 pos{}, posJump{};
    std::vector<engine::Vec3> lstSpawn;

    void OnEnable() override;
    void Start() override { MoveEffect(); }
    void MoveEffect();
    bool Configure(const engine::Json& props, std::string& error) override;
};
