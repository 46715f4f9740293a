#pragma once
// The daily-bonus bubble: slides in, holds, slides out to the right and comes back 3 s later,
// for as long as it is shown.
#include "engine/core/Component.h"

class AnimationDailyBonus : public engine::Behaviour {
public:
    AnimationDailyBonus() { receivesFrameCalls_ = false; }
    void OnEnable() override { RunDotween(); }

private:
    void RunDotween();
    void hideBubble();
};
