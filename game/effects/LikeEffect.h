#pragma once
// A like that flies from a seat to the top bar: shown, it pulses, travels along the scene path
// named `path`, hides itself and goes back to its resting place.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

class LikeEffect : public engine::Behaviour {
public:
    LikeEffect() { receivesFrameCalls_ = false; }

    std::string path;
    float _time = 0.f;
    engine::Vec3 _localPos{0, 0, 0};

    int flights() const { return flights_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Travel();
    engine::Tween tween_;
    int flights_ = 0;
};
