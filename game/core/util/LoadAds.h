#pragma once
// The small overlay shown while a full-screen advertisement is prepared; it removes itself after a
// wait in real time, so it also goes away while game time is stopped.
#include "engine/core/Component.h"

class LoadAds : public engine::Behaviour {
public:
    // Destroys this overlay's object after `seconds` of real, unscaled time.
    void SefDestroyLoad(float seconds);

private:
    engine::Routine DestroyAfter(float seconds);
};
