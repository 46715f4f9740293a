#pragma once
// A like that flies from a seat to the top bar's coin counter: shown, it swells, travels along the
// scene path named `path`, bumps the counter, hides itself and goes back to its resting place.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

class LikeEffect : public engine::Behaviour {
public:
    LikeEffect() { receivesFrameCalls_ = false; }

    std::string path;
    engine::Vec3 _localPos{0, 0, 0};

    void OnEnable() override;
    void OnDisable() override;

private:
    void Travel();
    void OnComplete();
    engine::Tween tween_;
};
