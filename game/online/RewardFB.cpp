/*
 * Plays the box animation, reveals the gem reward after a delay and credits the gems on Claim.
 * Awake binds the children, and each enabling restarts the box and schedules ShowReward, which
 * shows the reward group, plays the sound and animates the gem. Claim credits the gems and hides
 * the popup. The label and the credit both read the Gems constant, so the amount shown is the
 * amount given.
 */
#include "online/RewardFB.h"

#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(RewardFB);

void RewardFB::Awake() {
    numberGem = engine::Handle<engine::Text>(Require<engine::Text>("GroupReward/Gem/Number"));
    groupReward = engine::Handle<engine::GameObject>(RequireChild("GroupReward"));
    groupGem = engine::Handle<engine::GameObject>(RequireChild("GroupReward/Gem"));
    box = engine::Handle<engine::SkeletonGraphic>(Require<engine::SkeletonGraphic>("Box"));
    imgBlack = engine::Handle<engine::Image>(Require<engine::Image>("ImgBlack"));
    btnClaim = engine::Handle<engine::Button>(Require<engine::Button>("GroupReward/BtnClaim"));
    engine::Handle<RewardFB> self(this);
    if (btnClaim) btnClaim->onClick.AddListener([self] { if (self) self->Claim(); });
}

void RewardFB::OnEnable() {
    if (box) {
        // The animation name is set before Initialize, so that the box starts with it each time
        // the popup is enabled.
        box->startingAnimation = "run1";
        box->Initialize(true);
    }
    if (groupGem) groupGem->SetActive(true);
    if (numberGem) numberGem->SetText("+" + std::to_string(Gems));
    engine::Handle<RewardFB> self(this);
    // The reward waits 2.5 seconds from enabling, while the box plays. The handle is tested when
    // the delay ends, as the popup may be gone by then.
    Invoke("ShowReward", [self] { if (self) self->ShowReward(); }, 2.5f);
    GameSetting::setAlphaBlack(imgBlack ? imgBlack->gameObject() : nullptr, 0.f);
}

void RewardFB::OnDestroy() {
    if (btnClaim) btnClaim->onClick.RemoveAllListeners();
}

void RewardFB::ShowReward() {
    if (groupReward) groupReward->SetActive(true);
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayCongrat();
    // Without an active gem object only the animation is skipped; the group is already showing and
    // the sound has been started.
    if (!groupGem || !groupGem->activeSelf()) return;
    engine::Transform* t = groupGem->transform();
    // The steps run one after another, 0.6 seconds in all: the gem moves to local height 150,
    // grows to 1.4 times its size and settles back to 1.
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::LocalMoveY(t, 150.f, 0.2f))
        .Append(engine::Tweens::Scale(t, engine::Vec3{1.4f, 1.4f, 1.f}, 0.2f))
        .Append(engine::Tweens::Scale(t, engine::Vec3{1.f, 1.f, 1.f}, 0.2f))
        .SetUpdate(true)
        .SetTarget(groupGem.get());
}

void RewardFB::Claim() {
    if (box) box->startingAnimation = "run2";
    GameSetting::UpdateCoinGemEffect("Facebook", "Login_FB", 0, Gems, true);
    Hide();
}
