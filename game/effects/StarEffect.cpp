/*
 * Flies a star to its target by splitting the path in two: the parent carries the straight line in
 * world space, the star adds a sideways swing in the parent's local space. The parent's arrival
 * triggers scaleTopbar, which also deactivates the star. The target must be set before Start runs,
 * or no flight begins.
 */
#include "effects/StarEffect.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

REGISTER_COMPONENT(StarEffect);

bool StarEffect::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"time"}, error)) return false;
    return engine::ReadProp(props, "time", time, error);
}

void StarEffect::Start() {
    if (!target) return;
    engine::Transform* star = transform();
    engine::Transform* carrier = star->parent() ? star->parent() : star;
    const engine::Vec3 to = target->transform()->position();
    engine::Handle<StarEffect> self(this);
    engine::Tweens::Move(carrier, to, time).SetEase(engine::Ease::Linear).SetTarget(carrier->gameObject()).OnComplete([self] {
        if (self) self->scaleTopbar();
    });
    // A star without a parent is its own carrier, and the swing would fight the flight over the
    // same position.
    if (carrier == star) return;
    // The swing is given in world units of the layout; on a canvas one is a hundred canvas units.
    const float unit = star->gameObject()->rectTransform() ? 100.f : 1.f;
    const float side = to.x > star->position().x ? -2.3f : 2.f;
    const engine::Vec3 rest = star->localPosition();
    engine::Tweens::LocalMoveX(star, rest.x + side * unit, time * 0.25f).SetEase(engine::Ease::InOutQuart).SetTarget(star);
    // Ends at local x 0, not at rest.x, so the star lands in line with its parent. With time 0.5
    // it swings out for 0.125 s and back for 0.375 s.
    engine::Tweens::LocalMoveX(star, 0.f, time * 0.75f).SetEase(engine::Ease::InCubic).SetDelay(time * 0.25f).SetTarget(star);
}

void StarEffect::scaleTopbar() {
    if (engine::GameObject* bar = target.get()) {
        engine::Transform* t = bar->transform();
        engine::Tweens::Scale(t, 1.5f, 0.3f).SetTarget(t);
        engine::Tweens::Scale(t, 1.f, 0.3f).SetDelay(0.5f).SetTarget(t);
    }
    gameObject()->SetActive(false);
}
