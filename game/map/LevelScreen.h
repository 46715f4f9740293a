#pragma once
// The level start screen placed in the map scene; so far only its reset before it opens.
#include "engine/core/Component.h"

class LevelScreen : public engine::Behaviour {
public:
    // Prepares the screen for the selected level. The screen's content comes with the map scene;
    // until then a reset is only counted, so the opener can be checked.
    void ResetData() { ++resetCount; }

    int resetCount = 0;
};
