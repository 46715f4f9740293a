#pragma once
// The level-tutorial runner, attached to the level screen's tutorial holder; so far it only knows
// which step it is at.
#include "engine/core/Component.h"

class BaseTutorial : public engine::Behaviour {
public:
    // Starts the current level's tutorial at its first step.
    virtual void InitStep();

    // The step shown; -1 until started.
    int step = -1;
};
