#pragma once
// Restaurant 1's oven, which its pan clocks report to when they start, burn, finish or empty; it
// keeps the clocks' list and changes nothing itself.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class ClockBase;

class ManagerOven : public engine::Behaviour {
public:
    static ManagerOven* Instance() { return instance_.get(); }

    bool isOpenPan = false;
    std::vector<engine::Handle<ClockBase>> lstClock;

    void OpenAnim() {}
    void CloseAnim() {}
    void CheckBurn() {}
    void CheckOff() {}
    void CheckComplete() {}

    void OnEnable() override { instance_ = engine::Handle<ManagerOven>(this); }
    void OnDisable() override {
        if (instance_.get() == this) instance_.Reset();
    }

private:
    static inline engine::Handle<ManagerOven> instance_;
};
