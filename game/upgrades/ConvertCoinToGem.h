#pragma once
// The offer, when the player has the gems of an upgrade's price but too few coins, to pay all the
// coins of the current world and gems for the rest at the restaurant's rate; when even that is more
// gems than the player has, a rewarded advertisement for coins, a few times a day.
#include <string>
#include <utility>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "core/events/SharedEnums.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class ConvertCoinToGem : public SceneSingleton<ConvertCoinToGem, PopupBase> {
public:
    static ConvertCoinToGem* Instance() { return Current(); }

    // Gems for a purchase of `totalCoin` coins and `totalGem` gems while holding `currentCoin` coins
    // at `rate` coins per gem: the missing coins, divided by the rate and rounded up. A rate below 1
    // is a broken table and prices the missing coins one gem each.
    static int GemsFor(int totalCoin, int totalGem, int currentCoin, int rate);

    int currentCoin = 0;
    int Gem = 0;
    int idConvert = 0;
    std::vector<std::pair<REWARD_TYPE, int>> RewardsAds;

    NamePopups GetNamePopup() override { return NamePopups::ConvertCoinToGem; }
    // id 1: the confirm button buys the upgrade the info panel shows.
    void OnConvert(int totalCoin, int totalGem, int id);
    void OnUpgrade();
    void WatchAds();
    void OnHide();

    void Awake() override;
    void OnEnable() override;

private:
    void RewardAds();
    bool AdsOffered() const;
    engine::Handle<engine::Image> imgBlack, imgCoins;
    engine::Handle<engine::Text> txtCoin, txtGem, txtCoinReward, txtMessage;
    engine::Handle<engine::GameObject> btnUpgrade, btnWatchAds;
    bool bound_ = false;
};
