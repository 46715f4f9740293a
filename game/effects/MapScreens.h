#pragma once
// What the effects and the server replies ask of the world map's screens, which live above them:
// the map installs the one implementation at start-up. Each call is a no-op or an empty answer when
// the screen it names is not up, as the map's screens come and go with the map scene.
#include <string_view>

#include "core/events/SharedEnums.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

struct MapScreens {
    // The counters of a top bar; `showing` is false (and the labels null) without the bar.
    struct TopbarLabels {
        bool showing = false;
        engine::Text* coins = nullptr;
        engine::Text* gems = nullptr;
    };

    virtual ~MapScreens() = default;

    // The map's own screen is up.
    virtual bool MapOpen() = 0;
    // The map's no-internet notice (the plain one, not the first-purchase one).
    virtual void ShowNoInternet() = 0;
    // The map's popups opened from its own list with that name are hidden.
    virtual void HideMapPopup(NamePopups name) = 0;
    virtual bool MapPopupOpen(std::string_view rootName) = 0;
    // The map's tutorials are held while a progress copy is chosen.
    virtual void HoldMapTutorials() = 0;
    virtual bool LevelScreenOpen() = 0;

    virtual void HideUnlockNewWorld() = 0;
    // Takes the navigation bar's pointing hand away; false when there was none.
    virtual bool TakeNavigationHand() = 0;
    virtual engine::GameObject* LevelOnMap(int level) = 0;
    virtual engine::GameObject* PiggyBankButton() = 0;
    // After the piggy bank's gem lands on a new restaurant's gift, the levels redraw.
    virtual void RedrawLevelsAfterNewRestaurantGift() = 0;

    // The small top bar over popups.
    virtual bool MiniTopbarUp() = 0;
    virtual TopbarLabels MiniTopbarLabels() = 0;
    virtual engine::GameObject* MiniTopbarIcon(bool gems) = 0;
    virtual void ShowMiniTopbar(bool coin, bool gem, bool boost, bool heart) = 0;
    virtual void HideMiniTopbar(bool showMapTopbar) = 0;
    virtual void UpdateMiniTopbar(bool animCoin, bool animGem, bool animBoost, bool animHeart) = 0;

    // The map's own top bar.
    virtual bool MapTopbarUp() = 0;
    virtual TopbarLabels MapTopbarLabels() = 0;
    virtual void UpdateMapTopbarCoinGem() = 0;
    virtual void UpdateMapTopbarCoinsGemEffect() = 0;
};
