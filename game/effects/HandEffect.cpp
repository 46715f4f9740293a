/*
 * Plays short scale animations on its own object, one at a time: a play raises the counter, kills
 * the tween before it and keeps the new one in tween_. Scales and heights are absolute targets, so
 * quick repeated taps do not add up.
 */
#include "effects/HandEffect.h"

#include "core/state/GameSetting.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

REGISTER_COMPONENT(HandEffect);

// Taken on enabling and not per play, since a hop cut short would pass on its raised height as the
// resting one: stopped at +20, the next would climb to +40.
void HandEffect::OnEnable() { localY = transform()->localPosition().y; }

void HandEffect::OnPlayEffectBubble() { Pop(1.42f, 0.05f, 1.3f, 0.35f); }

void HandEffect::OnPlayEffectFood() { Pop(1.1f, 0.05f, 1.f, 0.1f); }

void HandEffect::OnPlayEffect() {
    if (GameSetting::IDRestaurant < 1 || GameSetting::IDRestaurant > 9) return;
    ++plays_;
    tween_.Kill();
    engine::Transform* t = transform();
    auto linear = [](engine::Tween tween) { return tween.SetEase(engine::Ease::Linear); };
    // The hop lasts 0.05 + 0.05 = 0.1 s, as long as the stretch it is joined to, so it fits inside
    // the second of the four 0.1 s scale steps.
    engine::Sequence hop = engine::Tweens::NewSequence();
    hop.Append(linear(engine::Tweens::LocalMoveY(t, localY + 20.f, 0.05f)))
        .Append(linear(engine::Tweens::LocalMoveY(t, localY, 0.05f)));
    hop.SetTarget(gameObject());
    engine::Sequence squash = engine::Tweens::NewSequence();
    squash.Append(linear(engine::Tweens::Scale(t, engine::Vec3{1.1f, 0.95f, 1.f}, 0.1f)))
        .Append(linear(engine::Tweens::Scale(t, engine::Vec3{1.f, 1.2f, 0.f}, 0.1f)))
        .Join(hop)
        .Append(linear(engine::Tweens::Scale(t, engine::Vec3{1.1f, 0.95f, 1.f}, 0.1f)))
        .Append(linear(engine::Tweens::Scale(t, 1.f, 0.1f)));
    tween_ = squash;
    tween_.SetTarget(gameObject());
}

void HandEffect::Pop(float up, float upTime, float to, float toTime) {
    ++plays_;
    tween_.Kill();
    engine::Transform* t = transform();
    auto linear = [](engine::Tween tween) { return tween.SetEase(engine::Ease::Linear); };
    tween_ = engine::Tweens::NewSequence()
                 .Append(linear(engine::Tweens::Scale(t, up, upTime)))
                 .Append(linear(engine::Tweens::Scale(t, to, toTime)));
    tween_.SetTarget(gameObject());
}
