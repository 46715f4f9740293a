/*
 * Plays a short double squash on a dish's transform and then puts back the scale, position and
 * pivot it had before.
 */
#include "level/kitchen/DishSquash.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

void DishSquash::AnimFood(engine::GameObject* imgFood, float ValueAnim) {
    if (!imgFood) return;
    engine::Transform* t = imgFood->transform();
    // Finishes tweens still running on this transform before its scale and position are read;
    // otherwise a second bounce could take a half-squashed shape as the one to restore.
    engine::Tweens::Complete(t);
    const engine::Vec3 scale = t->localScale();
    const engine::Vec3 position = t->localPosition();
    engine::RectTransform* rect = t->AsRect();
    const engine::Vec2 pivot = rect ? rect->pivot : engine::Vec2{0.5f, 0.5f};
    if (rect) {
        // Squash from the bottom centre, keeping the dish where it stands.
        const engine::Vec2 size = rect->size();
        rect->pivot = engine::Vec2{0.5f, 0.f};
        // Moving the pivot alone would shift the picture, so the position makes up for it: with
        // pivot (0.5, 0.5), size 100 x 80 and scale 1, the offset is (0, -40).
        rect->SetLocalPosition(position + engine::Vec3{(0.5f - pivot.x) * size.x * scale.x, -pivot.y * size.y * scale.y, 0});
    }
    // With ValueAnim -0.015 the factors are 1.055 and 0.81689, a milder squash than with 0.
    const engine::Vec3 squashed{scale.x * (1.07f + ValueAnim), scale.y * (0.80189f - ValueAnim), scale.z};
    const float step = 0.3f / 4.f;
    engine::Handle<engine::Transform> handle(t);
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.Append(engine::Tweens::Scale(t, squashed, step));
    seq.Append(engine::Tweens::Scale(t, scale, step));
    seq.Append(engine::Tweens::Scale(t, squashed, step));
    seq.Append(engine::Tweens::Scale(t, scale, step));
    seq.SetTarget(t);
    seq.OnComplete([handle, scale, position, pivot] {
        engine::Transform* tr = handle.get();
        if (!tr) return;
        if (engine::RectTransform* r = tr->AsRect()) r->pivot = pivot;
        tr->SetLocalScale(scale);
        tr->SetLocalPosition(position);
    });
    // A bounce cut short must also restore the dish, or it would keep the bottom pivot and a
    // partial scale.
    seq.OnKill([handle, scale, position, pivot] {
        engine::Transform* tr = handle.get();
        if (!tr) return;
        if (engine::RectTransform* r = tr->AsRect()) r->pivot = pivot;
        tr->SetLocalScale(scale);
        tr->SetLocalPosition(position);
    });
}
