// The flights of the effect player: parabolas at a horizontal speed, straight moves and jumps of
// pooled effects, tinted arcs, and the coin and gem bursts.
#include <algorithm>
#include <cmath>
#include <memory>

#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "effects/EffectController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/platform/Random.h"
#include "engine/scene/Prefabs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "core/util/Required.h"
#include "effects/MapScreens.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vec2;
using engine::Vec3;

// The handle can be empty, or still point at an object already marked destroyed. Flights last many
// frames, so their callbacks test both before touching the object.
bool Alive(const Handle<GameObject>& obj) { return obj && !obj->IsDestroyed(); }

// Looping keeps the emitter running for a flight of any length, and StopEmitting ends it on
// landing where a flight uses that. An object without a particle system is left as it is.
void Loop(GameObject* obj) {
    if (auto* particles = obj->GetComponent<engine::ParticleSystem>()) {
        particles->loop = true;
        particles->Play();
    }
}

void StopEmitting(const Handle<GameObject>& obj) {
    if (!Alive(obj)) return;
    if (auto* particles = obj->GetComponent<engine::ParticleSystem>()) particles->Stop();
}

void SetAlpha(GameObject* obj, float alpha) {
    if (auto* group = obj->GetComponent<engine::CanvasGroup>()) group->SetAlpha(alpha);
}

// Lands exactly on the target instead of stepping past it: from 0 to 10 in steps of 3 gives 3, 6,
// 9, then 10.
float MoveTowards(float from, float to, float step) {
    if (std::fabs(to - from) <= step) return to;
    return from + (to > from ? step : -step);
}

AudioManage* Audio() { return AudioManage::instance.get(); }

}  // namespace

// Matches the full name, "(Clone)" included, and returns every pooled object that bears it, or an
// empty list. The result is a list of its own, so callers can go on looping over it, even across
// waits, while the pool itself is refilled.
std::vector<Handle<GameObject>> EffectController::Pooled(const std::string& name) {
    EnsurePool();
    std::vector<Handle<GameObject>> found;
    for (const auto& pooled : EffectPool)
        if (pooled && pooled->name() == name) found.push_back(pooled);
    return found;
}

float EffectController::Unit() const {
    // Spreads are given in world units of the original layout: a hundred canvas units.
    const float scale = canvas ? canvas->scaleFactor() : 1.f;
    // A missing canvas or a scale of zero or less counts as 1, so the unit stays positive. A scale
    // of 0.5 gives 50 world units.
    return 100.f * (scale > 0.f ? scale : 1.f);
}

// Steps the object along x at a fixed speed and derives y from x, so the flight time depends on
// the horizontal distance alone: 600 units at speed 300 take about 2 seconds. If the object
// disappears on the way, the routine ends without calling the action.
engine::Routine EffectController::Parabola(Handle<GameObject> obj, Vec2 start, Vec2 end, float speed, float doCong,
                                           std::function<void()> action, bool disable) {
    Vec2 last = start;
    const float span = end.x - start.x;
    while (true) {
        const float dx = last.x - end.x, dy = last.y - end.y;
        // Compares squared distances, so the limit is about 0.00001 units. When start and end
        // coincide, the action runs without waiting for a fixed step.
        if (dx * dx + dy * dy < 9.9999994e-11f) {
            if (action) action();
            if (disable && Alive(obj)) obj->SetActive(false);
            co_return;
        }
        co_await engine::NextFixedStep();
        // The object may have been removed during the wait, so it is tested again before its
        // position is read.
        if (!Alive(obj)) co_return;
        // x is read back from the object, not kept in the routine. Callers must therefore place
        // the object on the start before the flight begins.
        const float x = MoveTowards(obj->transform()->position().x, end.x, speed * engine::Time::fixedDeltaTime);
        // Start and end above each other have no horizontal course: the flight lands at once.
        const float t = span != 0.f ? std::clamp((x - start.x) / span, 0.f, 1.f) : 1.f;
        // The product is zero at both ends and the divisor makes it exactly doCong at the middle.
        // From x 0 to 4 with doCong 2, x = 1 gives 2 * 1 * -3 / -4 = 1.5 and x = 2 gives 2. A
        // negative doCong bends the path downwards.
        const float arc = span != 0.f ? doCong * (x - start.x) * (x - end.x) / (-0.25f * span * span) : 0.f;
        last = {x, start.y + (end.y - start.y) * t + arc};
        obj->transform()->SetPosition({last.x, last.y, 0.f});
    }
}

void EffectController::MoveObjectParabolBasic(GameObject* transformMover, Vec2 PosStart, Vec2 end, float speed,
                                              float direction, std::function<void()> action, bool DisableObject) {
    if (!transformMover) return;
    // Parabola continues from the object's current x, so the object has to stand on the start
    // first.
    transformMover->transform()->SetPosition({PosStart.x, PosStart.y, 0.f});
    StartRoutine(Parabola(Handle<GameObject>(transformMover), PosStart, end, speed, direction, std::move(action),
                          DisableObject));
}

// The duration here is not the flight time, which follows from Speed and the horizontal distance.
// It is handed to DestroyEffect as the time the copy stays after landing.
void EffectController::MoveEffectParabol(const std::string& name, Vec2 posBegin, Vec2 posEnd, float Speed,
                                         float direction, float duration, std::function<void()> action) {
    const Vec3 at{posBegin.x, posBegin.y, 0.f};
    for (const auto& pooled : Pooled(name)) {
        pooled->transform()->SetPosition(at);
        GameObject* copy = CopyOf(pooled.get(), true, at);
        if (!copy) continue;
        Loop(copy);
        Handle<GameObject> held(copy);
        Handle<EffectController> self(this);
        // Each copy gets its own action, so two pooled effects with the same name call it twice.
        // The callback holds handles because it runs frames later, when the copy or the controller
        // may be gone.
        StartRoutine(Parabola(held, posBegin, posEnd, Speed, direction,
                              [self, held, action, duration] {
                                  StopEmitting(held);
                                  if (action) action();
                                  if (self && Alive(held)) self->DestroyEffect(held.get(), duration);
                              },
                              false));
    }
}

void EffectController::MoveObjectTrail(const std::string& name, Vec2 posBegin, Vec2 posEnd, float Speed, float doCong,
                                       std::function<void()> action, bool DisableObject, int count) {
    // Three copies fly and land hidden, whatever the caller asks.
    (void)DisableObject;
    (void)count;
    StartRoutine(TrailRoutine(name, posBegin, posEnd, Speed, doCong, std::move(action)));
}

// The name and action are taken by value because the routine runs on after the caller's own
// arguments have gone.
engine::Routine EffectController::TrailRoutine(std::string name, Vec2 posBegin, Vec2 posEnd, float speed, float doCong,
                                               std::function<void()> action) {
    if (AudioManage* audio = Audio()) audio->PlayClickGem();
    constexpr float Opacity[] = {1.f, 0.75f, 0.5f};
    const Vec3 at{posBegin.x, posBegin.y, 0.f};
    for (float opacity : Opacity) {
        // The pool is searched anew in each round, so a refill during the 0.1 second wait is
        // picked up.
        for (const auto& pooled : Pooled(name)) {
            GameObject* copy = CopyOf(pooled.get(), true, at, false);
            if (!copy) continue;
            // The action is copied, not moved, because later rounds and further objects of the
            // same name need it as well.
            StartRoutine(Parabola(Handle<GameObject>(copy), posBegin, posEnd, speed, doCong, action, true));
            const float from = name == "CoinFly(Clone)" ? 1.f : 0.7f;
            copy->transform()->SetLocalScale({from, from, 0.f});
            engine::Tweens::Scale(copy->transform(), Vec3{0.3f, 0.3f, 0.f}, 3.5f).SetTarget(copy);
            SetAlpha(copy, opacity);
        }
        co_await engine::Wait(0.1f);
    }
    // The closing sound follows a clock and not the landings: three waits of 0.1 seconds plus 2
    // seconds put it about 2.3 seconds after the start.
    co_await engine::Wait(2.f);
    if (AudioManage* audio = Audio()) audio->PlayRunGem();
}

void EffectController::MoveObjectParabol(const std::string& name, Vec2 posBegin, Vec2 posEnd, float Speed,
                                         float doCong, std::function<void()> action, bool DisableObject,
                                         int indexnumber) {
    const Vec3 at{posBegin.x, posBegin.y, 0.f};
    for (const auto& pooled : Pooled(name)) {
        pooled->transform()->SetPosition(at);
        GameObject* flown = pooled.get();
        // An idle pooled object flies itself, and an active one lends a copy. With DisableObject
        // the flown object is switched off on landing, so a pooled one is free for the next call;
        // without it the object stays active and the next call flies a copy.
        if (pooled->activeSelf()) {
            flown = CopyOf(pooled.get(), true, at, false);
            if (!flown) continue;
        }
        flown->SetActive(true);
        StartRoutine(Parabola(Handle<GameObject>(flown), posBegin, posEnd, Speed, doCong, action, DisableObject));
        flown->transform()->SetLocalScale({0.7f, 0.7f, 0.f});
        engine::Tweens::Scale(flown->transform(), Vec3{0.3f, 0.3f, 0.f}, 1.5f).SetTarget(flown);
        // Index 1 gives full opacity, 2 gives 0.75 and 3 gives 0.5. Any other index leaves the
        // alpha untouched.
        if (indexnumber >= 1 && indexnumber <= 3) SetAlpha(flown, 1.f - 0.25f * static_cast<float>(indexnumber - 1));
    }
}

void EffectController::MoveEffectDotween(const std::string& name, Vec2 posBegin, Vec2 posEnd, float time,
                                         float delayShow, std::function<void()> action) {
    StartRoutine(DotweenRoutine(name, posBegin, posEnd, time, delayShow, std::move(action)));
}

engine::Routine EffectController::DotweenRoutine(std::string name, Vec2 posBegin, Vec2 posEnd, float time,
                                                 float delayShow, std::function<void()> action) {
    const Vec3 at{posBegin.x, posBegin.y, 0.f};
    for (const auto& pooled : Pooled(name)) {
        // The list was taken before the waits in this loop, so a later entry may have been
        // destroyed in the meantime.
        if (!Alive(pooled)) continue;
        pooled->transform()->SetPosition(at);
        GameObject* copy = CopyOf(pooled.get(), true, at);
        if (!copy) continue;
        Loop(copy);
        Handle<GameObject> held(copy);
        // The wait sits inside the loop, so several effects of one name go one after another: with
        // a delay of 1 second the second copy appears as the first one leaves.
        if (delayShow > 0.f) co_await engine::Wait(delayShow);
        if (!Alive(held)) continue;
        Handle<EffectController> self(this);
        engine::Tweens::Move(copy->transform(), {posEnd.x, posEnd.y, 0.f}, time)
            .SetEase(engine::Ease::OutQuad)
            .SetTarget(copy)
            .OnComplete([self, held, action] {
                if (action) action();
                if (self && Alive(held)) self->DestroyEffect(held.get(), 0.5f);
            });
    }
}

void EffectController::MoveEffect(const std::string& name, Vec2 posBegin, Vec2 posEnd, float duration, float timeWait,
                                  std::function<void()> action) {
    StartRoutine(TravelRoutine(name, posBegin, posEnd, duration, timeWait, 0.f, 0, std::move(action)));
}

void EffectController::MoveEffectDoJump(const std::string& name, Vec2 posBegin, Vec2 posEnd, float jumpower,
                                        int numjump, float duration, float timeWait, std::function<void()> action) {
    (void)timeWait;  // the jumps start at once
    // TravelRoutine takes a jump count of zero to mean a straight move, so the count is raised to
    // at least 1 here.
    StartRoutine(TravelRoutine(name, posBegin, posEnd, duration, 0.f, jumpower, std::max(numjump, 1), std::move(action)));
}

// Serves both straight moves and jumps. The pool is searched only after the wait, so the effects
// come from the pool as it is at that moment.
engine::Routine EffectController::TravelRoutine(std::string name, Vec2 posBegin, Vec2 posEnd, float duration,
                                                float timeWait, float jumpower, int numjump,
                                                std::function<void()> action) {
    if (timeWait > 0.f) co_await engine::Wait(timeWait);
    const Vec3 at{posBegin.x, posBegin.y, 0.f};
    const Vec3 to{posEnd.x, posEnd.y, 0.f};
    for (const auto& pooled : Pooled(name)) {
        if (!Alive(pooled)) continue;
        pooled->transform()->SetPosition(at);
        pooled->SetActive(true);
        auto* particles = pooled->GetComponent<engine::ParticleSystem>();
        GameObject* traveller = pooled.get();
        // An idle pooled effect makes the trip itself and stays in the pool. One that is already
        // playing is left to finish, and a copy travels with its removal timer started at launch
        // instead of on landing.
        if (particles && particles->isPlaying()) {
            traveller = CopyOf(pooled.get(), true, at);
            if (!traveller) continue;
            DestroyEffect(traveller, duration);
        }
        Loop(traveller);
        Handle<GameObject> held(traveller);
        engine::Tween move = numjump > 0 ? engine::Tweens::Jump(traveller->transform(), to, jumpower, numjump, duration)
                                         : engine::Tweens::Move(traveller->transform(), to, duration).SetEase(engine::Ease::OutQuad);
        move.SetTarget(traveller).OnComplete([held, action] {
            StopEmitting(held);
            if (action) action();
        });
    }
}

void EffectController::MoveEffectDuration(const std::string& name, Vec2 posBegin, Vec2 posEnd, float radius,
                                          float duration, std::function<void()> action, bool isCoin, bool isGem,
                                          bool isHeart) {
    (void)radius;
    struct Tint {
        engine::Color first, second;
    };
    const Tint coin{{1.f, 0.927f, 0.1179f, 0.4705f}, {1.f, 0.9728f, 0.f, 1.f}};
    const Tint gem{{1.f, 0.1176f, 0.8815f, 0.4705f}, {1.f, 0.f, 0.8548f, 1.f}};
    const Tint heart{{1.f, 0.3882f, 0.3176f, 0.4705f}, {1.f, 0.1321f, 0.f, 1.f}};
    // If several flags are set, coin wins over gem and gem over heart. With none set the particles
    // keep their own colours.
    const Tint* tint = isCoin ? &coin : isGem ? &gem : isHeart ? &heart : nullptr;
    const Vec3 at{posBegin.x, posBegin.y, 0.f};
    for (const auto& pooled : Pooled(name)) {
        pooled->transform()->SetPosition(at);
        GameObject* copy = CopyOf(pooled.get(), true, at);
        if (!copy) continue;
        // Only the first two children are tinted and started, the first half transparent and the
        // second opaque. The colour is set before Play so that new particles already carry it.
        if (copy->transform()->childCount() >= 2) {
            for (int i = 0; i < 2; ++i) {
                GameObject* child = copy->transform()->GetChild(i)->gameObject();
                auto* particles = child->GetComponent<engine::ParticleSystem>();
                if (tint && particles) particles->startColor = i == 0 ? tint->first : tint->second;
                child->SetActive(true);
                if (particles) particles->Play();
            }
        }
        if (auto* group = copy->GetComponent<engine::CanvasGroup>())
            engine::Tweens::Fade(group, 0.5f, duration).SetEase(engine::Ease::Linear).SetTarget(copy);
        engine::Tweens::Scale(copy->transform(), Vec3{0.5f, 0.5f, 0.f}, duration).SetEase(engine::Ease::Linear).SetTarget(copy);
        Handle<GameObject> held(copy);
        Handle<EffectController> self(this);
        // The fade, the shrinking and the arc share one duration, so they end together. Arc is
        // told not to remove the copy because the callback does that.
        Arc(copy, posBegin, posEnd, duration,
            [self, held, action] {
                if (self && Alive(held)) self->DestroyEffect(held.get(), 0.f);
                if (action) action();
            },
            false);
    }
}

void EffectController::MoveReward(GameObject* FoodTrans, Vec2 start, Vec2 end, float radius, float duration,
                                  std::function<void()> action, bool isDestroy, float timeDelayDestroy) {
    (void)radius;
    if (!FoodTrans) return;
    Handle<GameObject> held(FoodTrans);
    Handle<EffectController> self(this);
    Arc(FoodTrans, start, end, duration,
        [self, held, action, isDestroy, timeDelayDestroy] {
            // The action runs first and may itself remove the object, so the object is tested only
            // afterwards.
            if (action) action();
            if (isDestroy && self && Alive(held)) self->StartRoutine(self->RemoveAfter(held, timeDelayDestroy));
        },
        false);
}

void EffectController::MoveFoodEfect(GameObject* FoodTrans, Vec2 start, Vec2 end, float radius, float duration,
                                     std::function<void()> action, bool isDestroy) {
    (void)start;
    (void)radius;
    (void)isDestroy;
    if (!FoodTrans) return;
    // The move begins wherever the object stands now; the start passed in is not applied.
    engine::Tweens::Move(FoodTrans->transform(), {end.x, end.y, 0.f}, duration)
        .SetEase(engine::Ease::OutQuad)
        .SetTarget(FoodTrans)
        .OnComplete([action] {
            if (action) action();
        });
}

void EffectController::IncreaseCoin(Vec3 spawnPos, int totalGold, std::function<void()> action) {
    (void)totalGold;
    StartRoutine(BurstRoutine(false, spawnPos, std::move(action)));
}

void EffectController::IncreaseGem(Vec3 spawnPos, int totalGold, std::function<void()> action) {
    (void)totalGold;
    StartRoutine(BurstRoutine(true, spawnPos, std::move(action)));
}

engine::Routine EffectController::BurstRoutine(bool gems, Vec3 spawnPos, std::function<void()> action) {
    if (AudioManage* audio = Audio()) audio->PlaySoundCoinAppear();
    constexpr int Props = 5;
    // The callbacks of all props share this counter and outlive the loop, hence the shared
    // pointer.
    auto landed = std::make_shared<int>(0);
    const Vec3 from = gems ? spawnPos : Vec3{spawnPos.x, spawnPos.y, spawnPos.z - 0.1f};
    for (int i = 0; i < Props; ++i) {
        if (i > 0) co_await engine::Wait(0.06f);
        // Looked up again for each prop, since the screen can change during the waits. Without a
        // UI controller the prop goes under the effect layer.
        UIController* ui = UIController::Instance();
        engine::Transform* under = ui ? ui->PopupParent() : Layer();
        GameObject* prop = engine::Prefabs::Instantiate(gems ? gemProp : coinProp, under);
        if (!prop) continue;
        prop->transform()->SetPosition(from);
        const float unit = Unit();
        // Each axis is drawn separately, so props scatter over a square: with a unit of 100, up to
        // 100 to either side of the spawn point.
        const Vec3 out{from.x + engine::Random::Range(-1.f, 1.f) * unit, from.y + engine::Random::Range(-1.f, 1.f) * unit,
                       from.z};
        Handle<GameObject> held(prop);
        Handle<EffectController> self(this);
        engine::Tweens::Move(prop->transform(), out, 0.75f)
            .SetEase(engine::Ease::OutQuint)
            .SetId((gems ? "gem" : "coin") + std::to_string(i) + std::to_string(engine::Time::timeAsDouble))
            .SetTarget(prop)
            .OnComplete([self, held, gems, landed, action] {
                if (!self || !Alive(held)) return;
                engine::Tweens::DelayedCall(0.2f, [gems] {
                    if (AudioManage* audio = Audio()) gems ? audio->PlayRunGem() : audio->PlayRunCoin();
                });
                // The icon is looked up after the spread, so the arc heads for its position at
                // that moment. Without an icon the prop flies to its own place and still counts as
                // landed.
                engine::GameObject* icon = Required<MapScreens>::Get().MiniTopbarIcon(gems);
                const Vec3 here = held->transform()->position();
                const Vec3 to = icon ? icon->transform()->position() : here;
                self->Arc(held.get(), {here.x, here.y}, {to.x, to.y}, 0.5f,
                          [landed, action] {
                              if (++*landed == Props && action) action();
                          },
                          true);
            });
    }
}
