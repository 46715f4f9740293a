/*
 * Runs small scene animations through routines and tweens that need no per-frame update. Most
 * start from a lifecycle call; the doors wait for InitDoor. The car and the map character loop by
 * letting the end of one tween start the next leg, while the walker and the happy face run once
 * and then hide or destroy their object. Steps that resume later go through handles, because the
 * object may be gone by then.
 */
#include "effects/AmbientAnimations.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/anim/Skeleton.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(DoorEffect);
REGISTER_COMPONENT(CusAI);
REGISTER_COMPONENT(Careffect);
REGISTER_COMPONENT(CharMapAniamtion);
REGISTER_COMPONENT(ExpressionsController);

// Only stores the paths; the leaves are looked up in Awake. The chain stops at the first failure,
// so `error` describes that one.
bool DoorEffect::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"DoorRight", "DoorLeft"}, error) &&
           engine::ReadProp(props, "DoorRight", rightPath_, error) &&
           engine::ReadProp(props, "DoorLeft", leftPath_, error);
}

void DoorEffect::Awake() {
    if (!rightPath_.empty())
        if (engine::GameObject* o = RequireChild(rightPath_)) DoorRight = engine::Handle<engine::Transform>(o->transform());
    if (!leftPath_.empty())
        if (engine::GameObject* o = RequireChild(leftPath_)) DoorLeft = engine::Handle<engine::Transform>(o->transform());
}

// Codes other than the two constants do nothing, and neither does a side whose leaf was not
// configured.
void DoorEffect::InitDoor(int nextpos) {
    if (nextpos == OpenLeft && DoorLeft) StartRoutine(Swing(DoorLeft, -1));
    else if (nextpos == OpenRight && DoorRight) StartRoutine(Swing(DoorRight, 1));
}

engine::Routine DoorEffect::Swing(engine::Handle<engine::Transform> leaf, int sign) {
    for (int angle = 0; angle <= 180; angle += 5) {
        // The leaf can be destroyed during any wait, so it is checked again before each step. A
        // sweep has 37 steps from 0 to 180, about 0.37 seconds of waiting at the least.
        if (!leaf) co_return;
        leaf->SetLocalEulerAngles({0, static_cast<float>(sign * angle), 0});
        co_await engine::Wait(0.01f);
    }
    co_await engine::Wait(1);
    for (int angle = 180; angle >= 0; angle -= 5) {
        if (!leaf) co_return;
        leaf->SetLocalEulerAngles({0, static_cast<float>(sign * angle), 0});
        co_await engine::Wait(0.01f);
    }
}

void CusAI::OnEnable() {
    // The upper bound is exclusive, so this gives 0 or 1: 0 starts at targetBegin, 1 starts at
    // targetEnd turned to face the other way. Walk reads the same value to choose the opposite
    // end, so it must be set before the walk starts.
    spawnIndex = engine::Random::Range(0, 2);
    engine::Transform* t = transform();
    if (spawnIndex == 1) {
        t->SetLocalEulerAngles({t->localEulerAngles().x, 180, t->localEulerAngles().z});
        if (targetEnd) t->SetPosition(targetEnd->position());
    } else if (targetBegin) {
        t->SetPosition(targetBegin->position());
    }
    // Whole seconds from 15 to 19, replacing the default of the field.
    timeWalk = static_cast<float>(engine::Random::Range(15, 20));
}

engine::Routine CusAI::Walk() {
    co_await engine::Wait(0.5f);
    engine::Handle<engine::Transform> to = spawnIndex == 1 ? targetBegin : targetEnd;
    if (!to) co_return;
    auto owner = engine::Handle<engine::GameObject>(gameObject());
    engine::Tweens::Move(transform(), to->position(), timeWalk)
        .SetEase(engine::Ease::Linear)
        .SetTarget(transform())
        .OnComplete([owner] {
            if (owner) owner->SetActive(false);
        });
}

void Careffect::OnEnable() {
    if (_Objskeleton) _Objskeleton->Initialize(false);
    if (RtfCar) RtfCar->SetLocalScale(engine::Vec3{1, 1, 1} * _scaleBegin);
    StartRoutine(MoveCar());
}

void Careffect::OnDisable() {
    // The name must match the one given to Invoke in Arrive, or a pending restart would remain.
    // Disabling is final for the car, since its object is destroyed here.
    CancelInvoke("MoveCar");
    StopAllRoutines();
    engine::Destroy(gameObject());
}

engine::Routine Careffect::MoveCar() {
    co_await engine::EndOfFrame();
    // Picks 1, 2 or 3, which selects the animation "car-1" to "car-3" anew for each drive.
    random = engine::Random::Range(1, 4);
    if (_Objskeleton) _Objskeleton->animationState().SetAnimation(0, "car-" + std::to_string(random), true);
    if (!RtfCar) co_return;
    engine::RectTransform* car = RtfCar.get();
    auto self = engine::Handle<Careffect>(this);
    engine::Tweens::AnchorPos(car, endPoint, 3).SetEase(engine::Ease::Linear).SetTarget(car).OnComplete([self] {
        if (self) self->Arrive();
    });
    // Kept in a field so that Arrive can stop it. It lasts 3 seconds like the drive, so the car
    // shrinks over the whole way.
    shrink_ = engine::Tweens::Scale(car, _scaleEnd, 3).SetEase(engine::Ease::Linear).SetTarget(car);
}

void Careffect::Arrive() {
    // Both tweens end in the same frame; the shrink must not land after the reset.
    shrink_.Kill();
    if (!RtfCar) return;
    RtfCar->SetAnchoredPosition(startPonit);
    RtfCar->SetLocalPosition({startPonit.x, startPonit.y, 0});
    RtfCar->SetLocalScale(engine::Vec3{1, 1, 1} * _scaleBegin);
    // The next drive starts 5 seconds after arrival, so one round takes about 8 seconds.
    Invoke("MoveCar", [this] { StartRoutine(MoveCar()); }, 5);
}

// Rise and Sink call each other without end. The move ends last, at 1.2 seconds counting its
// delay, so it carries the callback and the 1-second scaling is finished by then.
void CharMapAniamtion::Rise() {
    engine::Transform* t = transform();
    auto self = engine::Handle<CharMapAniamtion>(this);
    engine::Tweens::Scale(t, 1.f, 1).SetEase(engine::Ease::Linear).SetTarget(t);
    engine::Tweens::LocalMoveY(t, -280, 1).SetDelay(0.2f).SetEase(engine::Ease::Linear).SetTarget(t).OnComplete([self] {
        if (self) self->Sink();
    });
}

void CharMapAniamtion::Sink() {
    engine::Transform* t = transform();
    auto self = engine::Handle<CharMapAniamtion>(this);
    engine::Tweens::Scale(t, 0.97f, 1).SetEase(engine::Ease::Linear).SetTarget(t);
    engine::Tweens::LocalMoveY(t, -290, 1).SetDelay(0.2f).SetEase(engine::Ease::Linear).SetTarget(t).OnComplete([self] {
        if (self) self->Rise();
    });
}

void ExpressionsController::Awake() {
    // At most the first four sprites take part: a list of six uses four, a list of two uses both.
    // An empty list leaves the image as it is.
    const int choices = std::min<int>(4, static_cast<int>(LstSprHappy.size()));
    if (ExpressImage && choices > 0) ExpressImage->SetSprite(LstSprHappy[engine::Random::Range(0, choices)]);
}

void ExpressionsController::Start() {
    engine::Transform* t = transform();
    const engine::Vec3 target{0.9f, 0.9f, 0.9f};
    // The distance to the target scale serves as the duration in seconds, so a smaller change ends
    // sooner: from scale 1 it is about 0.17.
    const float distance = engine::Vec3::Distance(t->localScale(), target);
    engine::Tweens::Scale(t, target, distance).SetEase(engine::Ease::OutElastic).SetTarget(t);
    engine::Tweens::LocalMoveY(t, 250, 1.5f).SetEase(engine::Ease::Linear).SetTarget(t);
    engine::Destroy(gameObject(), 1.5f);
}

void ExpressionsController::disableExpressions() {
    if (ExpressImage) ExpressImage->SetEnabled(false);
}
