#pragma once
// The decoration scene's controller, so far only which decoration area it shows.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class DecorateController : public engine::Behaviour {
public:
    static DecorateController* Instance() { return instance_.get(); }
    int IDDecorate = 1;  // 1 or 2

protected:
    void Awake() override { instance_ = engine::Handle<DecorateController>(this); }

private:
    static inline engine::Handle<DecorateController> instance_;
};
