#pragma once
// The coin counter of the win screen that flies to the coin total after the double-coins
// advertisement: it shows the level's coins, moves onto its target, hides and lets the screen show
// the doubled total.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

class RanDomRewardVideo : public engine::Behaviour {
public:
    engine::Handle<engine::Text> numberCoin;
    engine::Handle<engine::Transform> _target;

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine Fly();

    std::string numberCoinPath_ = "Count";
    std::string targetPath_;
};
