/*
 * Flies an icon with tweens that ignore time scale, then hides it and restores the place saved
 * when it was enabled. Position and scale run as separate tweens, and each calls PutBack when it
 * ends, so whichever finishes first hides the icon. The later one still matters, because it resets
 * the value its own tween kept changing after that.
 */
#include "effects/CoinGemEffect.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "core/util/Required.h"
#include "effects/MapScreens.h"

REGISTER_COMPONENT(CoinGemEffect);

namespace {

engine::Tween RealTime(engine::Tween tween, engine::Object* target) {
    tween.SetUpdate(true).SetTarget(target);
    return tween;
}

}  // namespace

bool CoinGemEffect::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"Icon"}, error)) return false;
    return engine::ReadProp(props, "Icon", iconPath_, error);
}

void CoinGemEffect::Awake() {
    // An Icon that is already set wins; otherwise an empty path means the Image on this same
    // object.
    if (!Icon) Icon = engine::Handle<engine::Image>(iconPath_.empty() ? GetComponent<engine::Image>()
                                                                      : Require<engine::Image>(iconPath_));
}

void CoinGemEffect::OnEnable() {
    // Saved on each enable, so the icon must be in its resting place and at its normal size before
    // it is switched on.
    _localPosition = transform()->localPosition();
    _localScale = transform()->localScale();
}

void CoinGemEffect::PutBack(bool fully) {
    gameObject()->SetActive(false);
    transform()->SetLocalPosition(_localPosition);
    if (fully) transform()->SetLocalScale(_localScale);
}

void CoinGemEffect::SetZoome(float time) {
    engine::Handle<CoinGemEffect> self(this);
    // Tagged with the game object while the moves are tagged with the transform, so killing tweens
    // by transform leaves the shrink running.
    RealTime(engine::Tweens::Scale(transform(), engine::Vec3{0.6f, 0.6f, 0.f}, time), gameObject()).OnComplete([self] {
        if (self) self->PutBack(true);
    });
}

void CoinGemEffect::Move(engine::Transform* _target) {
    if (!_target) return;
    engine::Handle<CoinGemEffect> self(this);
    RealTime(engine::Tweens::Move(transform(), _target->position(), 0.5f), transform()).OnComplete([self] {
        // Runs even if the icon is gone by then, since it comes before the handle check.
        Required<MapScreens>::Get().HideUnlockNewWorld();
        if (self) self->PutBack(false);
    });
}

void CoinGemEffect::JumpEffect(engine::Transform* point_1, engine::Transform* point_2) {
    if (!point_1) return;
    engine::Handle<CoinGemEffect> self(this);
    if (!point_2) {
        RealTime(engine::Tweens::Jump(transform(), point_1->position(), 2.5f * 100.f, 1, 1.f), transform())
            .OnComplete([self] {
                if (self) self->PutBack(false);
            });
        // The shrink ends at 0.85 seconds and hides the icon, but the jump lasts 1 second and
        // keeps moving it. The jump's own PutBack then returns the position.
        SetZoome(0.85f);
        return;
    }
    engine::Handle<engine::Transform> second(point_2);
    RealTime(engine::Tweens::Move(transform(), point_1->position(), 1.f), transform()).OnComplete([self, second] {
        if (!self || !second) return;
        // The last part of the jump carries the hidden icon on and leaves it at `point_2`.
        RealTime(engine::Tweens::Jump(self->transform(), second->position(), 0.5f * 100.f, 1, 1.f),
                 self->transform());
        self->SetZoome(0.85f);
    });
}

void CoinGemEffect::MoveWithSpeed(float speed, engine::Transform* _target) {
    if (!_target) return;
    engine::Handle<CoinGemEffect> self(this);
    // `speed` is the duration in seconds, so a larger value flies slower. With 0.5 the move ends
    // first and hides the icon, and the scale comes back at 0.85 when the shrink ends.
    RealTime(engine::Tweens::Move(transform(), _target->position(), speed), transform()).OnComplete([self] {
        if (self) self->PutBack(false);
    });
    SetZoome(0.85f);
}

void CoinGemEffect::FadEffect(float y) {
    RealTime(engine::Tweens::LocalMoveY(transform(), y, 0.5f), transform());
    if (!Icon) return;
    engine::Handle<CoinGemEffect> self(this);
    RealTime(engine::Tweens::Fade(Icon.get(), 0.f, 0.75f), Icon.get()).OnComplete([self] {
        if (!self) return;
        self->PutBack(false);
        // Made opaque again only after hiding, so the next show does not start invisible.
        if (self->Icon) self->Icon->SetColorAlpha(1.f);
    });
}
