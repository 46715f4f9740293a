#pragma once
// Endless idle motion of the map and the menus: drifting advertisement buttons, a swimming swan,
// butterflies on a named path, the map mascot's poses, two breathing button pulses and an effect
// object that outlives scene changes.
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class SkeletonGraphic;
class Transform;
}  // namespace engine

// Drifts a placed map button between eight points above and around where it was placed.
class AnimFly : public engine::Behaviour {
public:
    AnimFly() { receivesFrameCalls_ = false; }
    static constexpr int Points = 8;
    std::vector<engine::Vec3> posrandom;
    float timeFly = 15;
    engine::Handle<engine::Transform> tranform;

    // Called by whoever places the button, each time it does.
    void SetPosRanDom();
    void Anim();

    bool Configure(const engine::Json& props, std::string& error) override;

private:
    engine::Tween drift_;
};

// A swan that swims 80 units to the left and back, facing the way it goes.
class thiennga : public engine::Behaviour {
public:
    thiennga() { receivesFrameCalls_ = false; }
    float defaulX = 0;

    void Start() override;
    void MoveLeft();
    void MoveRight();
};

// A butterfly that crosses the scene once along the path "Fly1", or, for any other ID, along "Fly2"
// half a minute later and only in a level.
class ButterflyEffect : public engine::Behaviour {
public:
    ButterflyEffect() { receivesFrameCalls_ = false; }
    int ID = 1;
    static constexpr float FlightTime = 15.f;
    static constexpr float LateStart = 30.f;

    void Start() override;
    engine::Routine Play2();
    void OnComplete();
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    void Fly(const char* path);
};

// The map mascot, alternating its waiting and idle poses.
class MCMap : public engine::Behaviour {
public:
    MCMap() { receivesFrameCalls_ = false; }
    engine::Handle<engine::SkeletonGraphic> Anim;

    void OnEnable() override;
    engine::Routine RunAnim1();
    engine::Routine RunAnim2();
};

// A map button that breathes up to 1.1 and back, also while the game stands still.
class AnimationsMapButon : public engine::Behaviour {
public:
    AnimationsMapButon() { receivesFrameCalls_ = false; }
    engine::Tween tween;

    void OnEnable() override;
    // A single grow is completed; the endless pulse has no end, so it stops where it stands.
    void OnDisable() override { tween.Kill(!pulsing_); }
    void callAnimations();

private:
    bool pulsing_ = false;
};

// A button that breathes by squashing and stretching; a gift button breathes larger.
class AnimationButtonScale : public engine::Behaviour {
public:
    AnimationButtonScale() { receivesFrameCalls_ = false; }
    bool Gift = false;
    engine::Tween tween1, tween2;

    void OnEnable() override { RunDotween(); }
    void OnDisable() override;
    void RunDotween();
    bool Configure(const engine::Json& props, std::string& error) override;
};

// Keeps its effect object (the level's easy-combo snow) alive while its scene changes, and no
// further: it goes once the scene after the one it was loaded with has loaded, so the snow neither
// covers the map after a level nor piles up one copy per level played.
class snow : public SceneSingleton<snow> {
public:
    static constexpr bool KeepWhileDisabled = true;
    snow() { receivesFrameCalls_ = false; }
    void Awake() override;
    // The snow awoken last that is still there: the current scene's, when it has one.
    static snow* Latest() { return Current(); }

private:
    static void OnSceneLoaded();
    static inline int scenesLoaded_ = 0;
    int loadedWith_ = 0;
};
