#pragma once
// A list of reward rows that an offer fills from its contents: one row per booster reward, coins,
// gems and unlimited hearts, each a child named after its field with a text label among its children.
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class RewardListManager : public engine::Behaviour {
public:
    // Row per reward id: boosters by number, -1 coins, 0 unlimited hearts, 15 gems.
    std::map<int, engine::Handle<engine::GameObject>> rows;

    void SetActiveAll(bool value);
    // Shows the row of `idBoost` with its label; an id without a row changes nothing.
    void SetActiveItem(int idBoost, const std::string& value);

    void Awake() override;
};
