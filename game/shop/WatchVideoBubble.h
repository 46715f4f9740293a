#pragma once
// The small bubble of the map's video button: it pops out beside the button, pulses, tucks back in
// and pops out again three seconds later, on real time so a paused map still calls for the video.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/loop/Routine.h"

class WatchVideoBubble : public engine::Behaviour {
public:
    static constexpr engine::Vec3 RestPosition{-35.05f, 7.05f, 0.f};
    static constexpr engine::Vec3 OutPosition{85.f, 57.f, 0.f};

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine PopOut();
};
