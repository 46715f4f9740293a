#pragma once
// The hook tables of UIController and AudioManage: the bodies that reach the level start screen,
// the map loader, the offers, the hearts and the stores, which game/ui installs at start-up. Unset,
// nothing is bound, repaired or offered, no map loads and a return refreshes nothing.
#include <string>
#include <string_view>

#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"

struct UIControllerHooks {
    void (*BindSceneObjects)(UIController& ui, const std::string& levelScreen, const std::string& loadingMap,
                             bool report);
    void (*HotKeys)(UIController& ui);
    void (*CheckAndCompensateKey)();
    void (*LoadingMap)(UIController& ui, int idMap);
    engine::GameObject* (*GetAttachOffer)(UIController& ui, engine::Transform* holder);
    bool (*CheckExpireWelcomePack)(int idPack);
    void (*CheckAndInit_IAPAds)(UIController& ui, bool useCappingTime);
};
inline UIControllerHooks uiControllerHooks{};

struct AudioManageHooks {
    // What a return to the game refreshes above the sound: the hearts on the map, the pause panel in a level.
    void (*OnResume)();
};
inline AudioManageHooks audioManageHooks{};
