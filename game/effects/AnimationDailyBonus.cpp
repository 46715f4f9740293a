/*
 * Runs an endless slide-in, hold and slide-out loop out of tween callbacks and one delayed call.
 * RunDotween moves the object to its local origin, holds it and hands over to hideBubble, which
 * moves it back to Away and schedules RunDotween again. Enabling the object starts the loop.
 */
#include "effects/AnimationDailyBonus.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

REGISTER_COMPONENT(AnimationDailyBonus);

namespace {
constexpr engine::Vec3 Away{100, 0, 0};
}

void AnimationDailyBonus::RunDotween() {
    engine::Transform* t = transform();
    // An object hidden in the hierarchy is parked at Away and nothing further is scheduled, so the
    // loop ends here until the next OnEnable.
    if (!gameObject()->activeInHierarchy()) {
        t->SetLocalPosition(Away);
        t->SetLocalScale({1, 1, 0});
        return;
    }
    auto self = engine::Handle<AnimationDailyBonus>(this);
    engine::Tweens::LocalMove(t, engine::Vec3::Zero(), 0.3f).SetUpdate(true).SetTarget(gameObject());
    engine::Tweens::Scale(t, engine::Vec3{1, 1, 1}, 0.3f).SetUpdate(true).SetTarget(gameObject()).OnComplete([self] {
        if (!self) return;
        engine::Transform* held = self->transform();
        auto hold = engine::Tweens::NewSequence();
        // Four 0.3 s tweens to one scale make a 1.2 s hold.
        for (int i = 0; i < 4; ++i) hold.Append(engine::Tweens::Scale(held, engine::Vec3{1, 1, 0}, 0.3f));
        hold.OnComplete([self] {
            if (self) self->hideBubble();
        });
        hold.SetTarget(self->gameObject());
    });
}

void AnimationDailyBonus::hideBubble() {
    engine::Transform* t = transform();
    auto self = engine::Handle<AnimationDailyBonus>(this);
    engine::Tweens::LocalMove(t, Away, 0.3f).SetUpdate(true).SetTarget(gameObject());
    engine::Tweens::Scale(t, engine::Vec3{1, 1, 1}, 0.3f).SetUpdate(true).SetTarget(gameObject()).OnComplete([self] {
        if (self) self->Invoke("RunDotween", [p = self.get()] { p->RunDotween(); }, 3.f);
    });
}
