#pragma once
// The pinch-zoom camera controller of the map and decoration scenes, so far only its hold on the
// camera during effects.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class PichZoom : public engine::Behaviour {
public:
    static PichZoom* instance() { return instance_.get(); }
    bool blockMove = false;  // the camera is held at a fixed size for an effect

protected:
    void Awake() override { instance_ = engine::Handle<PichZoom>(this); }

private:
    static inline engine::Handle<PichZoom> instance_;
};
