/*
 * Shows a reward as an icon and a formatted amount, with colour, size and backdrop chosen by kind.
 * SetIcon stores the kind and SetValueReward reads it back, so the icon has to be set before the
 * amount. The two static functions give the same sprite and text without a cell.
 */
#include "shop/ItemRewardIAP2020.h"

#include "core/events/RewardIcon.h"
#include "core/util/UIUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(ItemRewardIAP2020);

void ItemRewardIAP2020::Awake() {
    if (!imgIcon) imgIcon = engine::Handle<engine::Image>(Require<engine::Image>("Icon"));
    if (!txtValue) txtValue = engine::Handle<engine::Text>(Require<engine::Text>("TxtValue"));
    // The backdrop is looked up with Find, not Require, because a template may leave it out; its
    // later uses check for null.
    engine::Transform* time = bgtime ? nullptr : transform()->Find("BgTime");
    if (time) bgtime = engine::Handle<engine::GameObject>(time->gameObject());
}

std::string ItemRewardIAP2020::IconSprite(REWARD_TYPE type) { return RewardIconSprite(type); }

void ItemRewardIAP2020::SetIcon(REWARD_TYPE type, bool nativeSize) {
    // Stored before the icon check, so the amount is still formatted for the right kind when no
    // icon is bound.
    Type_ = type;
    if (!imgIcon) return;
    imgIcon->SetSprite(IconSprite(type));
    if (nativeSize) imgIcon->SetNativeSize();
}

// The division drops leftover seconds, so a timed booster of 90 reads "1m".
std::string ItemRewardIAP2020::ValueText(REWARD_TYPE type, int amount) {
    const int id = static_cast<int>(type);
    // The timed boosters are granted in seconds and read in whole minutes; unlimited hearts come in minutes.
    if (id >= static_cast<int>(REWARD_TYPE::SupperCook_Inf) && id <= static_cast<int>(REWARD_TYPE::HelpingHand_Inf))
        return std::to_string(amount / 60) + "m";
    if (type == REWARD_TYPE::Coins || type == REWARD_TYPE::Gems) return std::to_string(amount);
    if (type == REWARD_TYPE::HeartIntiny) return std::to_string(amount) + "m";
    return "x" + std::to_string(amount);
}

void ItemRewardIAP2020::SetValueReward(int amount) {
    value = amount;
    if (!txtValue) return;
    txtValue->SetText(ValueText(Type_, amount));
    const int id = static_cast<int>(Type_);
    const bool timed = id >= static_cast<int>(REWARD_TYPE::SupperCook_Inf) && id <= static_cast<int>(REWARD_TYPE::HelpingHand_Inf);
    if (timed) {
        if (bgtime) bgtime->SetActive(true);
        txtValue->color = UIUtils::HexToColor("b74322");
        txtValue->resizeTextMaxSize = 34;
        return;
    }
    // Coins and gems leave the label's size and the backdrop as the template or an earlier call
    // set them.
    if (Type_ == REWARD_TYPE::Coins || Type_ == REWARD_TYPE::Gems) return;
    txtValue->resizeTextMaxSize = 40;
    // Plain counts hide the backdrop; unlimited hearts are a time value too, so theirs is left as
    // it is.
    if (Type_ != REWARD_TYPE::HeartIntiny && bgtime) bgtime->SetActive(false);
}
