#include "effects/ItemClickEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/tween/Tween.h"

REGISTER_COMPONENT(ItemClickEffect);

void ItemClickEffect::OnEnable() { baseScale_ = transform()->localScale(); }

void ItemClickEffect::OnClick() { Punch(0.1f, 0.6f, nullptr); }

void ItemClickEffect::OnClickScaleStorage(std::function<void()> callback) { Punch(0.2f, 0.5f, std::move(callback)); }

void ItemClickEffect::Punch(float fraction, float duration, std::function<void()> callback) {
    if (!gameObject()->activeInHierarchy()) return;
    ++presses_;
    engine::Transform* t = transform();
    engine::Tweens::Kill(t);
    t->SetLocalScale(baseScale_);
    const float amount = baseScale_.x * fraction;
    engine::Handle<ItemClickEffect> self(this);
    engine::Tweens::PunchScale(t, engine::Vec3{amount, amount, 0}, duration).OnComplete([self, callback] {
        if (!self) return;
        self->transform()->SetLocalScale(self->baseScale_);
        if (callback) callback();
    });
}
