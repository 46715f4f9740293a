#pragma once
// The decoration scene's controller, so far only which decoration area it shows.
#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class DecorateController : public SceneSingleton<DecorateController> {
public:
    static DecorateController* Instance() { return Current(); }
    int IDDecorate = 1;  // 1 or 2
};
