#include "effects/ItemClickEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

REGISTER_COMPONENT(ItemClickEffect);

void ItemClickEffect::OnEnable() { _localScale = transform()->localScale(); }

void ItemClickEffect::OnDisable() {
    transform()->SetLocalScale(_localScale);
    for (engine::Tween* tween : {&tween1, &tween2, &tween3}) tween->Kill();
}

void ItemClickEffect::OnClick() { Bounce(tween1, 1.f, 0.6f, nullptr); }

void ItemClickEffect::OnClickScale(std::function<void()> callback) { Bounce(tween2, 2.f, 0.6f, std::move(callback)); }

void ItemClickEffect::OnClickScaleStorage(std::function<void()> callback) {
    Bounce(tween2, 2.f, 0.5f, std::move(callback));
}

void ItemClickEffect::Bounce(engine::Tween& slot, float tenths, float duration, std::function<void()> callback) {
    if (!gameObject()->activeSelf()) return;
    ++presses_;
    engine::Transform* t = transform();
    // A tap during a bounce starts again from rest, so the object never drifts.
    engine::Tweens::Kill(t);
    engine::Tweens::Kill(gameObject());
    t->SetLocalScale(_localScale);
    const float grow = _localScale.x * tenths / 10.f;
    // The punch springs toward (x + grow, y + grow, 1) and settles back on the resting scale.
    const engine::Vec3 punch{grow, grow, 1.f - _localScale.z};
    engine::Handle<ItemClickEffect> self(this);
    slot = engine::Tweens::PunchScale(t, punch, duration);
    slot.SetTarget(t).OnComplete([self, callback = std::move(callback)] {
        if (!self) return;
        self->transform()->SetLocalScale(self->_localScale);
        if (callback) callback();
    });
}
