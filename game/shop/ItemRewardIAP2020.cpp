#include "shop/ItemRewardIAP2020.h"

#include "core/events/RewardIcon.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(ItemRewardIAP2020);

namespace {

bool Timed(REWARD_TYPE type) {
    const int id = static_cast<int>(type);
    return type == REWARD_TYPE::HeartIntiny || id >= static_cast<int>(REWARD_TYPE::SupperCook_Inf);
}

}  // namespace

void ItemRewardIAP2020::Awake() {
    if (!imgIcon) imgIcon = engine::Handle<engine::Image>(Require<engine::Image>("Icon"));
    if (!txtValue) txtValue = engine::Handle<engine::Text>(Require<engine::Text>("TxtValue"));
}

std::string ItemRewardIAP2020::IconSprite(REWARD_TYPE type) { return RewardIconSprite(type); }

void ItemRewardIAP2020::SetIcon(REWARD_TYPE type, bool nativeSize) {
    Type_ = type;
    if (!imgIcon) return;
    imgIcon->SetSprite(IconSprite(type));
    if (nativeSize) imgIcon->SetNativeSize();
}

void ItemRewardIAP2020::SetValueReward(int amount) {
    value = amount;
    if (!txtValue) return;
    if (!Timed(Type_)) {
        txtValue->SetText("x" + std::to_string(amount));
        return;
    }
    // Timed rewards are given in minutes.
    if (amount >= 60 && amount % 60 == 0) txtValue->SetText(std::to_string(amount / 60) + "h");
    else txtValue->SetText(std::to_string(amount) + "m");
}
