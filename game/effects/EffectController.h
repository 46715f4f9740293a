#pragma once
// The one effect player of the game. It survives scene changes, keeps a pool of the current
// scene's named particle effects and flying objects under the scene's effect layer, plays them at a
// point, removes their copies after their lifetime, and flies served dishes along an arc.
#include <functional>
#include <string>
#include <vector>

#include "core/events/EventDispatcher.h"
#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class Canvas;
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

// The names callers play: a pooled object is named after its template with "(Clone)" behind it.
struct EffectName {
    static constexpr const char* EffectDefaul = "EffectComplete(Clone)";
    static constexpr const char* EffectStar = "EffectStar(Clone)";
    static constexpr const char* EffectPoint = "EffectPoint(Clone)";
    static constexpr const char* EffectHeart = "EffectHeart(Clone)";
    static constexpr const char* EffectCollectCoin = "EffectCoin(Clone)";
    static constexpr const char* EffectPoinLight = "EffectPointLight(Clone)";
    static constexpr const char* EffectKey = "EffectKey(Clone)";
    static constexpr const char* EffectSmoke = "EffectSmoke(Clone)";
    static constexpr const char* EffectLightYellow = "EffectLightYellow(Clone)";
    static constexpr const char* EffectBufterFly = "EffectButterflies(Clone)";
    static constexpr const char* EffectDiamon = "EffectDiamonds(Clone)";
    static constexpr const char* EffectDolar = "EffectDollar(Clone)";
    static constexpr const char* EffectPointLightV2 = "EFPointLightV2(Clone)";
    static constexpr const char* EffectCoinSingle = "EffectCoinSingle(Clone)";
    static constexpr const char* EffectPointV2 = "EffectPoint(Clone)";
    static constexpr const char* EffectPointV3 = "EffectPointV3(Clone)";
    static constexpr const char* CoinFly = "CoinFly(Clone)";
    static constexpr const char* GemFly = "GemFly(Clone)";
    static constexpr const char* KeyFly = "KeyFly(Clone)";
    static constexpr const char* CardFly = "CardFly(Clone)";
    static constexpr const char* EffectPointDishDW = "EffectPointDishDW(Clone)";
    static constexpr const char* CupcakeFly = "CupcakeFly(Clone)";
    static constexpr const char* EffectLineLight = "EffectLineCoin(Clone)";
    static constexpr const char* EffectFollowLine = "EffectfollowLine(Clone)";
    static constexpr const char* EffectFollowLineV2 = "EffectFollowLineV2(Clone)";
    static constexpr const char* EffectLineBoost = "EffectLineBoost(Clone)";
    static constexpr const char* EffectLiveMusic1 = "EffectLiveMusic1(Clone)";
    static constexpr const char* EffectLiveMusic2 = "EffectLiveMusic2(Clone)";
    static constexpr const char* intHeartFly = "intHeartFly(Clone)";
    static constexpr const char* NomalHeartFly = "nomaltHeartFly(Clone)";
    static constexpr const char* EffectLineKeyCard = "EffectLineKeyCard(Clone)";
    static constexpr const char* EffectKeyOutline = "keyoutline(Clone)";
    static constexpr const char* EffectCardOutline = "Cardoutline(Clone)";
};

// The effect table: templates of the particle effects, then of the flying objects.
struct EffectDatas {
    std::vector<std::string> Datas;
    std::vector<std::string> ObjectFly;
};

class EffectController : public SceneSingleton<EffectController> {
public:
    static EffectController* Instance() { return Current(); }
    // The first controller stays shared across scenes; a later scene's copy disables itself.
    static constexpr bool KeepFirst = true;
    static constexpr bool KeepWhileDisabled = true;

    engine::Handle<engine::Canvas> canvas;
    engine::Handle<engine::Transform> ParentEffect;
    struct EffectDatas EffectDatas;
    std::vector<engine::Handle<engine::GameObject>> EffectPool;

    // Gems are flying into the piggy bank; the piggy's label clears it when its count-up ends.
    bool RunEffectPiggy = false;
    bool RunEffectCoingemWin = false;

    // Plays the pooled effects named `name` at the rectangle's world position; one already
    // playing plays a copy instead, removed after its lifetime when `Destroy`.
    void RunEffect(engine::RectTransform* posShow, const std::string& name, std::function<void()> action,
                   bool Destroy = true);
    // Plays a fresh copy of each pooled effect named `name` at a world point.
    void RunEffectTransForm(engine::Vec2 posShow, const std::string& name, std::function<void()> action,
                            bool isDestroy = true);
    // As RunEffect, placed by local coordinates in the effect layer.
    void RunEffectRectTransForm(float posShowX, float posShowY, const std::string& name, std::function<void()> action,
                                bool isDestroy = true);
    // A fresh copy, under the effect layer, of the first pooled object named `name`; null for none.
    engine::GameObject* GetObjectInited(const std::string& name);
    void InitEffect();
    void InitObjectFly();
    // Empties the pool and refills it from the current scene's effect layer.
    void LoadCanvas();
    // Empties the pool now and refills it once the old scene's canvas has gone.
    void ReloadCanvas();
    // Removes a copy after `time`; fly copies shrink away at once and go a second later.
    void DestroyEffect(engine::GameObject* obj, float time);

    // Flies `obj` along a 60-degree arc from start to end in `duration` seconds (slower over the
    // first 40 %), then places it on the end, calls `arrived` and, with `destroy`, removes it.
    void MoveFood(engine::GameObject* obj, float startX, float startY, float endX, float endY, float radius,
                  float duration, std::function<void()> arrived, bool destroy);

    // Arc flight as MoveFood; on arrival calls `action` and, with `isDestroy`, removes the object
    // `timeDelayDestroy` seconds later.
    void MoveReward(engine::GameObject* FoodTrans, engine::Vec2 start, engine::Vec2 end, float radius, float duration,
                    std::function<void()> action, bool isDestroy = false, float timeDelayDestroy = 0.f);
    // Straight to `end` over `duration` (out-quad), then `action`.
    void MoveFoodEfect(engine::GameObject* FoodTrans, engine::Vec2 start, engine::Vec2 end, float radius,
                       float duration, std::function<void()> action, bool isDestroy = true);

    // Parabola flights: `Speed` units a second along x; the curvature is the arc's height above
    // the straight line at the horizontal middle.
    void MoveEffectParabol(const std::string& name, engine::Vec2 posBegin, engine::Vec2 posEnd, float Speed,
                           float direction, float duration, std::function<void()> action);
    // Three copies, 0.1 s apart, fading by turn; `action` runs once per copy that lands.
    void MoveObjectTrail(const std::string& name, engine::Vec2 posBegin, engine::Vec2 posEnd, float Speed,
                         float doCong, std::function<void()> action, bool DisableObject = true, int count = 5);
    void MoveObjectParabol(const std::string& name, engine::Vec2 posBegin, engine::Vec2 posEnd, float Speed,
                           float doCong, std::function<void()> action, bool DisableObject = false,
                           int indexnumber = 1);
    void MoveObjectParabolBasic(engine::GameObject* transformMover, engine::Vec2 PosStart, engine::Vec2 end,
                                float speed, float direction, std::function<void()> action, bool DisableObject);
    // A looping copy shown at the start, moved in a straight line after `delayShow`.
    void MoveEffectDotween(const std::string& name, engine::Vec2 posBegin, engine::Vec2 posEnd, float time,
                           float delayShow, std::function<void()> action);
    void MoveEffect(const std::string& name, engine::Vec2 posBegin, engine::Vec2 posEnd, float duration,
                    float timeWait, std::function<void()> action);
    void MoveEffectDoJump(const std::string& name, engine::Vec2 posBegin, engine::Vec2 posEnd, float jumpower,
                          int numjump, float duration, float timeWait, std::function<void()> action);
    // A tinted copy that shrinks and fades along the arc.
    void MoveEffectDuration(const std::string& name, engine::Vec2 posBegin, engine::Vec2 posEnd, float radius,
                            float duration, std::function<void()> action, bool isCoin = false, bool isGem = false,
                            bool isHeart = false);
    // Five props burst from `spawnPos` and fly to the small top bar's coin (gem) icon; `action`
    // runs once the fifth has landed.
    void IncreaseCoin(engine::Vec3 spawnPos, int totalGold, std::function<void()> action = nullptr);
    void IncreaseGem(engine::Vec3 spawnPos, int totalGold, std::function<void()> action = nullptr);

    std::string coinProp = "Effects/CoinProp", gemProp = "Effects/GemProp";

    size_t flightsInAir() const { return flights_.size(); }

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SwitchScene();
    // The piggy-bank gem flight from the button of the level in the payload.
    void RunEffectGemPiggyBank(int level);
    void FlyPiggyGem(int level);
    void PiggyGemLanded();
    engine::Transform* Layer() const;
    void ClearPool();
    void FillIfReady();
    void EnsurePool();
    // Plays each pooled effect named `name` at `at` (world or layer-local); a playing one plays a copy.
    void PlayPooled(const std::string& name, bool world, engine::Vec3 at, std::function<void()> action, bool destroy);
    // An active copy of a pooled object under the effect layer, at `at`, its particles playing when `play`.
    engine::GameObject* CopyOf(engine::GameObject* pooled, bool world, engine::Vec3 at, bool play = true);
    engine::Routine RemoveAfter(engine::Handle<engine::GameObject> obj, float time);
    void Arc(engine::GameObject* obj, engine::Vec2 start, engine::Vec2 end, float duration,
             std::function<void()> arrived, bool destroy);
    engine::Routine Parabola(engine::Handle<engine::GameObject> obj, engine::Vec2 start, engine::Vec2 end, float speed,
                             float doCong, std::function<void()> action, bool disable);
    engine::Routine TrailRoutine(std::string name, engine::Vec2 posBegin, engine::Vec2 posEnd, float speed, float doCong,
                                 std::function<void()> action);
    engine::Routine DotweenRoutine(std::string name, engine::Vec2 posBegin, engine::Vec2 posEnd, float time,
                                   float delayShow, std::function<void()> action);
    engine::Routine TravelRoutine(std::string name, engine::Vec2 posBegin, engine::Vec2 posEnd, float duration,
                                  float timeWait, float jumpower, int numjump, std::function<void()> action);
    engine::Routine BurstRoutine(bool gems, engine::Vec3 spawnPos, std::function<void()> action);
    std::vector<engine::Handle<engine::GameObject>> Pooled(const std::string& name);
    float Unit() const;

    struct Flight {
        engine::Handle<engine::GameObject> obj;
        engine::Vec2 start, end, centre;
        float duration = 0.25f;
        float progress = 0.f;
        std::function<void()> arrived;
        bool destroy = false;
    };
    std::vector<Flight> flights_;
    bool listening_ = false;
    bool shared_ = false;
};
