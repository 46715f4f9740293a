#pragma once
// A food-bar marker that pops once when shown and then stays invisible.
#include "engine/core/Component.h"

class AnimFoodBarWait1 : public engine::Behaviour {
public:
    AnimFoodBarWait1() { receivesFrameCalls_ = false; }
    void OnEnable() override { RunDotween(); }

private:
    void RunDotween();
};
