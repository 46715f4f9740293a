/*
 * Shows a coin reward and pays it out when the claim button is tapped. OnRewardUpgrade stores the
 * type and then starts the show, in which the popup grows while the amount moves up and pulses,
 * and the claim button appears last. OnClickClaimButton hides the parts, puts the amount back to
 * its starting height, grants the coins through AddCoinsGem and deactivates the object. The amount
 * comes from the reward field set by Configure.
 */
#include "effects/UIRewardHandle.h"

#include <nlohmann/json.hpp>

#include "core/constants/GameConstan.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "core/util/Required.h"
#include "effects/MapScreens.h"

REGISTER_COMPONENT(UIRewardHandle);

namespace {

void Play(void (AudioManage::*sound)()) {
    if (AudioManage* audio = AudioManage::instance.get()) (audio->*sound)();
}

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

bool UIRewardHandle::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"reward"}, error)) return false;
    return engine::ReadProp(props, "reward", reward, error);
}

void UIRewardHandle::Awake() {
    // These paths are fixed, so the template must use exactly these child names.
    auto child = [this](const char* path) { return engine::Handle<engine::GameObject>(RequireChild(path)); };
    PopupRewardIAP = child("Reward");
    groupReward = child("Reward/Amount");
    groupCoin = child("Reward/Amount/Coin");
    groupGem = child("Reward/Amount/Gem");
    btnOK = child("BtnOK");
    txtNumCoinIAP = engine::Handle<engine::Text>(Require<engine::Text>("Reward/Amount/Coin/Text"));
    txtNumGemIAP = engine::Handle<engine::Text>(Require<engine::Text>("Reward/Amount/Gem/Text"));
    box = engine::Handle<engine::SkeletonGraphic>(Require<engine::SkeletonGraphic>("Reward/Box"));
    auto* claim = Require<engine::Button>("BtnOK");
    auto* label = Require<engine::Text>("BtnOK/Text");
    // The lookups are checked together here, before claim and label are used; after a failed one
    // the label stays unset and the button gets no listener.
    if (bindingFailed()) return;
    I18nExtension::SetTextI18n(label, "Reward");
    engine::Handle<UIRewardHandle> self(this);
    claim->onClick.AddListener([self] {
        if (self) self->OnClickClaimButton();
    });
}

void UIRewardHandle::ShowAmount() {
    // A reward of 50 reads "+50".
    if (txtNumCoinIAP) txtNumCoinIAP->SetText("+" + std::to_string(reward));
}

void UIRewardHandle::OnRewardUpgrade(int type) {
    OnRewardProgress(type);
    OnShowRewardEffect();
}

void UIRewardHandle::OnRewardProgress(int rewardType) {
    idtype = rewardType;
    // The type is stored in each case, but only types 1 to 3 refresh the amount.
    if (rewardType >= 1 && rewardType <= 3) ShowAmount();
}

void UIRewardHandle::OnShowRewardEffect() {
    // A claim leaves the object inactive, so it has to be activated before anything in it can be
    // seen again.
    gameObject()->SetActive(true);
    if (engine::GameObject* popup = PopupRewardIAP.get()) {
        popup->SetActive(true);
        engine::Tweens::Scale(popup->transform(), 1.f, 2.5f).SetUpdate(true).SetTarget(popup);
    }
    Play(&AudioManage::PlayCongrat);
    Show(groupCoin, true);
    ShowAmount();
    engine::GameObject* amount = groupReward.get();
    if (!amount) return;
    engine::Transform* t = amount->transform();
    // The callback gets its own handle to the button and so does not depend on this component.
    engine::Handle<engine::GameObject> ok = btnOK;
    engine::Tweens::LocalMoveY(t, 69.f, 0.2f).SetUpdate(true).SetTarget(amount);
    // Runs alongside the upward move: the amount swells to 1.3 in 0.2 seconds and settles to 1 in
    // another 0.2, so the claim button appears after about 0.4 seconds.
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Scale(t, engine::Vec3{1.3f, 1.3f, 1.f}, 0.2f))
        .Append(engine::Tweens::Scale(t, engine::Vec3{1.f, 1.f, 1.f}, 0.2f))
        .AppendCallback([ok] { Show(ok, true); })
        .SetUpdate(true)
        .SetTarget(amount);
}

void UIRewardHandle::OnClickClaimButton() {
    // A second tap before the button hides cannot grant twice.
    if (!btnOK || !btnOK->activeSelf()) return;
    Play(&AudioManage::PlayButtonNormalClick);
    // Hidden before the grant, because the active state of the button is what the check above
    // relies on.
    Show(btnOK, false);
    if (box) box->Initialize(true);
    Show(groupCoin, false);
    Show(groupGem, false);
    if (groupReward) {
        // The show moves the amount up to y 69. Putting it back to -65 lets the next show rise the
        // full 134 units again; x and z keep their values.
        const engine::Vec3 at = groupReward->transform()->localPosition();
        groupReward->transform()->SetLocalPosition({at.x, -65.f, at.z});
    }
    AddCoinsGem(reward, 0);
    gameObject()->SetActive(false);
}

void UIRewardHandle::AddCoinsGem(int coins, int gems) {
    // One claim takes exactly one route: the GameSetting call with its effect while the map is
    // open, otherwise the plain additions in GameConstan.
    if (Required<MapScreens>::Get().MapOpen()) {
        GameSetting::UpdateCoinGemEffect("Reward_Upgrade", "Reward_Upgrade", coins, 0, true);
        return;
    }
    GameConstan::AddCoin("Reward_Upgrade", TYPE_ECONOMY::EARN, "Reward_Upgrade", coins);
    GameConstan::AddGem("Reward_Upgrade", TYPE_ECONOMY::EARN, "Reward_Upgrade", gems);
}
