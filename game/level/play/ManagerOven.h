#pragma once
// Restaurant 1's oven, which its pan clocks report to when they start, burn, finish or empty; it
// keeps the clocks' list and changes nothing itself.
#include <vector>

#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class ClockBase;

class ManagerOven : public SceneSingleton<ManagerOven> {
public:
    static ManagerOven* Instance() { return Current(); }

    bool isOpenPan = false;
    std::vector<engine::Handle<ClockBase>> lstClock;

    void OpenAnim() {}
    void CloseAnim() {}
    void CheckBurn() {}
    void CheckOff() {}
    void CheckComplete() {}
};
