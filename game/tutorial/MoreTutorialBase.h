#pragma once
// The feature-tutorial runner, attached to a holder object; so far it only knows which tutorial
// it runs and at which step.
#include "engine/core/Component.h"
#include "tutorial/TypeMoreTutorial.h"

class MoreTutorialBase : public engine::Behaviour {
public:
    // Starts the feature tutorial of that kind at its first step.
    virtual void InitStep(TypeMoreTutorial kind);

    TypeMoreTutorial type = TypeMoreTutorial::NONE;
    int step = -1;
};
