#pragma once
// A pack popup that shows the contents of one configured pack and grants it, with or without the
// no-ads flag. Its layout may carry one object per reward kind ("Gem", "Coin", "IH", "Boost" + id,
// each with a "Txt" label); the kinds it has no object for are not shown here.
#include <string>

#include "core/constants/KeyIAP.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"
#include "shop/OfferRewardCells.h"

namespace engine {
class GameObject;
class GridLayoutGroup;
class Text;
class Transform;
}  // namespace engine

class IAPBase : public PopupBase {
public:
    ~IAPBase() override = 0;

    IAP::IAPObject objIAP;
    engine::Handle<engine::Text> txtSale, txtPrice, txtTime, txtMore;
    engine::Handle<engine::GameObject> objHeart, btnBuyIAP, btnClose;
    // objGem/txtGem, objCoin/txtCoin, objIH/txtIH and objBoostN/txtBoostN by booster id.
    OfferRewardCells rewards;
    OfferRewardCells::Cell boost13;
    engine::Handle<engine::GridLayoutGroup> gridLayout;
    // The gems the pack shows.
    int Gem = 0;

    // Looks the reward objects up under `root`; any of them may be missing.
    void BindRewards(engine::Transform* root);
    void ShowUIReward();
    // Seconds of a timed booster: 1800 reads 30m, 90 reads 1m30.
    static std::string TxtRewardInf(int reward);
    // Asks the store for `BundleName`; the pack in `objIAP` is granted once the store confirms.
    // `Price` and `gem` are only shown, never granted. Ignored while the reward reveal is open.
    void buyIAPs(const std::string& BundleName, int Price, int gem, bool NoAds);

    // The grant: with `NoAds` the no-ads reward first and the flag, then the pack's rewards, the
    // bought mark of its `Lable` (its countdown dropped), the booked spend and the reveal.
    static void GrantPack(const IAP::IAPObject& pack, const std::string& BundleName, bool NoAds);
    static void SetNoAdsFlag();
    static void MarkBought(const std::string& lable);
};
