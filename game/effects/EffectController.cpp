/*
 * Keeps one ready instance of each configured effect and fly template under the scene's effect
 * layer, and plays them by name at a given place. Start and the scene-switch event lead to
 * LoadCanvas, which empties the pool and fills it again from the objects found in the active
 * scene. The play methods first make sure the layer is there, then look through the pool by name
 * and make short-lived copies where needed. Separately, flights started through Arc wait in a list
 * that Update moves along each frame until they arrive.
 */
#include "effects/EffectController.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"

REGISTER_COMPONENT(EffectController);

namespace {

// Seconds a played copy of this effect lives: its emission and its last particles.
float Lifetime(engine::GameObject* obj) {
    // Null objects and objects without particles give 0, which makes RemoveAfter destroy the copy
    // without waiting. With a duration of 2 and a start lifetime of 0.5 the result is 2.5 seconds.
    auto* particles = obj ? obj->GetComponent<engine::ParticleSystem>() : nullptr;
    return particles ? particles->duration + particles->startLifetime : 0.f;
}

bool Playing(engine::GameObject* obj) {
    auto* particles = obj->GetComponent<engine::ParticleSystem>();
    return particles && particles->isPlaying();
}

void PlayParticles(engine::GameObject* obj) {
    if (auto* particles = obj->GetComponent<engine::ParticleSystem>()) particles->Play();
}

// The template's own name, the last part of its path.
std::string TemplateName(const std::string& path) {
    // "fx/ui/CoinFly" gives "CoinFly"; a path without a slash is returned whole.
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// Unknown keys are refused before anything is read. The reads then stop at the first failure, so
// fields read before it keep their new values.
bool EffectController::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"Datas", "ObjectFly", "coinProp", "gemProp"}, error)) return false;
    return engine::ReadProp(props, "Datas", EffectDatas.Datas, error) &&
           engine::ReadProp(props, "ObjectFly", EffectDatas.ObjectFly, error) &&
           engine::ReadProp(props, "coinProp", coinProp, error) && engine::ReadProp(props, "gemProp", gemProp, error);
}

void EffectController::Awake() {
    // A later controller (the next level's scene brings one) leaves the shared one in charge.
    if (Current() && Current() != this) {
        // shared_ stays false here, so Start registers no listeners and OnDestroy has none to
        // remove.
        SetEnabled(false);
        return;
    }
    shared_ = true;
    if (gameObject()->isRoot()) engine::MarkPersistent(gameObject());
}

void EffectController::Start() {
    if (!shared_) return;
    // OnDestroy removes the listeners with the same events and handler names, so change both
    // places together.
    EventDispatcher::Instance().AddListener<EventName::SwitchScene>(EVENT_HANDLER_AS(SwitchScene, "LoadCanvas"));
    EventDispatcher::Instance().AddListener<EventName::RunEffectGemPiggyBank>(EVENT_HANDLER(RunEffectGemPiggyBank));
    listening_ = true;
    LoadCanvas();
}

void EffectController::OnDestroy() {
    SceneSingleton::OnDestroy();
    if (listening_) {
        EventDispatcher::Instance().RemoveListener<EventName::SwitchScene>(EVENT_HANDLER_AS(SwitchScene, "LoadCanvas"));
        EventDispatcher::Instance().RemoveListener<EventName::RunEffectGemPiggyBank>(EVENT_HANDLER(RunEffectGemPiggyBank));
    }
    listening_ = false;
}

void EffectController::SwitchScene() { LoadCanvas(); }

// Prefers the scene's effect layer and falls back to the canvas; null when neither is there, and
// callers must allow for that.
engine::Transform* EffectController::Layer() const {
    if (ParentEffect) return ParentEffect.get();
    return canvas ? canvas->transform() : nullptr;
}

void EffectController::ClearPool() {
    // A pooled object may already have gone with its scene, hence the checks before destroying it.
    for (auto& pooled : EffectPool)
        if (pooled && !pooled->IsDestroyed()) engine::Destroy(pooled.get());
    EffectPool.clear();
}

// Looks both objects up again by name, since the handles may point into a previous scene. The pool
// is filled if the layer exists and the pool is empty, so a repeated call does not add duplicates.
void EffectController::FillIfReady() {
    engine::GameObject* canvasObject = engine::GameObject::Find("Canvas");
    canvas = engine::Handle<engine::Canvas>(canvasObject ? canvasObject->GetComponent<engine::Canvas>() : nullptr);
    engine::GameObject* layer = engine::GameObject::Find("ParentEffect");
    ParentEffect = engine::Handle<engine::Transform>(layer ? layer->transform() : nullptr);
    if (ParentEffect && EffectPool.empty()) {
        // This order matters: InitEffect clears the list before filling it, while InitObjectFly
        // appends. Swapped, the fly instances would drop out of the pool without being destroyed.
        InitEffect();
        InitObjectFly();
    }
}

void EffectController::LoadCanvas() {
    ClearPool();
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    // In this scene the pool is left empty after clearing.
    if (scene && scene->name() == "DownloadData") return;
    FillIfReady();
}

void EffectController::ReloadCanvas() {
    ClearPool();
    // The handle is a parameter and not a capture because parameters are copied into the coroutine
    // frame, while captures would die with the temporary lambda. The wait ends when the old canvas
    // is gone, or the controller itself, which is why self is tested again before filling.
    StartRoutine([](engine::Handle<EffectController> self) -> engine::Routine {
        co_await engine::WaitUntil([self] { return !self || !self->canvas; });
        if (self) self->FillIfReady();
    }(engine::Handle<EffectController>(this)));
}

void EffectController::InitEffect() {
    EffectPool.clear();
    engine::Transform* under = Layer();
    if (!under) return;
    for (const std::string& path : EffectDatas.Datas) {
        engine::GameObject* effect = engine::Prefabs::Instantiate(path, under);
        if (!effect) continue;
        // Callers must ask for the name with this suffix: the template "fx/Spark" is found as
        // "Spark(Clone)".
        effect->SetName(TemplateName(path) + "(Clone)");
        effect->SetActive(false);
        EffectPool.emplace_back(effect);
    }
}

void EffectController::InitObjectFly() {
    engine::Transform* under = Layer();
    if (!under) return;
    for (const std::string& path : EffectDatas.ObjectFly) {
        if (path.empty()) continue;
        engine::GameObject* fly = engine::Prefabs::Instantiate(path, under);
        if (!fly) continue;
        fly->SetName(TemplateName(path) + "(Clone)");
        fly->SetActive(false);
        EffectPool.emplace_back(fly);
    }
}

engine::GameObject* EffectController::CopyOf(engine::GameObject* pooled, bool world, engine::Vec3 at, bool play) {
    engine::Transform* under = Layer();
    engine::GameObject* copy = engine::Instantiate(pooled, under ? under : pooled->transform()->parent());
    if (!copy) return nullptr;
    // Adds a second suffix, as in "CoinFly(Clone)(Clone)". DestroyEffect compares against these
    // doubled names, so the two must change together.
    copy->SetName(pooled->name() + "(Clone)");
    if (world) copy->transform()->SetPosition(at);
    else copy->transform()->SetLocalPosition(at);
    copy->SetActive(true);
    if (play) PlayParticles(copy);
    return copy;
}

void EffectController::EnsurePool() {
    // A scene entered without a switch (a level started directly) still gets its pool.
    if (ParentEffect) return;
    ClearPool();
    FillIfReady();
}

// Plays the pooled instance itself when it is idle and makes a copy when it is still playing, so a
// running effect is not restarted. An object without particles counts as idle and is just placed
// and shown. The action runs once after the loop, however many entries matched, and not at all
// when none did.
void EffectController::PlayPooled(const std::string& name, bool world, engine::Vec3 at, std::function<void()> action,
                                  bool destroy) {
    EnsurePool();
    bool matched = false;
    for (const auto& pooled : EffectPool) {
        if (!pooled || pooled->name() != name) continue;
        matched = true;
        if (world) pooled->transform()->SetPosition(at);
        else pooled->transform()->SetLocalPosition(at);
        pooled->SetActive(true);
        if (!Playing(pooled.get())) {
            PlayParticles(pooled.get());
            continue;
        }
        engine::GameObject* copy = CopyOf(pooled.get(), world, at);
        if (copy && destroy) DestroyEffect(copy, Lifetime(copy));
    }
    if (matched && action) action();
}

void EffectController::RunEffect(engine::RectTransform* posShow, const std::string& name, std::function<void()> action,
                                 bool Destroy) {
    if (!posShow) return;
    PlayPooled(name, true, posShow->position(), std::move(action), Destroy);
}

// Unlike PlayPooled, this makes a copy for each match even when the pooled instance is idle. The
// position is in world space.
void EffectController::RunEffectTransForm(engine::Vec2 posShow, const std::string& name, std::function<void()> action,
                                          bool isDestroy) {
    EnsurePool();
    const engine::Vec3 at{posShow.x, posShow.y, 0};
    bool matched = false;
    for (const auto& pooled : EffectPool) {
        if (!pooled || pooled->name() != name) continue;
        matched = true;
        pooled->transform()->SetPosition(at);
        pooled->SetActive(true);
        engine::GameObject* copy = CopyOf(pooled.get(), true, at);
        if (copy && isDestroy) DestroyEffect(copy, Lifetime(copy));
    }
    if (matched && action) action();
}

void EffectController::RunEffectRectTransForm(float posShowX, float posShowY, const std::string& name,
                                              std::function<void()> action, bool isDestroy) {
    // Here the position is local to the parent, where RunEffect passes a world position.
    PlayPooled(name, false, {posShowX, posShowY, 0}, std::move(action), isDestroy);
}

// Returns a copy of the first match, or null when no name fits. The copy is not placed, activated,
// played or scheduled for removal here; that is up to the caller.
engine::GameObject* EffectController::GetObjectInited(const std::string& name) {
    EnsurePool();
    for (const auto& pooled : EffectPool) {
        if (!pooled || pooled->name() != name) continue;
        engine::Transform* under = Layer();
        engine::GameObject* copy = engine::Instantiate(pooled.get(), under ? under : pooled->transform()->parent());
        if (copy) copy->SetName(pooled->name() + "(Clone)");
        return copy;
    }
    return nullptr;
}

void EffectController::DestroyEffect(engine::GameObject* obj, float time) {
    if (!obj) return;
    const std::string& name = obj->name();
    if (name == "EffectPointV3(Clone)(Clone)" || name == "EffectFollowLineV2(Clone)(Clone)") {
        // Adds a second to the lifetime: 1.5 becomes 2.5.
        time += 1.f;
    } else if (name == "intHeartFly(Clone)(Clone)" || name == "CoinFly(Clone)(Clone)" || name == "GemFly(Clone)(Clone)") {
        // The trail of a fly copy fades out after the icon has gone.
        obj->transform()->SetLocalScale({0, 0, 0});
        time += 1.f;
    }
    StartRoutine(RemoveAfter(engine::Handle<engine::GameObject>(obj), time));
}

// Holds a handle because the object may be destroyed by something else during the wait.
engine::Routine EffectController::RemoveAfter(engine::Handle<engine::GameObject> obj, float time) {
    if (time > 0.f) co_await engine::Wait(time);
    if (obj && !obj->IsDestroyed()) engine::Destroy(obj.get());
}

void EffectController::MoveFood(engine::GameObject* obj, float startX, float startY, float endX, float endY,
                                float radius, float duration, std::function<void()> arrived, bool destroy) {
    (void)radius;  // the arc's radius is always the start-end distance
    Arc(obj, {startX, startY}, {endX, endY}, duration, std::move(arrived), destroy);
}

void EffectController::Arc(engine::GameObject* obj, engine::Vec2 start, engine::Vec2 end, float duration,
                           std::function<void()> arrived, bool destroy) {
    if (!obj) return;
    const float startX = start.x, startY = start.y, endX = end.x, endY = end.y;
    Flight f;
    f.obj = engine::Handle<engine::GameObject>(obj);
    f.start = {startX, startY};
    f.end = {endX, endY};
    // The centre sits on the chord's perpendicular so that the chord spans 60 degrees.
    const engine::Vec2 mid{(startX + endX) / 2.f, (startY + endY) / 2.f};
    const engine::Vec2 chord{endX - startX, endY - startY};
    const float halfHeight = std::sqrt(3.f) / 2.f;
    // The offset of chord times √3/2 makes the radius equal to the chord length. From (0, 0) to
    // (2, 0) the centre is (1, -1.732) and the radius 2, so the path rises to about (1, 0.268)
    // halfway.
    f.centre = {mid.x + chord.y * halfHeight, mid.y - chord.x * halfHeight};
    // Update divides by the duration, so zero and negative values are replaced.
    f.duration = duration > 0.f ? duration : 0.01f;
    f.arrived = std::move(arrived);
    f.destroy = destroy;
    obj->transform()->SetPosition({startX, startY, obj->transform()->position().z});
    flights_.push_back(std::move(f));
}

void EffectController::Update() {
    // The index advances only for flights that stay; after an erase the next flight has moved into
    // the same slot.
    for (size_t i = 0; i < flights_.size();) {
        Flight& f = flights_[i];
        engine::GameObject* obj = f.obj.get();
        if (!obj) {
            flights_.erase(flights_.begin() + static_cast<long>(i));
            continue;
        }
        const float dt = engine::Time::deltaTime;
        // The first 40% runs at two thirds of the speed. With a duration of 1 it takes 0.6 seconds
        // and the rest another 0.6, so the whole flight lasts about 1.2 times the duration.
        f.progress += f.progress < 0.4f ? dt / (1.5f * f.duration) : dt / f.duration;
        if (f.progress >= 1.f) {
            obj->transform()->SetPosition({f.end.x, f.end.y, 0.f});
            // The callback and flag are taken out before the erase, which ends the life of f. The
            // callback runs after it because it may start another flight and so change the list.
            auto arrived = std::move(f.arrived);
            const bool destroy = f.destroy;
            flights_.erase(flights_.begin() + static_cast<long>(i));
            if (arrived) arrived();
            if (destroy) engine::Destroy(obj);
            continue;
        }
        const float a0 = std::atan2(f.start.y - f.centre.y, f.start.x - f.centre.x);
        // The end angle is shifted by full turns until the sweep is the short way round. A start
        // at -150 degrees and an end at 150 differ by 300, so the end becomes -210 and the sweep
        // is 60 degrees.
        float a1 = std::atan2(f.end.y - f.centre.y, f.end.x - f.centre.x);
        const float pi = 3.14159265f;
        while (a1 - a0 > pi) a1 -= 2 * pi;
        while (a1 - a0 < -pi) a1 += 2 * pi;
        const float a = a0 + (a1 - a0) * f.progress;
        const float r = std::hypot(f.start.x - f.centre.x, f.start.y - f.centre.y);
        obj->transform()->SetPosition({f.centre.x + r * std::cos(a), f.centre.y + r * std::sin(a), 0.f});
        ++i;
    }
}
