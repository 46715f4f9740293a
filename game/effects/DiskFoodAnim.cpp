/*
 * Each enabling starts a routine that waits a random 1 to 2.8 seconds, pulses the dish and repeats
 * until the parts change or the dish is hidden.
 */
#include "effects/DiskFoodAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tween.h"

REGISTER_COMPONENT(DiskFoodAnim);

engine::Routine DiskFoodAnim::AnimDiskFood() {
    while (true) {
        if (transform()->childCount() != 3) co_return;
        co_await engine::Wait(engine::Random::Range(1.f, 2.8f));
        if (transform()->childCount() == 2) co_return;
        scaleDefaul = transform()->localScale();
        constexpr float step = 0.09f;
        // The factors apply to the scale read just before, and the final 1 restores it.
        for (float k : {1.06f, 0.99f, 1.025f, 1.f}) {
            engine::Tweens::Scale(transform(), scaleDefaul * k, step).SetTarget(gameObject());
            co_await engine::Wait(step);
        }
        if (!gameObject()->activeInHierarchy()) co_return;
    }
}
