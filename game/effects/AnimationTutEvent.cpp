/*
 * Each enable starts two tweens together from whatever pose the object has: a linear 0.4 s turn to
 * zero rotation and a 0.5 s scaling that overshoots before it settles.
 */
#include "effects/AnimationTutEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

REGISTER_COMPONENT(AnimationTutEvent);

void AnimationTutEvent::OnEnable() {
    engine::Tweens::LocalRotate(transform(), engine::Vec3::Zero(), 0.4f, engine::RotateMode::Fast)
        .SetEase(engine::Ease::Linear)
        .SetTarget(gameObject());
    engine::Tweens::Scale(transform(), engine::Vec3{1, 1, 0}, 0.5f).SetEase(engine::Ease::OutBack).SetTarget(gameObject());
}
