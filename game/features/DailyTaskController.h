#pragma once
// The daily-task screen; so far only what reward effects need: the medal they fly to.
#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class DailyTaskController : public SceneSingleton<DailyTaskController> {
public:
    // The open screen; null when closed.
    static DailyTaskController* intance() { return Current(); }

    engine::Handle<engine::GameObject> Medal;
};
