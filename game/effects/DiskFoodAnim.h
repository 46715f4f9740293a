#pragma once
// A dish that pulses now and then while it still holds its three parts.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class DiskFoodAnim : public engine::Behaviour {
public:
    DiskFoodAnim() { receivesFrameCalls_ = false; }

    engine::Vec3 scaleDefaul{1, 1, 1};

    void OnEnable() override { StartRoutine(AnimDiskFood()); }

private:
    engine::Routine AnimDiskFood();
};
