/*
 * Awake turns the configured child paths into handles, Initialize hangs the item under its parent,
 * and PlayAnim starts a chain driven by callbacks: the intro clip, then Fly, then scaleTopbar,
 * which destroys the object. A stage that can't run is skipped rather than waited for, so the
 * chain still reaches scaleTopbar without an intro or without path points. The callbacks hold a
 * handle to the component instead of a bare pointer, because the object may be gone before a clip
 * or tween ends.
 */
#include "effects/CollectingAnimation.h"
#include "core/play/LevelGate.h"
#include "core/util/Required.h"

#include <nlohmann/json.hpp>

#include "core/ui/AudioManage.h"
#include "effects/EffectPaths.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(CollectingAnimation);

bool CollectingAnimation::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"path", "parti1", "parti2", "img", "imgCOins", "EffectAnimation", "imgChange"},
                                error))
        return false;
    return engine::ReadProp(props, "path", path, error) && engine::ReadProp(props, "parti1", parti1Path_, error) &&
           engine::ReadProp(props, "parti2", parti2Path_, error) && engine::ReadProp(props, "img", imgPath_, error) &&
           engine::ReadProp(props, "imgCOins", imgCoinsPath_, error) &&
           engine::ReadProp(props, "EffectAnimation", animationPath_, error) &&
           engine::ReadProp(props, "imgChange", imgChange, error);
}

void CollectingAnimation::Awake() {
    auto object = [this](const std::string& at) {
        engine::Transform* found = at.empty() ? nullptr : transform()->Find(at);
        return engine::Handle<engine::GameObject>(found ? found->gameObject() : nullptr);
    };
    // A handle that is already set wins over the configured path.
    if (!parti1) parti1 = object(parti1Path_);
    if (!parti2) parti2 = object(parti2Path_);
    if (!img) img = engine::Handle<engine::Image>(imgPath_.empty() ? GetComponent<engine::Image>()
                                                                   : Require<engine::Image>(imgPath_));
    if (!imgCOins && !imgCoinsPath_.empty()) imgCOins = engine::Handle<engine::Image>(Require<engine::Image>(imgCoinsPath_));
    if (!EffectAnimation)
        EffectAnimation = engine::Handle<engine::Animation>(
            animationPath_.empty() ? GetComponent<engine::Animation>() : Require<engine::Animation>(animationPath_));
}

void CollectingAnimation::Initialize(engine::Transform*, engine::Transform* parent, engine::Vec3 localPosition,
                                     engine::Vec3 localScale) {
    if (img) img->SetEnabled(true);
    // The parent is set first because the position and scale below are local to it.
    transform()->SetParent(parent, false);
    (void)localPosition;  // a fresh item starts on the emission point
    transform()->SetLocalPosition({0, 0, 0});
    transform()->SetLocalScale(localScale);
}

void CollectingAnimation::PlayAnim(engine::Vec3) {
    for (auto* particles : {parti1.get(), parti2.get()})
        if (particles) particles->SetActive(true);
    _animationRunning = true;
    engine::Animation* intro = EffectAnimation.get();
    // Without a clip component, or when Play reports false, there is no Finished event to wait
    // for, so the flight starts at once.
    if (!intro || !intro->Play()) {
        Fly();
        return;
    }
    engine::Handle<CollectingAnimation> self(this);
    // The id exists only after Add has returned, yet the listener needs it to remove itself, so
    // both share it through a heap integer.
    auto listener = std::make_shared<int>(-1);
    *listener = intro->Finished.Add([self, listener](const std::string&) {
        // Removing the listener before Fly keeps a later finish of the same clip from starting a
        // second flight.
        if (!self) return;
        if (self->EffectAnimation) self->EffectAnimation->Finished.Remove(*listener);
        self->Fly();
    });
}

void CollectingAnimation::Fly() {
    if (imgCOins && !imgChange.empty()) imgCOins->SetSprite(imgChange);
    const auto points = EffectPaths::Points(path, "Coin burst");
    // Without points the item lands on the spot: the target is still bumped and the object still
    // destroyed.
    if (points.empty()) {
        scaleTopbar();
        return;
    }
    engine::Handle<CollectingAnimation> self(this);
    engine::Tweens::Path(transform(), points, FlightSeconds)
        .SetEase(engine::Ease::Linear)
        .SetTarget(gameObject())
        .OnComplete([self] {
            if (self) self->scaleTopbar();
        });
}

void CollectingAnimation::scaleTopbar() {
    EffectPaths::Bump(_target.get());
    if (engine::GameObject* bar = Required<LevelGate>::Get().TopBarPart(LevelGate::TopBarPiece::Bar))
        if (engine::Transform* anim = bar->transform()->Find("AnimCoin")) anim->gameObject()->SetActive(true);
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayRunCoin();
    if (img) img->SetEnabled(false);
    _animationRunning = false;
    engine::Destroy(gameObject());
}
