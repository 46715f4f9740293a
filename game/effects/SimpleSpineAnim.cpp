/*
 * Alternates a figure between its looping "idle" and "action" animations by a chain of delayed
 * calls. Start measures both clips and begins with idle; each play method starts its clip and,
 * with autoNext, books the switch to the other one after clip length times loop count. The pending
 * switch is held in cor_auto_next, which is what stops the chain when the figure is destroyed.
 */
#include "effects/SimpleSpineAnim.h"

#include <nlohmann/json.hpp>

#include "engine/anim/ClipAnimation.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"

REGISTER_COMPONENT(SimpleSpineAnim);
REGISTER_COMPONENT(PlayAninmaton);

bool SimpleSpineAnim::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"skeleton", "idle_cycle", "action_cycle"}, error) &&
           engine::ReadProp(props, "skeleton", skeletonPath_, error) &&
           engine::ReadProp(props, "idle_cycle", idle_cycle, error) &&
           engine::ReadProp(props, "action_cycle", action_cycle, error);
}

void SimpleSpineAnim::Awake() {
    // A template that names no figure means the one on the cycler's own object.
    if (!skeletonPath_.empty())
        skeleton = engine::Handle<engine::SkeletonGraphic>(Require<engine::SkeletonGraphic>(skeletonPath_));
    else if (!skeleton)
        skeleton = engine::Handle<engine::SkeletonGraphic>(GetComponent<engine::SkeletonGraphic>());
}

void SimpleSpineAnim::Start() {
    // The lengths have to be known before the first play, or its wait would come out as 0. An idle
    // clip of 2 s with the default 3 cycles waits 6 s.
    GetAnimTime();
    PlayIdle(true);
}

void SimpleSpineAnim::GetAnimTime() {
    if (!skeleton) return;
    idle_duration = skeleton->AnimationDuration("idle");
    action_duration = skeleton->AnimationDuration("action");
}

void SimpleSpineAnim::Play(const char* name) {
    if (skeleton) skeleton->animationState().SetAnimation(0, name, true);
}

void SimpleSpineAnim::PlayIdle(bool autoNext) {
    Play("idle");
    if (autoNext) SwitchAfter(idle_duration * idle_cycle, true);
}

void SimpleSpineAnim::PlayAction(bool autoNext) {
    Play("action");
    if (autoNext) SwitchAfter(action_duration * action_cycle, false);
}

void SimpleSpineAnim::SwitchAfter(float seconds, bool toAction) {
    // Only one switch may be pending; two would run two chains on the same figure.
    cor_auto_next.Kill();
    auto self = engine::Handle<SimpleSpineAnim>(this);
    // A zero wait still lets a frame pass, so two empty counts cannot spin within one frame.
    cor_auto_next = engine::Tweens::DelayedCall(seconds, [self, toAction] {
                        if (!self) return;
                        // Lets go of the call now running, so the Kill in the next SwitchAfter
                        // does not hit it.
                        self->cor_auto_next = engine::Tween();
                        if (toAction) self->PlayAction(true);
                        else self->PlayIdle(true);
                    }).SetTarget(gameObject());
}

void PlayAninmaton::Start() {
    anim = engine::Handle<engine::Animation>(GetComponent<engine::Animation>());
    if (anim) anim->Play();
}
