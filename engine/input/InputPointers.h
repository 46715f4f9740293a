#pragma once
// Engine-internal: the pointers the input phase knows this frame, for the event system.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct PointerState {
    int id = 0;
    Vec2 position;
    Vec2 delta;
    bool held = false;             // pressed now
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
};

// Pressed pointers and those released this frame (after the multi-touch filter), plus the mouse
// (pointer 0) while it only hovers.
const std::vector<PointerState>& CurrentPointers();

}  // namespace engine
