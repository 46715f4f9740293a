#pragma once
// Touch feedback of buttons, icons and bubbles: squashes and wobbles on press or click, a pop-in
// when they appear, endless gentle pulses. Each animates only its own object's scale (one also
// its transparency); the press sequences run on real time, so they play under a paused game.
#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"
#include "engine/tween/Tween.h"

// Squashes on pointer down and springs back with a small wobble.
class UIButtonClickHandle : public engine::Behaviour {
public:
    UIButtonClickHandle() { receivesFrameCalls_ = false; }
    engine::Handle<engine::EventTrigger> eventTrigger;
    engine::Tween tween;
    void OnPlayEffect(engine::PointerEventData& data);
    void Start() override;
    void OnDestroy() override { tween.Kill(true); }
};

// Squashes while held and wobbles back when let go; the hover handlers are for template bindings.
class UIButtonHandle : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    UIButtonHandle() { receivesFrameCalls_ = false; }
    engine::Handle<engine::EventTrigger> eventTrigger;
    engine::Tween tween;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void ScaleButton(engine::PointerEventData& data);
    void ScaleOriginButton(engine::PointerEventData& data);
    void OnExitHover(engine::PointerEventData&) {}
    void OnDestroy() override { tween.Kill(true); }
};

// A jelly squash on click, relative to the resting size.
class UIClickHandle : public engine::Behaviour {
public:
    UIClickHandle() { receivesFrameCalls_ = false; }
    engine::Handle<engine::EventTrigger> eventTrigger;
    engine::Tween tween;
    float scaleX = 0.f, scaleY = 0.f;
    void OnPlayEffect(engine::PointerEventData& data);
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override { tween.Kill(true); }
};

// The same jelly squash on pointer down, around scale 1.
class UIClickHandle1 : public engine::Behaviour {
public:
    UIClickHandle1() { receivesFrameCalls_ = false; }
    engine::Handle<engine::EventTrigger> eventTrigger;
    engine::Tween tween;
    void OnPlayEffect(engine::PointerEventData& data);
    void Start() override;
    void OnDestroy() override { tween.Kill(true); }
};

// A slow endless pulse that eases back to rest when stopped.
class UIEffectButton : public engine::Behaviour {
public:
    UIEffectButton() { receivesFrameCalls_ = false; }
    engine::Tween tween;
    engine::Handle<engine::GameObject> btnPlay;
    void Start() override;
    void OnDisable() override { OnDestroyEffect(); }
    void OnDestroyEffect();
};

// Pops in from nothing when it starts.
class UIBubbleHandle : public engine::Behaviour {
public:
    UIBubbleHandle() { receivesFrameCalls_ = false; }
    float timeTween = 0.6f;
    void Start() override;
    bool Configure(const engine::Json& props, std::string& error) override;
};

// Bounces each time it is shown and fades out as it settles.
class UIBubbleAnimation : public engine::Behaviour {
public:
    UIBubbleAnimation() { receivesFrameCalls_ = false; }
    void OnEnable() override;
};

// A gentle endless breath while shown, and a one-off stretch on call.
class TodayAnimation : public engine::Behaviour {
public:
    TodayAnimation() { receivesFrameCalls_ = false; }
    engine::Tween tween;
    void OnEnable() override;
    void OnDisable() override { tween.Kill(true); }
    void callAnimations();
};
