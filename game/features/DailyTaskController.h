#pragma once
// The daily-task screen; so far only what reward effects need: the medal they fly to.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class DailyTaskController : public engine::Behaviour {
public:
    // The open screen; null when closed.
    static DailyTaskController* intance() { return instance_.get(); }

    engine::Handle<engine::GameObject> Medal;

protected:
    void Awake() override { instance_ = engine::Handle<DailyTaskController>(this); }

private:
    static inline engine::Handle<DailyTaskController> instance_;
};
