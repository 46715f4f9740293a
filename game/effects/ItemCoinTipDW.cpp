#include "effects/ItemCoinTipDW.h"

#include <nlohmann/json.hpp>

#include "engine/anim/Skeleton.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(ItemCoinTipDW);

void ItemCoinTipDW::Awake() {
    if (!imgCoin && !imgCoinPath_.empty()) imgCoin = engine::Handle<engine::Image>(Require<engine::Image>(imgCoinPath_));
    if (!txtNumCoinTips && !txtNumPath_.empty())
        txtNumCoinTips = engine::Handle<engine::Text>(Require<engine::Text>(txtNumPath_));
    if (!txtTips && !txtTipsPath_.empty()) txtTips = engine::Handle<engine::Text>(Require<engine::Text>(txtTipsPath_));
    if (!animcoinTips && !animPath_.empty())
        animcoinTips = engine::Handle<engine::SkeletonGraphic>(Require<engine::SkeletonGraphic>(animPath_));
}

void ItemCoinTipDW::RunAnimCoinTips(bool small, bool atMachine) {
    engine::SkeletonGraphic* anim = animcoinTips.get();
    if (!anim) return;
    const std::string name = std::string(small ? "small" : "big") + (atMachine ? "_machine" : "");
    if (anim->HasAnimation(name)) anim->animationState().SetAnimation(0, name, false);
}

bool ItemCoinTipDW::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"imgCoin", "txtNumCoinTips", "txtTips", "animcoinTips"}, error)) return false;
    const std::pair<const char*, std::string*> paths[] = {{"imgCoin", &imgCoinPath_},
                                                          {"txtNumCoinTips", &txtNumPath_},
                                                          {"txtTips", &txtTipsPath_},
                                                          {"animcoinTips", &animPath_}};
    for (auto [key, out] : paths) {
        if (props.contains(key) && !engine::ReadString(props[key], *out)) {
            error = std::string(key) + " must be an object path";
            return false;
        }
    }
    return true;
}
