#pragma once
// A pop-in scale pulse each time the object is shown.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

class AnimFoodBarWait : public engine::Behaviour {
public:
    void RunTween();

    void OnEnable() override { RunTween(); }
    void OnDisable() override { pulse_.Kill(); }

private:
    engine::Tween pulse_;
};
