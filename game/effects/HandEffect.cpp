#include "effects/HandEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

REGISTER_COMPONENT(HandEffect);

void HandEffect::OnPlayEffectBubble() { Pop(1.42f, 0.05f, 1.3f, 0.35f); }

void HandEffect::OnPlayEffectFood() { Pop(1.1f, 0.05f, 1.f, 0.1f); }

void HandEffect::Pop(float up, float upTime, float to, float toTime) {
    ++plays_;
    tween_.Kill();
    engine::Transform* t = transform();
    tween_ = engine::Tweens::NewSequence()
                 .Append(engine::Tweens::Scale(t, up, upTime))
                 .Append(engine::Tweens::Scale(t, to, toTime));
    tween_.SetTarget(gameObject());
}
