#pragma once
// The world map's top bar: hearts, coins, gems, keys and cards. So far what others reach: whether it
// is shown, its icons and the refresh of its counters.
#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class TopBarMap : public SceneSingleton<TopBarMap> {
public:
    // The bar of the loaded map scene; null outside a map scene.
    static TopBarMap* Instance() { return Current(); }

    // Counts the shown coins and gems to the current amounts.
    void UpdateCoinsGemEffect();
    // Writes the current world's coins and the gems into the counters ("0" for a negative value).
    void updateCoinGem();
    // The key counter: keys held, a slash, the world's key maximum.
    void UpdateKey();
    void UpdateCard();
    // Redraws the heart counter after the hearts changed.
    void UpdateHeart();

    bool Showing = false;
    // Bound to the children "Heart", "Coins" and "Gems" when the bar has them.
    engine::Handle<engine::GameObject> imgHeart, imgCoins, imgGems;
    // How often each refresh ran; the map scene reads nothing else of the bar yet.
    int coinGemUpdates = 0, keyUpdates = 0, cardUpdates = 0, heartUpdates = 0;

protected:
    void Awake() override;
};
