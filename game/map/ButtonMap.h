#pragma once
// The map's side buttons; so far what others reach: the watch-an-ad switch the game database sets,
// the bar's presence, its menu button (where reward effects fly) and its daily-task badge.
#include "data/database/ConnectDBAds.h"
#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class ButtonMap : public SceneSingleton<ButtonMap> {
public:
    // The bar of the loaded map scene; null outside a map scene.
    static ButtonMap* Instance() { return Current(); }

    // Shows or hides the daily-task badge.
    void CheckShowNoticeDailyTask();

    // Set by the advertising table loader.
    static inline int& Open_Button_AdsMap = ConnectDBAds::Open_Button_AdsMap;
    bool Showing = false;
    engine::Handle<engine::GameObject> btnMenu;
};
