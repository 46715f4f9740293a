/*
 * Plays one reward flight each time the object is enabled: OnEnable runs a swell of 1.1 seconds,
 * its callback calls Travel, and the path's end calls OnComplete, which hides the object again.
 * `tween_` holds the stage now running, so OnDisable has one tween to kill.
 */
#include "effects/LikeEffect.h"

#include <vector>

#include "core/ui/AudioManage.h"
#include "effects/EffectPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

REGISTER_COMPONENT(LikeEffect);

void LikeEffect::OnEnable() {
    // Read before anything moves, so OnComplete can put the object back for the next showing.
    _localPos = transform()->localPosition();
    engine::Transform* t = transform();
    engine::Handle<LikeEffect> self(this);
    tween_ = engine::Tweens::NewSequence()
                 .Append(engine::Tweens::Scale(t, 3.f, 0.2f))
                 .AppendInterval(0.3f)
                 .Append(engine::Tweens::Scale(t, 2.f, 0.2f))
                 .Append(engine::Tweens::Scale(t, 3.f, 0.2f))
                 .Append(engine::Tweens::Scale(t, 1.5f, 0.2f))
                 .AppendCallback([self] {
                     if (self) self->Travel();
                 });
    tween_.SetTarget(gameObject());
}

void LikeEffect::Travel() {
    const std::vector<engine::Vec3> points = EffectPaths::Points(path, "Like flight");
    // Without a path the counter still gets its bump, just without the 0.45 second flight.
    if (points.empty()) {
        OnComplete();
        return;
    }
    engine::Handle<LikeEffect> self(this);
    tween_ = engine::Tweens::Path(transform(), points, 0.45f).SetEase(engine::Ease::Linear).SetTarget(gameObject());
    tween_.OnComplete([self] {
        if (self) self->OnComplete();
    });
}

void LikeEffect::OnComplete() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayRunCoin();
    EffectPaths::BumpTopBarCoins();
    gameObject()->SetActive(false);
    transform()->SetLocalPosition(_localPos);
}

void LikeEffect::OnDisable() {
    tween_.Kill();
    transform()->SetLocalScale({1, 1, 1});
}
