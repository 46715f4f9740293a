#pragma once
// A tutorial-event sign that turns upright and settles to its size when shown.
#include "engine/core/Component.h"

class AnimationTutEvent : public engine::Behaviour {
public:
    AnimationTutEvent() { receivesFrameCalls_ = false; }
    void OnEnable() override;
};
