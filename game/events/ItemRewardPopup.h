#pragma once
// One reward shown as its kind's picture and its count: the game's shared way of drawing a reward.
#include <string>
#include <vector>

#include "core/events/SharedEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class SkeletonGraphic;
class Text;
}  // namespace engine

class ItemRewardPopup : public engine::Behaviour {
public:
    ItemRewardPopup() { receivesFrameCalls_ = false; }

    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::Text> txtNumber;
    REWARD_TYPE Type = REWARD_TYPE::Coins;
    engine::Handle<engine::Image> bgtime;
    int value = 0;
    // Still icons by reward kind; a kind past the list takes the shared icon of its kind.
    std::vector<std::string> cacheImgIcon;
    engine::Handle<engine::SkeletonGraphic> Frame_Avar, Avar_Anim;

    // Draws the kind's icon, with `isNativeSize` at the sprite's own size, and answers its sprite.
    std::string SetIcon(REWARD_TYPE type, bool isNativeSize);
    // Writes the count: coins and gems bare, unlimited hearts in minutes, the rest as "x" and the
    // number; answers the text written.
    virtual std::string SetValueReward(int value);
    void SetRewardType(REWARD_TYPE type) { Type = type; }

    void Awake() override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    void StartAnimation(engine::SkeletonGraphic* anim, const char* name);
};
