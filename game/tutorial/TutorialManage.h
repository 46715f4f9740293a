#pragma once
// The level scene's tutorial holder; so far only the two states the kitchen reads: a tutorial is
// running (clocks cook for half a second and never burn), and the burn tutorial holds the kitchen.
#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class TutorialManage : public SceneSingleton<TutorialManage> {
public:
    // The holder of the loaded level scene; null outside it.
    static TutorialManage* Instance() { return Current(); }

    bool isTutorial = false;
    bool TutorialBurn = false;
    // While set, a customer whose order is complete waits before it leaves.
    bool DontMoveCus = false;
};
