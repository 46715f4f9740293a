/*
 * Shows and hides a popup, where hiding also destroys it and announces that once on the event bus.
 */
#include "core/ui/PopupBase.h"

#include "core/events/EventDispatcher.h"
#include "engine/tween/Tween.h"

// A pure virtual destructor still needs a body, as derived destructors call it.
PopupBase::~PopupBase() = default;

void PopupBase::Show() {
    engine::GameObject* go = gameObject();
    if (go && !go->IsDestroyed() && !go->activeInHierarchy()) go->SetActive(true);
}

void PopupBase::Hide() {
    engine::GameObject* go = gameObject();
    if (!go || go->IsDestroyed() || !go->activeInHierarchy()) return;
    // Must come before DestroyPopup, which ignores a popup that is still active.
    go->SetActive(false);
    DestroyPopup();
}

void PopupBase::AnimShowPopup(engine::GameObject* obj) {
    if (!obj || obj->IsDestroyed()) return;
    engine::Transform* t = obj->transform();
    // The steps are relative to the current scale: from 2 it goes 1.7, 2.02, 1.99 and back to 2,
    // in 0.35 seconds.
    const engine::Vec3 s = t->localScale();
    auto scaled = [s](float f) { return engine::Vec3{s.x * f, s.y * f, s.z * f}; };
    t->SetLocalScale(scaled(0.85f));
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Scale(t, scaled(1.01f), 0.15f).SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::Scale(t, scaled(0.995f), 0.1f).SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::Scale(t, s, 0.1f).SetEase(engine::Ease::Linear))
        .SetTarget(obj)
        .SetUpdate(true);
}

void PopupBase::DestroyPopup() {
    engine::GameObject* go = gameObject();
    // Once removal is under way the popup is gone for everyone; it is announced only once.
    if (!go || go->IsDestroyed() || go->activeInHierarchy() || destroyRequested_) return;
    // Set before the dispatch, so a listener that calls back in cannot announce it again.
    destroyRequested_ = true;
    engine::Destroy(go);
    EventDispatcher::Instance().Dispatch<EventName::DestroyPopup>();
}
