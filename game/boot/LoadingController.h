#pragma once
// The scene's world-map switcher: opens the map scene of a world, downloading its content first
// when needed. There is no map scene yet, so a switch is only logged.
#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class LoadingController : public SceneSingleton<LoadingController> {
public:
    // The live switcher of the scene; null when absent.
    static LoadingController* Instance() { return Current(); }

    // Whether the loading bar's fill is at most 5; fills run from 0 to 1, so always true.
    bool CheckLoading() const { return fillAmount <= 5.f; }
    void Download(int idMap);

    float fillAmount = 0.f;
    // The last world asked for, 0 before any.
    int requestedMap = 0;
};
