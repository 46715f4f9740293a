#pragma once
// The map scene's driver; only the part the player stores reach so far: whether a map is loaded
// and its achievement check.
#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class UIMapHandle : public SceneSingleton<UIMapHandle> {
public:
    // The driver of the loaded map scene; null outside a map scene.
    static UIMapHandle* Instance() { return Current(); }

    // Re-evaluates the achievement badge against the achievement table.
    void CheckDataAchie();
    // The map's no-internet popup (isFPE false: the ordinary one).
    void OnInitUINoInternet(bool isFPE);
    // The social-account popup (log in or out).
    void ShowPopupFB();
    // Makes world IDMap the current world with its level count (90, 130, else 120). The world's
    // bundle and scene come with the map scene.
    void LoadingMap(int IDMap);
};
