/*
 * Keeps icons moving by letting the last tween of a cycle start the next one from its completion
 * callback, directly or through a waiting routine. EffectClock and EffectGift share one wobble
 * chain and differ in the timings and the `next` they pass to it. The callbacks hold handles and
 * test them, so a chain whose component is gone simply stops.
 */
#include "effects/AttentionLoops.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(EffectClock);
REGISTER_COMPONENT(EffectGift);
REGISTER_COMPONENT(AnimBoostGP);
REGISTER_COMPONENT(AnimbubbleFree);

namespace {

engine::Tween TurnTo(engine::Transform* t, float degrees, float duration) {
    return engine::Tweens::LocalRotate(t, {0, 0, degrees}, duration).SetTarget(t);
}

}  // namespace

// Traced with Cycle's values: growth runs from 0 to 0.7 s, the turn to 10 degrees from 0.3 to
// 0.45, to -10 until 0.6, back to 10 until 0.7, then both settling tweens until 1.0 s, when `next`
// runs.
void EffectClock::Wobble(float grow, float growTime, float wobbleAt, float swing, float lastSwing, float settle,
                         std::function<void()> next) {
    engine::Transform* t = transform();
    auto self = engine::Handle<EffectClock>(this);
    tween1 = engine::Tweens::Scale(t, grow, growTime).SetTarget(t);
    tween2 = TurnTo(t, 10, swing).SetDelay(wobbleAt).OnComplete([self, t, swing, lastSwing, settle, next] {
        if (!self) return;
        self->tween3 = TurnTo(t, -10, swing).OnComplete([self, t, lastSwing, settle, next] {
            if (!self) return;
            self->tween4 = TurnTo(t, 10, lastSwing).OnComplete([self, t, settle, next] {
                if (!self) return;
                // The turn back and the shrink last equally long, so the shrink alone can carry
                // `next`.
                self->tween5 = TurnTo(t, 0, settle);
                self->tween6 = engine::Tweens::Scale(t, 1.f, settle).SetTarget(t).OnComplete([self, next] {
                    if (self) next();
                });
            });
        });
    });
}

void EffectClock::Cycle() {
    auto self = engine::Handle<EffectClock>(this);
    Wobble(1.15f, 0.7f, 0.3f, 0.15f, 0.1f, 0.3f, [self] {
        if (self) self->Cycle();
    });
}

// Each step is started by the one before it, so all six slots are killed whichever step is
// running. Stopping the routines also ends a wait begun by EffectGift::Run. The pose is reset
// last, once nothing drives it.
void EffectClock::EndChain() {
    for (engine::Tween* t : {&tween1, &tween2, &tween3, &tween4, &tween5, &tween6}) t->Kill();
    StopAllRoutines();
    transform()->SetLocalScale({1, 1, 1});
    transform()->SetLocalEulerAngles({0, 0, 0});
}

// One round lasts 1.95 s: the 0.5 s wait, 0.5 s of growth, three swings of 0.15 s and 0.5 s of
// settling. Each round ends by starting a new routine, so this one never loops itself.
engine::Routine EffectGift::Run() {
    co_await engine::Wait(0.5f);
    auto self = engine::Handle<EffectGift>(this);
    // The wobble follows the growth, so it begins when the growth ends.
    Wobble(1.3f, 0.5f, 0.5f, 0.15f, 0.15f, 0.5f, [self] {
        if (self) self->StartRoutine(self->Run());
    });
}

// Grow and Shrink start each other on completion, one second each, which makes a two-second pulse.
void AnimBoostGP::Grow() {
    auto self = engine::Handle<AnimBoostGP>(this);
    engine::Tweens::Scale(transform(), engine::Vec3{1.2f, 1.2f, 0}, 1)
        .SetEase(engine::Ease::Linear)
        .SetTarget(transform())
        .OnComplete([self] {
            if (self) self->Shrink();
        });
}

void AnimBoostGP::Shrink() {
    auto self = engine::Handle<AnimBoostGP>(this);
    engine::Tweens::Scale(transform(), engine::Vec3{1, 1, 0}, 1)
        .SetEase(engine::Ease::Linear)
        .SetTarget(transform())
        .OnComplete([self] {
            if (self) self->Grow();
        });
}

bool AnimbubbleFree::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"lstPointEffect", "lstScaleEffect", "imgcoin"}, error) ||
        !engine::ReadProp(props, "imgcoin", coinPath_, error))
        return false;
    for (auto [key, list] : {std::pair{"lstPointEffect", &lstPointEffect}, std::pair{"lstScaleEffect", &lstScaleEffect}}) {
        // A missing list is accepted and stays empty; Hop then never steps.
        if (!props.contains(key)) continue;
        if (!props[key].is_array()) {
            error = std::string(key) + " must be a list of [x, y]";
            return false;
        }
        for (const engine::Json& v : props[key]) {
            engine::Vec2 p;
            if (!engine::ReadVec2(v, p)) {
                error = std::string(key) + " holds a bad entry";
                return false;
            }
            list->push_back(p);
        }
    }
    return true;
}

void AnimbubbleFree::Awake() {
    if (!coinPath_.empty()) imgcoin = engine::Handle<engine::Image>(Require<engine::Image>(coinPath_));
}

void AnimbubbleFree::OnEnable() {
    if (imgcoin) GameSetting::ChangeUICoin(imgcoin.get());
    StartRoutine(Hop());
}

// The wait comes before the first hop too, so a full round takes 5 s plus six steps of 0.1 s.
engine::Routine AnimbubbleFree::Hop() {
    co_await engine::Wait(5);
    // A bubble without its six points and scales stays still rather than reading past its lists.
    if (lstPointEffect.size() >= Steps && lstScaleEffect.size() >= Steps) Step(0);
}

// `k` must lie within both lists; Hop checks their sizes before step 0. The move and the scale
// last equally long, and the scale's completion leads to step k + 1 or, after step 5, to a new
// Hop.
void AnimbubbleFree::Step(int k) {
    engine::Transform* t = transform();
    const engine::Vec2 p = lstPointEffect[k], s = lstScaleEffect[k];
    engine::Tweens::LocalMove(t, {p.x, p.y, 0}, 0.1f).SetEase(engine::Ease::Linear).SetTarget(t);
    auto self = engine::Handle<AnimbubbleFree>(this);
    engine::Tweens::Scale(t, engine::Vec3{s.x, s.y, 0}, 0.1f)
        .SetEase(engine::Ease::Linear)
        .SetTarget(t)
        .OnComplete([self, k] {
            if (!self) return;
            if (k + 1 < Steps) self->Step(k + 1);
            else self->StartRoutine(self->Hop());
        });
}
