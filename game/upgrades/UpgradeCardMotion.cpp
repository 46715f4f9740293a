/*
 * Plays the two purchase effects of an upgrade card as fire-and-forget tweens. PopPicture only
 * rescales an existing picture, while SpawnBurst creates an object, hands it back through the
 * caller's handle and destroys it when its growth ends.
 */
#include "upgrades/UpgradeCardMotion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Prefabs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace {
constexpr const char* BurstEffect = "Prefabs/Upgrade/UpgradeBurst";
}

void UpgradeCardMotion::PopPicture(engine::Transform* t) {
    if (!t) return;
    // Read before the scale is zeroed, since the sign is lost afterwards. Only a scale of exactly
    // -1 counts as mirrored; the first step then grows to -1.2, and the last ends at -1.
    const float x = t->localScale().x == -1.f ? -1.f : 1.f;
    t->SetLocalScale({0.f, 0.f, 0.f});
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Scale(t, engine::Vec3{1.2f * x, 1.2f, 1.f}, 0.5f))
        .Append(engine::Tweens::Scale(t, engine::Vec3{0.9f * x, 0.9f, 1.f}, 0.2f))
        .Append(engine::Tweens::Scale(t, engine::Vec3{x, 1.f, 1.f}, 0.2f))
        .Append(engine::Tweens::Scale(t, engine::Vec3{x, 1.f, 1.f}, 0.2f))
        .SetTarget(t->gameObject());
}

void UpgradeCardMotion::SpawnBurst(engine::Transform* card, engine::Handle<engine::GameObject>& current) {
    engine::Transform* parent = card ? card->Find("Effect") : nullptr;
    if (!parent) return;
    if (current) engine::Destroy(current.get());
    engine::GameObject* effect = engine::Prefabs::Instantiate(BurstEffect, parent);
    // Stored even when instantiation gave null, so the caller's handle does not go on naming the
    // burst destroyed above.
    current = engine::Handle<engine::GameObject>(effect);
    if (!effect) return;
    effect->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    effect->SetActive(true);
    effect->transform()->SetLocalScale({0.3f, 0.3f, 1.f});
    engine::Handle<engine::GameObject> handle(effect);
    // Every card of a board may reveal at once: each burst stays inside its own card and fades as
    // it grows, so no price or heading is ever hidden under one.
    engine::Tweens::Scale(effect->transform(), 0.55f, 0.5f).SetTarget(effect).OnComplete([handle] {
        // A newer burst may have destroyed this one already, hence the test.
        if (handle) engine::Destroy(handle.get());
    });
    if (auto* picture = effect->GetComponent<engine::Image>()) engine::Tweens::Fade(picture, 0.f, 0.5f).SetTarget(effect);
}
