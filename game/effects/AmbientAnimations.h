#pragma once
// Self-running background life of the restaurants and the map: swinging doors, a passer-by, a car
// that drives across again and again, a bobbing map character and a happy face that rises away.
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class RectTransform;
class SkeletonGraphic;
class Transform;
}  // namespace engine

class DoorEffect : public SceneSingleton<DoorEffect> {
public:
    DoorEffect() { receivesFrameCalls_ = false; }
    // The first door of the scene, until it goes.
    static inline const engine::Handle<DoorEffect>& Intance = current_;
    static constexpr bool KeepFirst = true;
    static constexpr bool KeepWhileDisabled = true;
    engine::Handle<engine::Transform> DoorRight;
    engine::Handle<engine::Transform> DoorLeft;

    static constexpr int OpenLeft = 243;
    static constexpr int OpenRight = 232;
    void InitDoor(int nextpos);

    // "DoorRight", "DoorLeft": paths of the two leaves.
    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;

private:
    // Swings a leaf to `sign` x 180 degrees in 5-degree steps, waits a second and swings it back.
    engine::Routine Swing(engine::Handle<engine::Transform> leaf, int sign);
    std::string rightPath_, leftPath_;
};

class CusAI : public engine::Behaviour {
public:
    CusAI() { receivesFrameCalls_ = false; }
    engine::Handle<engine::Transform> targetBegin;
    engine::Handle<engine::Transform> targetEnd;
    float timeWalk = 15;
    int spawnIndex = 0;

    void OnEnable() override;
    void Start() override { StartRoutine(Walk()); }

private:
    engine::Routine Walk();
};

class Careffect : public engine::Behaviour {
public:
    Careffect() { receivesFrameCalls_ = false; }
    engine::Handle<engine::SkeletonGraphic> _Objskeleton;
    engine::Handle<engine::RectTransform> RtfCar;
    engine::Vec2 startPonit{};
    engine::Vec2 endPoint{};
    float _scaleBegin = 50;
    float _scaleEnd = 30;
    int random = 1;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine MoveCar();
    void Arrive();
    engine::Tween shrink_;
};

class CharMapAniamtion : public engine::Behaviour {
public:
    CharMapAniamtion() { receivesFrameCalls_ = false; }
    void OnEnable() override { Rise(); }

private:
    void Rise();
    void Sink();
};

class ExpressionsController : public engine::Behaviour {
public:
    ExpressionsController() { receivesFrameCalls_ = false; }
    engine::Handle<engine::Image> ExpressImage;
    std::vector<std::string> LstSprHappy;

    void Awake() override;
    void Start() override;
    void disableExpressions();
};
