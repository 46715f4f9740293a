/*
 * Plays a short scale sequence on its own transform whenever it is enabled: to 0.6, down to 0.4,
 * back to 0.6, then straight to zero, about 0.4 s in all.
 */
#include "effects/AnimFoodBarWait1.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

REGISTER_COMPONENT(AnimFoodBarWait1);

void AnimFoodBarWait1::RunDotween() {
    engine::Transform* t = transform();
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Scale(t, engine::Vec3{0.6f, 0.6f, 1}, 0.1f))
        .Append(engine::Tweens::Scale(t, engine::Vec3{0.4f, 0.4f, 0}, 0.2f))
        .Append(engine::Tweens::Scale(t, engine::Vec3{0.6f, 0.6f, 0}, 0.1f))
        .Append(engine::Tweens::Scale(t, 0.f, 0.f))
        .SetTarget(gameObject());
}
