#pragma once
// The event reward preview; so far only whether one is live, so a new preview moves the live one.
#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class ReviewRewardMSB : public SceneSingleton<ReviewRewardMSB> {
public:
    // A hidden one is still live, so it keeps the instance until it is destroyed.
    static constexpr bool KeepWhileDisabled = true;
    // The live one, shown or hidden; null once it is destroyed.
    static ReviewRewardMSB* Instance() { return Current(); }
};
