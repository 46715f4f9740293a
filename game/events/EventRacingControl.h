#pragma once
// The delivery-race screen; so far only whether one is live, so opening it again shows the live one.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class EventRacingControl : public engine::Behaviour {
public:
    // The live one, shown or hidden; null once it is destroyed.
    static EventRacingControl* Instance() { return instance_.get(); }

protected:
    void Awake() override { instance_ = engine::Handle<EventRacingControl>(this); }

private:
    static inline engine::Handle<EventRacingControl> instance_;
};
