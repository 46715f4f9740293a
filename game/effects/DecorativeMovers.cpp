/*
 * Most of these movers never finish: AnimFly, thiennga and AnimationButtonScale start the next
 * tween from the completion of the last, MCMap alternates two routines that start each other, and
 * AnimationsMapButon loops one tween endlessly. ButterflyEffect flies once and hides itself. The
 * snow copies share a count of scene loads that tells which of them came with an earlier scene.
 * Completion callbacks check a handle first, so a chain ends once its component is gone.
 */
#include "effects/DecorativeMovers.h"
#include "core/play/LevelGate.h"
#include "core/util/Required.h"

#include <nlohmann/json.hpp>

#include "effects/EffectPaths.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "engine/scene/SceneManager.h"

REGISTER_COMPONENT(AnimFly);
REGISTER_COMPONENT(thiennga);
REGISTER_COMPONENT(ButterflyEffect);
REGISTER_COMPONENT(MCMap);
REGISTER_COMPONENT(AnimationsMapButon);
REGISTER_COMPONENT(AnimationButtonScale);
REGISTER_COMPONENT(snow);

void AnimFly::SetPosRanDom() {
    tranform = engine::Handle<engine::Transform>(transform());
    // The offsets are added to the position at the time of the call, so a button at (200, 300)
    // gets targets such as (300, 350) and (50, 350). A call without placing the button anew would
    // centre them on wherever it has drifted to.
    const engine::Vec3 at = transform()->localPosition();
    const engine::Vec2 offsets[Points] = {{100, 50},  {150, 100}, {-50, 75},   {-150, 50},
                                          {-100, 50}, {0, 50},    {-150, 100}, {-100, 150}};
    posrandom.clear();
    for (engine::Vec2 o : offsets) posrandom.push_back({at.x + o.x, at.y + o.y, 0});
    Anim();
}

void AnimFly::Anim() {
    engine::Transform* t = tranform.get();
    if (!t || posrandom.empty()) return;
    t->SetLocalScale({1, 1, 1});
    // The same point can be drawn twice in a row; the button then rests there for timeFly seconds.
    const engine::Vec3 to = posrandom[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(posrandom.size())))];
    // SetPosRanDom can come while a drift is running, and without this kill two moves would pull
    // at one transform.
    drift_.Kill();
    engine::Handle<AnimFly> self(this);
    drift_ = engine::Tweens::LocalMove(t, to, timeFly).SetEase(engine::Ease::Linear).SetTarget(t).OnComplete([self] {
        if (self) self->Anim();
    });
}

bool AnimFly::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"timeFly"}, error) && engine::ReadProp(props, "timeFly", timeFly, error);
}

void thiennga::Start() {
    // Both legs aim at x values derived from this one reading, so no error builds up: from 50 the
    // swan goes to -30 and back to 50.
    defaulX = transform()->localPosition().x;
    MoveLeft();
}

void thiennga::MoveLeft() {
    engine::Transform* t = transform();
    t->SetLocalScale({1, 1, 1});
    engine::Handle<thiennga> self(this);
    engine::Tweens::LocalMoveX(t, defaulX - 80, 3).SetEase(engine::Ease::Linear).SetTarget(t).OnComplete([self] {
        if (self) self->MoveRight();
    });
}

void thiennga::MoveRight() {
    engine::Transform* t = transform();
    t->SetLocalScale({-1, 1, 1});
    engine::Handle<thiennga> self(this);
    engine::Tweens::LocalMoveX(t, defaulX, 3).SetEase(engine::Ease::Linear).SetTarget(t).OnComplete([self] {
        if (self) self->MoveLeft();
    });
}

void ButterflyEffect::Start() {
    if (ID == 1) Fly("Fly1");
    else StartRoutine(Play2());
}

engine::Routine ButterflyEffect::Play2() {
    co_await engine::Wait(LateStart);
    // The level is checked after the wait, so what counts is the state when the flight is due, not
    // the one at Start.
    if (Required<LevelGate>::Get().InLevel()) Fly("Fly2");
}

void ButterflyEffect::Fly(const char* path) {
    std::vector<engine::Vec3> points = EffectPaths::Points(path, "ButterflyEffect on " + gameObject()->name());
    // With no points OnComplete isn't reached either, so the butterfly stays visible where it is.
    if (points.empty()) return;
    engine::Transform* t = transform();
    engine::Handle<ButterflyEffect> self(this);
    engine::Tweens::Path(t, std::move(points), FlightTime, engine::PathType::CatmullRom)
        .SetEase(engine::Ease::Linear)
        .SetTarget(t)
        .OnComplete([self] {
            if (self) self->OnComplete();
        });
}

void ButterflyEffect::OnComplete() { gameObject()->SetActive(false); }

bool ButterflyEffect::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"ID"}, error) && engine::ReadProp(props, "ID", ID, error);
}

void MCMap::OnEnable() {
    Anim = engine::Handle<engine::SkeletonGraphic>(GetComponent<engine::SkeletonGraphic>());
    if (!Anim) return;
    Anim->SetSkin("fashion-4");
    StartRoutine(RunAnim2());
}

engine::Routine MCMap::RunAnim2() {
    // Neither pose loops; the waits of 2.5 and 2 seconds decide when the other one takes over,
    // whatever the length of the clips.
    if (Anim) Anim->animationState().SetAnimation(0, "front/waiting", false);
    co_await engine::Wait(2.5f);
    StartRoutine(RunAnim1());
}

engine::Routine MCMap::RunAnim1() {
    if (Anim) Anim->animationState().SetAnimation(0, "front/idle", false);
    co_await engine::Wait(2.f);
    StartRoutine(RunAnim2());
}

void AnimationsMapButon::OnEnable() {
    engine::Transform* t = transform();
    pulsing_ = true;
    tween = engine::Tweens::Scale(t, 1.1f, 1.f)
                .SetEase(engine::Ease::OutQuad)
                .SetUpdate(true)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetTarget(t);
}

void AnimationsMapButon::callAnimations() {
    tween.Kill();
    // OnDisable reads this flag to choose how to kill the tween; left true, it would stop the
    // single grow halfway instead of completing it.
    pulsing_ = false;
    engine::Transform* t = transform();
    tween = engine::Tweens::Scale(t, 1.15f, 1.f).SetEase(engine::Ease::OutQuad).SetUpdate(true).SetTarget(t);
}

void AnimationButtonScale::RunDotween() {
    engine::Transform* t = transform();
    // A gift swings between 1.17 by 1.23 and 1.2 by 1.17, so it stays above its normal size, while
    // a plain button stays within 3 percent of it.
    const engine::Vec3 squash = Gift ? engine::Vec3{1.17f, 1.23f, 0} : engine::Vec3{0.98f, 1.03f, 0};
    const engine::Vec3 stretch = Gift ? engine::Vec3{1.2f, 1.17f, 0} : engine::Vec3{1.02f, 0.98f, 0};
    engine::Handle<AnimationButtonScale> self(this);
    tween1 = engine::Tweens::Scale(t, squash, 0.6f).SetEase(engine::Ease::OutQuad).SetTarget(t).OnComplete([self, t, stretch] {
        if (!self) return;
        self->tween2 = engine::Tweens::Scale(t, stretch, 0.6f).SetEase(engine::Ease::OutQuad).SetTarget(t).OnComplete([self] {
            if (self) self->RunDotween();
        });
    });
}

void AnimationButtonScale::OnDisable() {
    // RunDotween tweens from the current scale, so this reset lets the next enabling begin at
    // normal size.
    transform()->SetLocalScale({1, 1, 1});
    tween1.Kill();
    tween2.Kill();
}

bool AnimationButtonScale::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"Gift"}, error) && engine::ReadProp(props, "Gift", Gift, error);
}

void snow::Awake() {
    // The static local registers the listener once for the whole program, however many copies
    // awake.
    static const bool listening = [] {
        engine::SceneManager::AddSceneLoadedListener([](engine::Scene&) { OnSceneLoaded(); });
        return true;
    }();
    (void)listening;
    loadedWith_ = scenesLoaded_;
    TakeInstance();
    engine::MarkPersistent(gameObject());
}

// The count is raised after the loop, which spares the copy that woke with the scene just loaded.
// A copy that woke at count 2 survives its own load (2 < 2 is false), the count becomes 3, and the
// next load destroys it (2 < 3).
void snow::OnSceneLoaded() {
    for (snow* carried : engine::FindObjectsOfType<snow>(true))
        if (carried->loadedWith_ < scenesLoaded_) engine::Destroy(carried->gameObject());
    ++scenesLoaded_;
}
