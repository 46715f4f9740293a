#pragma once
// Small components of map and level objects: the fly-in that reveals an object, a skeleton that
// replays one animation with a pause, figures that turn up now and then, the restaurant hook that
// marks the level as started, a nudging map button, a bobbing card icon and a tap marker.
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/loop/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class SkeletonGraphic;
}

// The effect is its own object: it shrinks, flies to a point, shows its target and goes.
class EffectUnlockLevel : public engine::Behaviour {
public:
    EffectUnlockLevel() { receivesFrameCalls_ = false; }
    // Runs on real time, so the reveal finishes behind a paused screen too.
    void OnMove(engine::Vec3 position, engine::GameObject* target);
};

// Replays `animationName` on track 0 once every `delayBetweenLoops` seconds plus its own length.
class SpineAnimationController : public engine::Behaviour {
public:
    SpineAnimationController() { receivesFrameCalls_ = false; }
    engine::Handle<engine::SkeletonGraphic> spineAnimation;
    std::string animationName;
    float delayBetweenLoops = 6.f;
    float timeAnim = 0.f;

    void Awake() override;
    void Start() override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    engine::Routine Replay();
};

// Shows a random figure of LstCus when enabled, and another every 10 to 14 s while the level still
// has customers to come. It never hides one.
class ManageAI : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> LstCus;  // list "LstCus"
    float timeInit = 0.f;
    int cusIndex = -1;
    float time = 0.f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void ShowRandomFigure();
};

// A map button nudged sideways and back, from each activation: out to x 100, a pause, back to 0.
class AnimbtnResortMap : public engine::Behaviour {
public:
    AnimbtnResortMap() { receivesFrameCalls_ = false; }
    void OnEnable() override { StartRoutine(Nudge()); }

private:
    engine::Routine Nudge();
};

// A card icon that bobs up to local height 10 and back while shown; hidden, it is back at (0, 0).
class CardMapEffect : public engine::Behaviour {
public:
    CardMapEffect() { receivesFrameCalls_ = false; }
    engine::Tween tween;
    void OnEnable() override;
    void OnDisable() override;
};

// A tap marker with an id and a hand pointer; the tap itself does nothing.
class ResortDownloadClick : public engine::Behaviour {
public:
    ResortDownloadClick() { receivesFrameCalls_ = false; }
    int id = 0;
    engine::Handle<engine::GameObject> animHand;  // child "Hand" when there is one
    void Awake() override;
    bool Configure(const engine::Json& props, std::string& error) override;
};

// The restaurant hook of restaurant 3: opening its foods starts the level.
class ManageRes3 : public SceneSingleton<ManageRes3> {
public:
    static ManageRes3* Instance() { return Current(); }
    void OpenFood();
};
