#pragma once
// The food-fest popup.
// Stand-in: only whether one is live, so opening it again shows the live one.
#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class FoodFestController : public SceneSingleton<FoodFestController> {
public:
    // A hidden one is still live, so it keeps the instance until it is destroyed.
    static constexpr bool KeepWhileDisabled = true;
    // The live one, shown or hidden; null once it is destroyed.
    static FoodFestController* Instance() { return Current(); }
};
