/*
 * Holds three independent effects that share no state: one runs when MoveToBubble is called, the
 * other two whenever their object is switched on.
 */
#include "effects/KitchenFoodEffects.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(FoodEffectDonut);
REGISTER_COMPONENT(FoodEffectRes2);
REGISTER_COMPONENT(PlaySmoke);

// The shrink and the jump both take 0.3 s, and the end of the jump destroys the object, so callers
// must not count on it afterwards.
void FoodEffectDonut::MoveToBubble(engine::Vec3 position) {
    engine::Transform* t = transform();
    // The hop is given in world units of the layout; on a canvas one is a hundred canvas units.
    const float unit = gameObject()->rectTransform() ? 100.f : 1.f;
    engine::Tweens::Scale(t, 0.5f, 0.3f).SetTarget(gameObject());
    engine::Handle<engine::GameObject> self(gameObject());
    engine::Tweens::Jump(t, position, 0.5f * unit, 2, 0.3f).SetTarget(gameObject()).OnComplete([self] {
        if (self) engine::Destroy(self.get());
    });
}

// An image assigned beforehand wins over the one on this object.
void FoodEffectRes2::OnEnable() {
    if (!iconFood) iconFood = engine::Handle<engine::Image>(GetComponent<engine::Image>());
    if (iconFood) iconFood->SetNativeSize();
}

void PlaySmoke::OnEnable() {
    if (auto* smoke = GetComponent<engine::ParticleSystem>()) smoke->Play();
}
