#pragma once
// A reward cell of a reward list or the reward box: the kind's icon and the amount under it.
#include <string>

#include "core/events/SharedEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class ItemRewardIAP2020 : public engine::Behaviour {
public:
    ItemRewardIAP2020() { receivesFrameCalls_ = false; }

    engine::Handle<engine::Image> imgIcon;
    engine::Handle<engine::Text> txtValue;
    REWARD_TYPE Type_ = REWARD_TYPE::Coins;
    int value = 0;

    // The icon of `type`; with `nativeSize` it takes the sprite's own size.
    void SetIcon(REWARD_TYPE type, bool nativeSize);
    // "x5" under the icon; minutes of unlimited hearts or boosters read as a time ("30m", "2h").
    void SetValueReward(int amount);
    static std::string IconSprite(REWARD_TYPE type);

    void Awake() override;
};
