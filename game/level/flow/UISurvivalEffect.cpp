/*
 * Plays a booster icon's entrance as a chain of tweens: the group fades in while the icon pops,
 * holds for wait_hide seconds, then flies to the target as the dimming fades and the light
 * shrinks. ShowBoostEffect stores the target and callback in fields and Fly reads them after the
 * hold, so one object carries one entrance at a time. The tweens are tied to the game object,
 * which lets a single Kill stop the whole chain. The object hides itself before the callback runs.
 */
#include "level/flow/UISurvivalEffect.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/ui/AudioManage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(UISurvivalEffect);

void UISurvivalEffect::Awake() {
    icon = Require<engine::Image>("Icon");
    bg = Require<engine::Image>("Bg");
    light = Require<engine::Image>("Light");
    canvas_group = engine::Handle<engine::CanvasGroup>(gameObject()->GetComponent<engine::CanvasGroup>());
    if (!canvas_group) canvas_group = engine::Handle<engine::CanvasGroup>(gameObject()->AddComponent<engine::CanvasGroup>());
}

// Averages direction and length separately: for a = (2, 0, 0) and b = (0, 4, 0) the angle is 90
// degrees, both weights are about 0.707 and the length is 3, giving about (2.12, 2.12, 0). A
// zero-length input has no direction, so the plain midpoint is returned.
engine::Vec3 UISurvivalEffect::SlerpHalf(engine::Vec3 a, engine::Vec3 b) {
    const float la = a.Length(), lb = b.Length();
    if (la <= 0.f || lb <= 0.f) return engine::Vec3::Lerp(a, b, 0.5f);
    const engine::Vec3 ua = a / la, ub = b / lb;
    const float dot = std::clamp(ua.x * ub.x + ua.y * ub.y + ua.z * ub.z, -1.f, 1.f);
    const float angle = std::acos(dot);
    engine::Vec3 dir;
    if (angle < 1e-4f || std::sin(angle) < 1e-4f) {
        // Same or opposite directions have no single arc: go straight.
        dir = engine::Vec3::Lerp(ua, ub, 0.5f);
        // Opposite directions cancel to a length near zero and cannot be normalised, so they take
        // the plain midpoint.
        const float l = dir.Length();
        if (l <= 1e-6f) return engine::Vec3::Lerp(a, b, 0.5f);
        dir = dir / l;
    } else {
        const float w = std::sin(angle * 0.5f) / std::sin(angle);
        dir = ua * w + ub * w;
    }
    return dir * ((la + lb) * 0.5f);
}

void UISurvivalEffect::ShowBoostEffect(const std::string& sprite, engine::Vec3 target, std::function<void()> action) {
    // Without its parts the effect skips straight to the callback, so whatever waits for the
    // landing still happens.
    if (bindingFailed() || !icon || !bg || !light || !canvas_group) {
        if (action) action();
        return;
    }
    current_target = target;
    onTargetAction = std::move(action);
    engine::Tweens::Kill(gameObject());
    icon->SetSprite(sprite);
    canvas_group->SetAlpha(0.f);
    bg->SetColor(engine::Color{0, 0, 0, default_bg_fade});
    light->transform()->SetLocalScale(engine::Vec3::One());
    icon->transform()->SetLocalScale(engine::Vec3::One());
    icon->transform()->SetLocalPosition(engine::Vec3::Zero());
    gameObject()->SetActive(true);
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayUpgrade();

    // The level stands paused behind the effect, so it runs on real time.
    engine::Tweens::Fade(canvas_group.get(), 1.f, 0.3f).SetDelay(0.2f).SetUpdate(true).SetTarget(gameObject());
    engine::Handle<UISurvivalEffect> self(this);
    engine::Tweens::Scale(icon->transform(), 1.f, 0.35f)
        .SetDelay(0.3f)
        .SetEase(engine::Ease::OutBack)
        .SetUpdate(true)
        .SetTarget(gameObject())
        .OnComplete([self] {
            if (!self) return;
            engine::Tweens::DelayedCall(self->wait_hide, [self] { if (self) self->Fly(); }, true).SetTarget(self->gameObject());
        });
}

void UISurvivalEffect::Fly() {
    engine::Transform* flying = icon->transform();
    const engine::Vec3 from = flying->position();
    const std::vector<engine::Vec3> path{from, SlerpHalf(from, current_target), current_target};
    engine::Tweens::Fade(bg.get(), 0.f, 0.2f).SetUpdate(true).SetTarget(gameObject());
    engine::Tweens::Scale(light->transform(), 0.f, 0.15f).SetUpdate(true).SetTarget(gameObject());
    engine::Handle<UISurvivalEffect> self(this);
    engine::Tweens::Scale(flying, 0.5f, 0.2f).SetUpdate(true).SetTarget(gameObject()).OnComplete([self, path] {
        if (!self) return;
        engine::Transform* t = self->icon->transform();
        // The shrink waits 0.25 s and takes 0.1 s, so it ends together with the 0.35 s flight.
        engine::Tweens::Scale(t, 0.f, 0.1f).SetDelay(0.25f).SetUpdate(true).SetTarget(self->gameObject());
        engine::Tweens::Path(t, path, 0.35f, engine::PathType::Linear)
            .SetUpdate(true)
            .SetTarget(self->gameObject())
            .OnComplete([self] {
                if (!self) return;
                // The callback is moved out and the object hidden first, so a callback that starts
                // another entrance keeps its new action and stays visible.
                auto action = std::move(self->onTargetAction);
                self->onTargetAction = nullptr;
                self->gameObject()->SetActive(false);
                if (action) action();
            });
    });
}
