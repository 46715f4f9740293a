#pragma once
// One reward of an event's reward list: the kind's picture and its amount.
#include <string>

#include "core/events/SharedEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class ItemRewardPopup : public engine::Behaviour {
public:
    ItemRewardPopup() { receivesFrameCalls_ = false; }

    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::Text> txtNumber;
    REWARD_TYPE Type = REWARD_TYPE::Coins;

    // The kind's picture; with `nativeSize` at the sprite's own size.
    void SetIcon(REWARD_TYPE type, bool nativeSize);
    // Writes the amount under the picture and answers the text written.
    virtual std::string SetValueReward(int value);

    void Awake() override;
};
