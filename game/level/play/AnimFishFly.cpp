/*
 * Plays one leap of a fish whenever the object is enabled. Height, forward travel and rotation run
 * as separate tweens on the same transform, and the end of the forward travel hides the fish and
 * starts the splash. Disabling the object kills the tweens.
 */
#include "level/play/AnimFishFly.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(AnimFishFly);

void AnimFishFly::Awake() {
    if (!objFish)
        if (engine::Transform* t = transform()->Find("Fish")) objFish = engine::Handle<engine::GameObject>(t->gameObject());
    if (!objEffect)
        if (engine::Transform* t = transform()->Find("Splash")) objEffect = engine::Handle<engine::GameObject>(t->gameObject());
}

void AnimFishFly::OnEnable() { Jump(); }

void AnimFishFly::OnDisable() {
    for (engine::Tween& t : tweens_) t.Kill();
}

void AnimFishFly::Jump() {
    if (!objFish) return;
    engine::GameObject* fish = objFish.get();
    auto* image = fish->GetComponent<engine::Image>();
    if (image) tweens_[0] = engine::Tweens::Fade(image, 1.f, 0.05f);
    fish->SetActive(true);
    if (objEffect) objEffect->SetActive(false);
    engine::Transform* t = fish->transform();
    // The last leap's motion must end before the pose is reset, or it would overwrite the start
    // position. Slot 0 is left out because it has just received the new fade-in.
    for (size_t i = 1; i < tweens_.size(); ++i) tweens_[i].Kill();
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalEulerAngles({0, 0, 45});

    engine::Sequence height = engine::Tweens::NewSequence();
    height.Append(engine::Tweens::LocalMoveY(t, 37.f, 0.3f));
    height.AppendInterval(0.15f);
    height.Append(engine::Tweens::LocalMoveY(t, 27.f, 0.2f));
    if (image) height.Append(engine::Tweens::Fade(image, 0.f, 0.5f));
    // Joined to the fade, the fall starts at 0.3 + 0.15 + 0.2 = 0.65 s and would last until 0.95
    // s, but the fish is hidden at 0.8 s, when the forward travel completes.
    height.Join(engine::Tweens::LocalMoveY(t, -28.f, 0.3f));
    tweens_[1] = height;

    auto self = engine::Handle<AnimFishFly>(this);
    tweens_[2] = engine::Tweens::LocalMoveX(t, 130.f, 0.8f).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (!self) return;
        if (self->objFish) self->objFish->SetActive(false);
        if (self->objEffect) {
            self->objEffect->SetActive(true);
            if (auto* particles = self->objEffect->GetComponent<engine::ParticleSystem>()) particles->Play();
        }
    });
    tweens_[3] = engine::Tweens::LocalRotate(t, {0, 0, -85}, 1.f).SetEase(engine::Ease::Linear);
}
