#pragma once
// The small bubble beside the race that previews what winning the race pays; it hides itself a
// second after it shows.
#include <vector>

#include "core/events/SharedEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}
class ItemRewardIAP2020;

class RewardBubble : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> Prefab, Parent;
    std::vector<engine::Handle<ItemRewardIAP2020>> Clones;

    virtual void CreateOneItems(REWARD_TYPE type, int value);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
