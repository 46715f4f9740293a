/*
 * Animates the bubble in an endless loop that starts on enable. Tweens do the moving and scaling
 * while the routine waits out each step, both on real time so that they stay in line.
 */
#include "shop/WatchVideoBubble.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

REGISTER_COMPONENT(WatchVideoBubble);

namespace {

constexpr float Step = 0.5f;
constexpr float Rest = 3.f;

void Tuck(engine::Transform* t) {
    t->SetLocalPosition(WatchVideoBubble::RestPosition);
    t->SetLocalScale({0.f, 0.f, 1.f});
}

}  // namespace

void WatchVideoBubble::OnEnable() {
    Tuck(transform());
    StartRoutine(PopOut());
}

void WatchVideoBubble::OnDisable() {
    // Finds the tweens because each was given this object as its target; one left running would
    // undo the tuck below.
    engine::Tweens::Kill(gameObject());
    Tuck(transform());
}

engine::Routine WatchVideoBubble::PopOut() {
    engine::Transform* t = transform();
    auto move = [this, t](engine::Vec3 to) {
        engine::Tweens::LocalMove(t, to, Step).SetEase(engine::Ease::OutQuad).SetUpdate(true).SetTarget(gameObject());
    };
    auto scale = [this, t](engine::Vec3 to, engine::Ease ease) {
        engine::Tweens::Scale(t, to, Step).SetEase(ease).SetUpdate(true).SetTarget(gameObject());
    };
    const engine::Vec3 pulses[] = {{1.08f, 1.05f, 1.f}, {1.15f, 1.08f, 1.f}, {1.08f, 1.15f, 1.f}, {1.15f, 1.08f, 1.f}};
    while (true) {
        move(OutPosition);
        scale({1.1f, 1.1f, 1.f}, engine::Ease::OutQuad);
        co_await engine::WaitRealtime(Step);
        for (const engine::Vec3& pulse : pulses) {
            scale(pulse, engine::DefaultEase);
            co_await engine::WaitRealtime(Step);
        }
        move(RestPosition);
        scale({0.f, 0.f, 1.f}, engine::Ease::OutQuad);
        // Half a second to tuck in plus the rest. A full round takes 0.5 + 4 * 0.5 + 3.5 = 6
        // seconds.
        co_await engine::WaitRealtime(Step + Rest);
    }
}
