/*
 * Takes a gift box through its stages by chaining animation completions. Init prepares the
 * buttons, ShowBox plays the entrance, ActiveButtonGift loops the closed idle and enables the box
 * button, and a click goes through OpenBox to the looping Idle_Open. The reward runs on its own
 * timer beside the opening animation. The stages share one listener id, so each drops the previous
 * listener before adding its own. Awake has to resolve the handles before Init and ShowBox use
 * them.
 */
#include "effects/GiftBoxBase.h"

#include <nlohmann/json.hpp>

#include "engine/anim/Skeleton.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace Grillmoor::Base::Animation {

REGISTER_COMPONENT_AS(GiftBoxBase, "GiftBoxBase");


bool GiftBoxBase::Configure(const engine::Json& props, std::string& error) {
    using engine::ReadProp;
    return engine::CheckKnownKeys(props,
                                  {"btn_Box", "btn_Countinue", "viewport", "Parent", "animBoxReward", "confetti",
                                   "spawn", "idle_Close", "idle_Open", "open"},
                                  error) &&
           ReadProp(props, "btn_Box", boxPath_, error) && ReadProp(props, "btn_Countinue", continuePath_, error) &&
           ReadProp(props, "viewport", viewportPath_, error) && ReadProp(props, "Parent", parentPath_, error) &&
           ReadProp(props, "animBoxReward", skeletonPath_, error) &&
           ReadProp(props, "confetti", confettiPath_, error) && ReadProp(props, "spawn", spawn, error) &&
           ReadProp(props, "idle_Close", idle_Close, error) && ReadProp(props, "idle_Open", idle_Open, error) &&
           ReadProp(props, "open", open, error);
}

// An empty path leaves its handle unset; the later steps check each handle, so a template may omit
// parts.
void GiftBoxBase::Awake() {
    if (!boxPath_.empty()) btn_Box = engine::Handle<engine::Button>(Require<engine::Button>(boxPath_));
    if (!continuePath_.empty())
        btn_Countinue = engine::Handle<engine::Button>(Require<engine::Button>(continuePath_));
    if (!viewportPath_.empty())
        viewport = engine::Handle<engine::RectTransform>(Require<engine::RectTransform>(viewportPath_));
    if (!parentPath_.empty()) Parent = engine::Handle<engine::GameObject>(RequireChild(parentPath_));
    if (!skeletonPath_.empty())
        animBoxReward = engine::Handle<engine::SkeletonGraphic>(Require<engine::SkeletonGraphic>(skeletonPath_));
    if (!confettiPath_.empty()) confetti = engine::Handle<engine::GameObject>(RequireChild(confettiPath_));
}

void GiftBoxBase::OnDestroy() {
    StopListening();
    if (btn_Box && boxClick_) btn_Box->onClick.RemoveListener(boxClick_);
    if (btn_Countinue && continueClick_) btn_Countinue->onClick.RemoveListener(continueClick_);
}

// A repeated call disables the buttons again but adds no second click listener, because the stored
// ids show that one exists.
void GiftBoxBase::Init() {
    if (animBoxReward) animBoxReward->Initialize(false);
    auto self = engine::Handle<GiftBoxBase>(this);
    if (btn_Countinue) {
        btn_Countinue->interactable = false;
        if (!continueClick_) continueClick_ = btn_Countinue->onClick.AddListener([self] {
            if (self) self->EarnGift();
        });
    }
    if (btn_Box) {
        btn_Box->interactable = false;
        if (!boxClick_) boxClick_ = btn_Box->onClick.AddListener([self] {
            if (self) self->OpenBox();
        });
    }
}

// Zero stands for no listener, so calling this twice in a row does nothing more.
void GiftBoxBase::StopListening() {
    if (animBoxReward && completeListener_) animBoxReward->animationState().Complete.Remove(completeListener_);
    completeListener_ = 0;
}

void GiftBoxBase::ShowBox() {
    if (!animBoxReward) return;
    animBoxReward->gameObject()->SetActive(true);
    StopListening();
    animBoxReward->animationState().SetAnimation(0, spawn, false);
    auto self = engine::Handle<GiftBoxBase>(this);
    completeListener_ = animBoxReward->animationState().Complete.Add([self](engine::TrackEntry&) {
        if (self) self->ActiveButtonGift();
    });
}

void GiftBoxBase::ActiveButtonGift() {
    // Complete fires at the end of every loop, so the entrance listener must go before the idle
    // starts; left in place, it would restart the idle each time round.
    StopListening();
    if (animBoxReward) animBoxReward->animationState().SetAnimation(0, idle_Close, true);
    if (btn_Box) btn_Box->interactable = true;
}

void GiftBoxBase::OpenBox() {
    if (animBoxReward) {
        StopListening();
        animBoxReward->animationState().SetAnimation(0, open, false);
        auto self = engine::Handle<GiftBoxBase>(this);
        completeListener_ = animBoxReward->animationState().Complete.Add([self](engine::TrackEntry&) {
            if (self) self->Idle_Open();
        });
    }
    // Outside the check above, so the reward appears even without a skeleton.
    StartRoutine(ShowReward());
}

void GiftBoxBase::Idle_Open() {
    StopListening();
    if (animBoxReward) animBoxReward->animationState().SetAnimation(0, idle_Open, true);
}

// Counted from the tap, the confetti comes at 0.25 s, the rewards start to grow at 0.25 + 0.325 =
// 0.575 s and reach full size at 0.975 s. Handles are checked again after each wait because their
// objects may have gone meanwhile.
engine::Routine GiftBoxBase::ShowReward() {
    co_await engine::Wait(0.25f);
    if (confetti) confetti->SetActive(true);
    if (Parent) Parent->transform()->SetLocalScale(engine::Vec3::Zero());
    co_await engine::Wait(0.325f);
    if (Parent) engine::Tweens::Scale(Parent->transform(), 1.f, 0.4f).SetTarget(Parent.get());
}

}  // namespace Grillmoor::Base::Animation
