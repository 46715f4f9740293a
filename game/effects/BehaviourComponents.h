#pragma once
// One-purpose components of the effects, the map and the dishes: timed hiding and destruction,
// reacting to a skeleton's events, the arrow and animator triggers, the map's navigation hand
// cover and achievements button, snapping to a grid, and a sprite stretched toward a target.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/input/PointerEvents.h"

namespace engine {
class Animator;
class SkeletonCore;
class SkeletonGraphic;
class SpriteRenderer;
class TrackEntry;
struct AnimationEvent;
}  // namespace engine

// Hides its object `Time` seconds after each time it shows.
class DisableObject : public engine::Behaviour {
public:
    DisableObject() { receivesFrameCalls_ = false; }
    float Time = 1;
    void OnEnable() override;
    void DisableObj();
    bool Configure(const engine::Json& props, std::string& error) override;
};

// Hides its effect 1.1 s after each time it shows.
class StopEffect : public engine::Behaviour {
public:
    StopEffect() { receivesFrameCalls_ = false; }
    static constexpr float Delay = 1.1f;
    void OnEnable() override;
    void HideEffect();
};

// Destroys its object `time` seconds after it is created.
class TimerLife : public engine::Behaviour {
public:
    TimerLife() { receivesFrameCalls_ = false; }
    float time = 1;
    void Start() override;
    void Destroy();
    bool Configure(const engine::Json& props, std::string& error) override;
};

// Base of the components that react to the events of a skeletal animation on their object.
class AnimationTrigger : public engine::Behaviour {
public:
    AnimationTrigger() { receivesFrameCalls_ = false; }
    // A world or canvas skeleton; found on the object or below it when the template names none.
    engine::Handle<engine::Behaviour> SpineAni;

    void Awake() override { SetUp(); }
    virtual void SetUp();
    virtual void HandleEvent(engine::TrackEntry& entry, const engine::AnimationEvent& e);
    // "SpineAni": the path of the skeleton.
    bool Configure(const engine::Json& props, std::string& error) override;

protected:
    engine::SkeletonCore* Skeleton() const;
    std::string spinePath_;
};

// The tutorial arrow's trigger: it names the arrow's end event, on which no step of the game waits.
class ArrowAnimTrigger : public AnimationTrigger {
public:
    std::string Complete;
    bool Configure(const engine::Json& props, std::string& error) override;
};

// The tutorial arrow that bounces up quickly when asked.
class ArrowAnim : public engine::Behaviour {
public:
    ArrowAnim() { receivesFrameCalls_ = false; }
    static constexpr float Speed = 3.2f;
    engine::Handle<engine::SkeletonGraphic> AnimArrow;
    void Awake() override;
    void PlayAim();
    // "AnimArrow": the path of the arrow's skeleton (default: on this object).
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    std::string arrowPath_;
};

// Fires its animator's triggers for buttons and animation events.
class StartAnimator : public engine::Behaviour {
public:
    StartAnimator() { receivesFrameCalls_ = false; }
    engine::Handle<engine::Animator> m_Animator;
    void Awake() override;
    void OnPlayAnim();
    void OnPlayAnimMore();
    // "m_Animator": the path of the animator (default: on this object).
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    std::string animatorPath_;
};

// Shown with the map navigation's pointing hands: a press takes them and itself away.
class DisableHand : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    DisableHand() { receivesFrameCalls_ = false; }
    void OnPointerDown(engine::PointerEventData& e) override;
};

// The map's achievements button.
class GGAchievement : public engine::Behaviour {
public:
    GGAchievement() { receivesFrameCalls_ = false; }
    void Awake() override;
    void onClickGGPlayAchievement();
};

// Puts its object back on a grid every frame; a step of 0 leaves that axis free.
class AutoSnap : public engine::Behaviour {
public:
    float snapValueX = 0, snapValueY = 0, snapValueZ = 0;
    void Update() override;
    bool Configure(const engine::Json& props, std::string& error) override;
};

// Points its sprite's x axis at a target and stretches it to reach exactly there.
class RotateToTarget : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> m_Target;
    engine::Handle<engine::SpriteRenderer> m_SpriteRender;
    float m_OriginScale = 1;

    void Awake() override;
    void FixedUpdate() override;
    // "m_Target": the path of the target.
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    std::string targetPath_;
    float loggedWidth_ = -1, loggedHeight_ = -1;
};
