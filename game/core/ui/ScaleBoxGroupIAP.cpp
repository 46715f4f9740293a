/*
 * Plays a short bounce on the object's own scale each time it is enabled or Show is called.
 */
#include "core/ui/ScaleBoxGroupIAP.h"

#include "engine/core/Registry.h"
#include "engine/tween/Tween.h"

REGISTER_COMPONENT(ScaleBoxGroupIAP);

void ScaleBoxGroupIAP::Show() {
    engine::Transform* t = transform();
    t->SetLocalScale(engine::Vec3{0.6f, 0.6f, 0.6f});
    // The steps run in turn for 0.1 + 0.2 + 0.15 = 0.45 s, and the last leaves z at 0.
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Scale(t, engine::Vec3{1, 1, 1}, 0.1f).SetEase(engine::Ease::OutQuad))
        .Append(engine::Tweens::Scale(t, engine::Vec3{1.03f, 1.03f, 1.02f}, 0.2f).SetEase(engine::Ease::OutQuad))
        .Append(engine::Tweens::Scale(t, engine::Vec3{1, 1, 0}, 0.15f).SetEase(engine::Ease::OutQuad))
        .SetTarget(gameObject());
}
