/*
 * Runs an endless back-and-forth scale tween towards 0.85 while enabled, one second each way, and
 * kills it on disable so that a later enable starts afresh.
 */
#include "map/UIAvatarAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

REGISTER_COMPONENT(UIAvatarAnimation);

void UIAvatarAnimation::OnEnable() {
    tween = engine::Tweens::Scale(transform(), engine::Vec3{0.85f, 0.85f, 0.85f}, 1.f)
                .SetEase(engine::Ease::OutQuad)
                .SetUpdate(true)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetTarget(gameObject());
}

void UIAvatarAnimation::OnDisable() {
    if (tween.IsActive()) tween.Kill(true);
    tween = {};
}
