/*
 * Scales its own transform through a two-step sequence when it starts; the steps are appended, so
 * the shrink waits for the growth.
 */
#include "level/flow/ZoomStar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

REGISTER_COMPONENT(ZoomStar);

void ZoomStar::Start() {
    engine::Transform* t = transform();
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Scale(t, engine::Vec3{1.1f, 1.1f, 1.f}, 0.2f))
        .Append(engine::Tweens::Scale(t, engine::Vec3{1.f, 1.f, 1.f}, 0.2f))
        .SetTarget(gameObject());
}
