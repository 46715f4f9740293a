#pragma once
// The daily-bonus popup.
// Stand-in: only whether one is live, which keeps a second from opening.
#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class DailyBonusController : public SceneSingleton<DailyBonusController> {
public:
    // A hidden one is still live, so it keeps the instance until it is destroyed.
    static constexpr bool KeepWhileDisabled = true;
    // The live one, shown or hidden; null once it is destroyed.
    static DailyBonusController* Instance() { return Current(); }
};
