#pragma once
// What UIController and AudioManage do through the ui tier (the level start screen, the map loader, the
// offers, what a return to the game refreshes): interfaces installed at start-up through Required.
#include <string>
#include <string_view>

#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"

struct UIControllerOps {
    virtual ~UIControllerOps() = default;
    virtual void BindSceneObjects(UIController& ui, const std::string& levelScreen, const std::string& loadingMap,
                                  bool report) = 0;
    virtual void HotKeys(UIController& ui) = 0;
    virtual void CheckAndCompensateKey() = 0;
    virtual void LoadingMap(UIController& ui, int idMap) = 0;
};

struct UIControllerOfferOps {
    virtual ~UIControllerOfferOps() = default;
    virtual engine::GameObject* GetAttachOffer(UIController& ui, engine::Transform* holder) = 0;
    virtual bool CheckExpireWelcomePack(int idPack) = 0;
    virtual void CheckAndInit_IAPAds(UIController& ui, bool useCappingTime) = 0;
};

struct AudioManageOps {
    virtual ~AudioManageOps() = default;
    // What a return to the game refreshes above the sound: the hearts on the map, the pause panel in a level.
    virtual void OnResume() = 0;
};
