#pragma once
// Small looping animations that draw the eye to an icon for as long as it shows: the level-type
// clock's wobble, the light behind a video reward, a booster's slow pulse and a free bubble's hop.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}

// Grows, wobbles and settles every second while enabled; disabling puts it back upright at once.
class EffectClock : public engine::Behaviour {
public:
    EffectClock() { receivesFrameCalls_ = false; }
    engine::Tween tween1, tween2, tween3, tween4, tween5, tween6;

    void OnEnable() override { Cycle(); }
    void OnDisable() override { EndChain(); }
    void OnDestroy() override { EndChain(); }

protected:
    // One grow-wobble-settle cycle: grow to `grow` over `growTime` while the wobble starts after
    // `wobbleAt`; `next` begins the following cycle.
    void Wobble(float grow, float growTime, float wobbleAt, float swing, float lastSwing, float settle,
                std::function<void()> next);
    void EndChain();

private:
    void Cycle();
};

// The light behind a video reward: waits half a second, grows and wobbles, and again; only its
// destruction ends it.
class EffectGift : public EffectClock {
public:
    void OnEnable() override { StartRoutine(Run()); }
    void OnDisable() override {}

private:
    engine::Routine Run();
};

// A booster icon's slow pulse, forever.
class AnimBoostGP : public engine::Behaviour {
public:
    AnimBoostGP() { receivesFrameCalls_ = false; }
    void OnEnable() override { Grow(); }

private:
    void Grow();
    void Shrink();
};

// A free-reward bubble that hops through its six points and scales every five seconds.
class AnimbubbleFree : public engine::Behaviour {
public:
    AnimbubbleFree() { receivesFrameCalls_ = false; }
    static constexpr int Steps = 6;
    std::vector<engine::Vec2> lstPointEffect;
    std::vector<engine::Vec2> lstScaleEffect;
    engine::Handle<engine::Image> imgcoin;

    void Awake() override;
    void OnEnable() override;
    // "lstPointEffect", "lstScaleEffect": lists of [x, y]; "imgcoin": the path of the coin image.
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    engine::Routine Hop();
    void Step(int k);
    std::string coinPath_;
};
