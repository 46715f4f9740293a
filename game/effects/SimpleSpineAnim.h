#pragma once
// Keeps a decorative interface figure alive: a few loops of "idle", then of "action", and again,
// for as long as the figure exists.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace engine {
class SkeletonGraphic;
class Animation;
}  // namespace engine

class SimpleSpineAnim : public engine::Behaviour {
public:
    SimpleSpineAnim() { receivesFrameCalls_ = false; }

    engine::Handle<engine::SkeletonGraphic> skeleton;
    int idle_cycle = 3;
    int action_cycle = 1;
    float action_duration = 0;
    float idle_duration = 0;
    engine::Tween cor_auto_next;

    void PlayIdle(bool autoNext);
    void PlayAction(bool autoNext);
    void GetAnimTime();

    void Awake() override;
    void Start() override;
    void OnDestroy() override { cor_auto_next.Kill(); }
    // "skeleton": the figure's path; "idle_cycle", "action_cycle".
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    void Play(const char* name);
    void SwitchAfter(float seconds, bool toAction);
    std::string skeletonPath_;
};

// Plays the default clip of the object's clip animation when the object first starts.
class PlayAninmaton : public engine::Behaviour {
public:
    PlayAninmaton() { receivesFrameCalls_ = false; }
    engine::Handle<engine::Animation> anim;
    void Start() override;
};
