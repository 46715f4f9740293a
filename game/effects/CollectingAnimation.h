#pragma once
// One coin of a burst: it plays its intro, flies along the scene path `path` and, landing, bumps
// its target, shows the level top bar's coin animation and removes itself.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Animation;
class GameObject;
class Image;
class Transform;
}  // namespace engine

class CollectingAnimation : public engine::Behaviour {
public:
    CollectingAnimation() { receivesFrameCalls_ = false; }

    std::string path;
    engine::Handle<engine::GameObject> _target;
    engine::Handle<engine::GameObject> parti1, parti2;
    bool _animationRunning = false;
    int Coins = 0;
    engine::Handle<engine::Image> img;
    float _time = 0.f;
    engine::Handle<engine::Image> imgCOins;
    engine::Handle<engine::Animation> EffectAnimation;
    std::string imgChange;  // empty: the picture stays

    static constexpr float FlightSeconds = 0.66f;

    void Initialize(engine::Transform* destination, engine::Transform* parent, engine::Vec3 localPosition,
                    engine::Vec3 localScale);
    void PlayAnim(engine::Vec3 pos);
    void scaleTopbar();

    void Awake() override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    void Fly();
    std::string parti1Path_, parti2Path_, imgPath_, imgCoinsPath_, animationPath_;
};
