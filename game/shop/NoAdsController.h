#pragma once
// The offer that ends full-screen advertisements, as a popup with two choices: the no-ads pack
// (no ads and the row's rewards) and no ads alone. Either sets the player's no-ads flag once the
// store confirms the purchase; rewarded videos stay.
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "engine/core/Object.h"
#include "shop/IAPBase.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class NoAdsController : public SceneSingleton<NoAdsController, IAPBase> {
public:
    static constexpr bool KeepFirst = true;
    // The open popup, or null.
    static NoAdsController* instance();

    // The no-ads pack: the flag, the row's rewards, the taken mark and the reveal. `attached`
    // also tells the host of an attached copy.
    static void GrantPack(bool attached);
    // No ads alone: the flag, the taken mark and the reveal.
    static void GrantNoAdsOnly();
    // The reward cell texts of a reward id and amount, as the offer shows them.
    static std::string RewardText(int id, int amount);

    engine::Handle<engine::GameObject> BG, imgBlack, cellTemplate;
    engine::Handle<engine::Text> txtPriceNoAds;
    engine::Handle<engine::GameObject> btnBuyPackAds;
    // One cell from the template per reward of the row.
    std::vector<engine::Handle<engine::GameObject>> cells;

    void ShowUIReward();
    void SetPrices();
    void BuyPack();
    void BuyNoAdsOnly();
    void ClosePopup();
    bool buyBound() const { return buyBound_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool buyBound_ = false;
    bool waitingPrices_ = false;
};
