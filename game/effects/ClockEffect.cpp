#include "effects/ClockEffect.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

REGISTER_COMPONENT(ClockEffect);

void ClockEffect::OnPlayEffect1() {
    StopEffect();
    engine::Transform* t = transform();
    t->SetLocalScale({0, 0, 0});
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Scale(t, 0.85f, 0.1f))
        .Append(engine::Tweens::Scale(t, 0.8f, 0.1f))
        .SetTarget(t);
}

void ClockEffect::OnPlayEffect2() {
    StopEffect();
    engine::Transform* t = transform();
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Scale(t, 0.1f, 0.08f))
        .Append(engine::Tweens::Scale(t, 0.85f, 0.15f))
        .Append(engine::Tweens::Scale(t, 0.8f, 0.15f))
        .SetTarget(t);
}

void ClockEffect::OnPlayEffect3() {
    StopEffect();
    engine::Transform* t = transform();
    warning_ = true;
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Scale(t, 0.85f, 0.1f))
        .Append(engine::Tweens::Scale(t, 0.75f, 0.1f))
        .SetLoops(-1)
        .SetTarget(t);
}

void ClockEffect::StopEffect() {
    warning_ = false;
    if (transform()) engine::Tweens::Kill(transform());
}
