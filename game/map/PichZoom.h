#pragma once
// The pinch-zoom camera controller of the map and decoration scenes, so far only its hold on the
// camera during effects.
#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class PichZoom : public SceneSingleton<PichZoom> {
public:
    static PichZoom* instance() { return Current(); }
    bool blockMove = false;  // the camera is held at a fixed size for an effect
};
