#include "events/ItemRewardPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/ItemRewardIAP2020.h"

REGISTER_COMPONENT(ItemRewardPopup);

void ItemRewardPopup::Awake() {
    if (!Icon) Icon = engine::Handle<engine::Image>(Require<engine::Image>("Icon"));
    if (!txtNumber) txtNumber = engine::Handle<engine::Text>(Require<engine::Text>("TxtNumber"));
}

void ItemRewardPopup::SetIcon(REWARD_TYPE type, bool nativeSize) {
    Type = type;
    if (!Icon) return;
    Icon->SetSprite(ItemRewardIAP2020::IconSprite(type));
    if (nativeSize) Icon->SetNativeSize();
}

std::string ItemRewardPopup::SetValueReward(int value) {
    const std::string text = "x" + std::to_string(value);
    if (txtNumber) txtNumber->SetText(text);
    return text;
}
