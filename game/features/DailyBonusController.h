#pragma once
// The daily-bonus popup; so far only whether one is live, which keeps a second from opening.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class DailyBonusController : public engine::Behaviour {
public:
    // The live one, shown or hidden; null once it is destroyed.
    static DailyBonusController* Instance() { return instance_.get(); }

protected:
    void Awake() override { instance_ = engine::Handle<DailyBonusController>(this); }

private:
    static inline engine::Handle<DailyBonusController> instance_;
};
