#pragma once
// A reward cell of a reward list or the reward box: the kind's icon and the amount under it.
#include <string>

#include "core/events/SharedEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class ItemRewardIAP2020 : public engine::Behaviour {
public:
    ItemRewardIAP2020() { receivesFrameCalls_ = false; }

    engine::Handle<engine::Image> imgIcon;
    engine::Handle<engine::Text> txtValue;
    // The backdrop of a time value; optional in a cell template ("BgTime").
    engine::Handle<engine::GameObject> bgtime;
    REWARD_TYPE Type_ = REWARD_TYPE::Coins;
    int value = 0;

    // The icon of `type`; with `nativeSize` it takes the sprite's own size.
    void SetIcon(REWARD_TYPE type, bool nativeSize);
    // The amount under the icon: "x5" for a count, the plain number of coins and gems, "30m" for
    // unlimited hearts (minutes) and "60m" for a timed booster of 3600 seconds.
    void SetValueReward(int amount);
    static std::string ValueText(REWARD_TYPE type, int amount);
    static std::string IconSprite(REWARD_TYPE type);

    void Awake() override;
};
