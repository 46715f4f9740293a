/*
 * Turns pointer events and the Start and OnEnable calls into scale tweens. The click components
 * hook OnPlayEffect to an EventTrigger through Listen, while UIButtonHandle gets presses through
 * the pointer interfaces; both describe their press movement as a list that Steps plays in order.
 * The pulses and pop-ins build their tweens directly. Tweens are tagged with the object's
 * transform, and some components also keep one in `tween` to stop it later.
 */
#include "effects/PressFeedback.h"

#include <vector>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

REGISTER_COMPONENT(UIButtonClickHandle);
REGISTER_COMPONENT(UIButtonHandle);
REGISTER_COMPONENT(UIClickHandle);
REGISTER_COMPONENT(UIClickHandle1);
REGISTER_COMPONENT(UIEffectButton);
REGISTER_COMPONENT(UIBubbleHandle);
REGISTER_COMPONENT(UIBubbleAnimation);
REGISTER_COMPONENT(TodayAnimation);

namespace {

using engine::Vec3;

struct Step {
    Vec3 scale;
    float seconds;
};

// Scale steps one after the other on real time; returns the first, as the components keep it.
engine::Tween Steps(engine::Transform* t, const std::vector<Step>& steps) {
    engine::Sequence sequence = engine::Tweens::NewSequence();
    engine::Tween first;
    for (const Step& step : steps) {
        engine::Tween tween = engine::Tweens::Scale(t, step.scale, step.seconds);
        // A default tween has no core, so this holds only for the first step; an empty list would
        // return an empty tween.
        if (!first.core()) first = tween;
        sequence.Append(tween);
    }
    sequence.SetUpdate(true).SetTarget(t);
    return first;
}

// After `before`, back to full size in 0.15 s and a small wobble of `wobble` seconds a step.
std::vector<Step> SpringBack(std::vector<Step> before, float wobble) {
    // `before` is a copy, so the caller's list is untouched. With one 0.15 s squash and a wobble
    // of 0.03 the whole run lasts 0.15 + 0.15 + 5 x 0.03 = 0.45 s.
    before.push_back({{1.f, 1.f, 0.f}, 0.15f});
    for (float size : {1.01f, 0.98f, 1.01f, 0.98f, 1.f}) before.push_back({{size, size, 1.f}, wobble});
    return before;
}

// The trigger entry of a component that reacts to one pointer event kind.
engine::Handle<engine::EventTrigger> AddEventTriggerListener(engine::GameObject* object, engine::EventTriggerType kind,
                                                             engine::EventTrigger::Callback callback) {
    // An existing trigger is reused, so several components on one object can share it.
    engine::EventTrigger* trigger = object->GetComponent<engine::EventTrigger>();
    if (!trigger) trigger = object->AddComponent<engine::EventTrigger>();
    trigger->Add(kind, std::move(callback));
    return engine::Handle<engine::EventTrigger>(trigger);
}

// T needs an OnPlayEffect that takes the pointer data. The callback holds a handle, not the bare
// pointer, because the trigger belongs to the object and may still fire after the component is
// gone.
template <class T>
engine::Handle<engine::EventTrigger> Listen(T* self, engine::EventTriggerType kind) {
    engine::Handle<T> held(self);
    return AddEventTriggerListener(self->gameObject(), kind, [held](engine::PointerEventData& data) {
        if (held) held->OnPlayEffect(data);
    });
}

}  // namespace

void UIButtonClickHandle::Start() { eventTrigger = Listen(this, engine::EventTriggerType::PointerDown); }

void UIButtonClickHandle::OnPlayEffect(engine::PointerEventData&) {
    tween = Steps(transform(), SpringBack({{{0.7f, 0.7f, 0.f}, 0.15f}}, 0.03f));
}

// One step and no spring: the button stays at 0.7 until OnPointerUp brings it back.
void UIButtonHandle::OnPointerDown(engine::PointerEventData&) { Steps(transform(), {{{0.7f, 0.7f, 0.f}, 0.2f}}); }

void UIButtonHandle::OnPointerUp(engine::PointerEventData&) { Steps(transform(), SpringBack({}, 0.04f)); }

void UIButtonHandle::ScaleButton(engine::PointerEventData&) { Steps(transform(), {{{0.92f, 0.92f, 0.92f}, 0.3f}}); }

void UIButtonHandle::ScaleOriginButton(engine::PointerEventData&) {
    engine::Tweens::Scale(transform(), Vec3{1, 1, 1}, 0.3f)
        .SetEase(engine::Ease::OutBack)
        .SetUpdate(true)
        .SetTarget(transform());
}

void UIClickHandle::OnEnable() {
    scaleX = transform()->localScale().x;
    scaleY = transform()->localScale().y;
}

void UIClickHandle::Start() { eventTrigger = Listen(this, engine::EventTriggerType::PointerClick); }

void UIClickHandle::OnPlayEffect(engine::PointerEventData&) {
    // A resting size of 0 would flatten the steps, so it is read again at the click.
    if (scaleX == 0.f) scaleX = transform()->localScale().x;
    if (scaleY == 0.f) scaleY = transform()->localScale().y;
    const float x = scaleX, y = scaleY;
    // Resting at 2 by 1, the object goes to 2.16 by 0.94, 2 by 1.1, 2.16 by 0.94 and back to 2 by
    // 1 in 0.4 s.
    tween = Steps(transform(), {{{1.08f * x, 0.94f * y, 1.f}, 0.1f},
                                {{x, 1.1f * y, 0.f}, 0.1f},
                                {{1.08f * x, 0.94f * y, 1.f}, 0.1f},
                                {{x, y, 1.f}, 0.1f}});
}

void UIClickHandle1::Start() { eventTrigger = Listen(this, engine::EventTriggerType::PointerDown); }

void UIClickHandle1::OnPlayEffect(engine::PointerEventData&) {
    tween = Steps(transform(), {{{1.08f, 0.94f, 1.f}, 0.1f},
                                {{1.f, 1.1f, 0.f}, 0.1f},
                                {{1.08f, 0.94f, 1.f}, 0.1f},
                                {{1.f, 1.f, 1.f}, 0.1f}});
}

void UIEffectButton::Start() {
    engine::Transform* t = transform();
    engine::Handle<engine::Transform> held(t);
    // One second out and one back make a 2 s pulse; -1 loops it without end.
    tween = engine::Tweens::Scale(t, Vec3{1.1f, 1.1f, 1.1f}, 1.f)
                .SetEase(engine::Ease::InOutQuad)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetTarget(t);
    tween.OnComplete([held] {
        if (held) engine::Tweens::Scale(held.get(), Vec3{1, 1, 1}, 1.f).SetTarget(held.get());
    });
}

void UIEffectButton::OnDestroyEffect() { tween.Kill(true); }

bool UIBubbleHandle::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"timeTween"}, error)) return false;
    return engine::ReadProp(props, "timeTween", timeTween, error);
}

void UIBubbleHandle::Start() {
    // The scale tween starts from the current size, so that is set to zero first.
    transform()->SetLocalScale({0, 0, 0});
    engine::Tweens::Scale(transform(), Vec3{1, 1, 1}, timeTween)
        .SetEase(engine::Ease::OutBack)
        .SetUpdate(true)
        .SetTarget(transform());
}

void UIBubbleAnimation::OnEnable() {
    engine::Transform* t = transform();
    auto bounce = [t](float to) {
        return engine::Tweens::Scale(t, Vec3{to, to, 0.f}, 0.2f).SetEase(engine::Ease::OutBack);
    };
    engine::Tween fade;
    if (auto* group = GetComponent<engine::CanvasGroup>()) fade = engine::Tweens::Fade(group, 0.f, 1.f);
    else if (auto* graphic = GetComponent<engine::Graphic>()) fade = engine::Tweens::Fade(graphic, 0.f, 1.f);
    engine::Sequence sequence = engine::Tweens::NewSequence();
    sequence.Append(bounce(1.1f)).Append(bounce(0.9f)).Append(bounce(1.f));
    // Join starts the fade with the last bounce, at 0.4 s; it runs 1 s, past the bounces' end at
    // 0.6 s. With neither a CanvasGroup nor a Graphic there is only the bounce.
    if (fade.core()) sequence.Join(fade);
    sequence.SetTarget(t);
}

void TodayAnimation::OnEnable() {
    // Started anew at each showing, since OnDisable kills it.
    tween = engine::Tweens::Scale(transform(), Vec3{1.05f, 1.05f, 1.f}, 1.f)
                .SetEase(engine::Ease::OutQuad)
                .SetUpdate(true)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetTarget(transform());
}

void TodayAnimation::callAnimations() {
    tween = engine::Tweens::Scale(transform(), Vec3{1.f, 1.4f, 1.4f}, 1.f)
                .SetEase(engine::Ease::OutQuad)
                .SetUpdate(true)
                .SetTarget(transform());
}
