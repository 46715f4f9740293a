/*
 * Plays a 0.4 s tween on the object's scale and height, recording the resting values on enable and
 * putting the scale back on disable. Both public entry points share Bounce and differ only in the
 * rest values they pass.
 */
#include "level/play/UIEffectItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

REGISTER_COMPONENT(UIEffectItem);

void UIEffectItem::OnEnable() {
    _localScale = transform()->localScale();
    _localY = transform()->localPosition().y;
}

void UIEffectItem::OnDisable() {
    // The tween is stopped first, since it would otherwise keep writing over the restored scale.
    engine::Tweens::Kill(transform());
    transform()->SetLocalScale(_localScale);
}

void UIEffectItem::PlayEffect() { Bounce({1, 1, 1}, transform()->localPosition().y); }

void UIEffectItem::OnPlayEffectUpgrade() { Bounce(_localScale, _localY); }

void UIEffectItem::Bounce(engine::Vec3 rest, float y0) {
    engine::Transform* t = transform();
    const auto [sx, sy, sz] = rest;
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.Append(engine::Tweens::Scale(t, engine::Vec3{1.1f * sx, 0.95f * sy, 1}, 0.1f));
    // Then the hop and the stretch together.
    seq.Insert(0.1f, engine::Tweens::LocalMoveY(t, y0 + 5, 0.1f));
    seq.Insert(0.2f, engine::Tweens::LocalMoveY(t, y0, 0.1f));
    seq.Insert(0.1f, engine::Tweens::Scale(t, engine::Vec3{sx, 1.2f * sy, 0}, 0.1f));
    seq.Insert(0.2f, engine::Tweens::Scale(t, engine::Vec3{1.1f * sx, 0.95f * sy, 1}, 0.1f));
    seq.Insert(0.3f, engine::Tweens::Scale(t, rest, 0.1f));
}
