#pragma once
// A star of the win screen that pulses once: up to 1.1 in 0.2 s and back in 0.2 s.
#include "engine/core/Component.h"

class ZoomStar : public engine::Behaviour {
public:
    void Start() override;
};
