/*
 * Shows the contents of the pack in objIAP and grants that pack when the store confirms its
 * purchase. BindRewards finds the cells, ShowUIReward fills them by reward id, and buyIAPs sends
 * the request with a copy of the pack. The grant itself is static: it works through IAPControler's
 * shared reward list and needs nothing from the popup that started it.
 */
#include "shop/IAPBase.h"

#include <vector>

#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "shop/IAPControler.h"
#include "data/iap/OfferPacks.h"
#include "shop/RewardIAP2020.h"
#include "shop/ShopViewLookup.h"

namespace {

// Takes a null cell, or one with either half missing, as a layout without that view. It turns
// cells on but never off, so a cell shown for an earlier pack stays visible.
void ShowCell(OfferRewardCells::Cell* cell, const std::string& text) {
    if (!cell) return;
    if (cell->obj) cell->obj->SetActive(true);
    if (cell->txt) cell->txt->SetText(text);
}

}  // namespace

// A pure virtual destructor still needs a body, because the destructors of derived classes call
// it.
IAPBase::~IAPBase() = default;

void IAPBase::BindRewards(engine::Transform* root) {
    rewards.Bind(root);
    boost13 = {shopview::OptionalObject(root, "Boost13"), shopview::Optional<engine::Text>(root, "Boost13/Txt")};
    objHeart = shopview::OptionalObject(root, "Heart");
}

void IAPBase::ShowUIReward() {
    if (!objIAP.LstIDBoost) return;
    const std::vector<int>& ids = *objIAP.LstIDBoost;
    const std::vector<int> none;
    // Ids and quantities are paired by position. Ids {15, 5} with quantities {100} show "x100" for
    // the gems and "x0" for booster 5.
    const std::vector<int>& counts = objIAP.LstQuantityReward ? *objIAP.LstQuantityReward : none;
    // Up to four ids use a constraint of 1, five or more use 2. The ids are counted even when the
    // layout has no cell for them.
    if (gridLayout) gridLayout->SetConstraintCount(ids.size() < 5 ? 1 : 2);
    for (size_t i = 0; i < ids.size(); ++i) {
        const int id = ids[i];
        const int q = i < counts.size() ? counts[i] : 0;
        switch (id) {
            case 0: ShowCell(&rewards.hearts, OfferPacks::HeartText(q)); break;
            case 1: case 3: case 5: case 6: case 7: case 8: case 9: case 10: case 11: case 26:
                ShowCell(rewards.Boost(id), "x" + std::to_string(q));
                break;
            case 13: ShowCell(&boost13, "x" + std::to_string(q)); break;
            case 14: ShowCell(&rewards.coin, "x" + std::to_string(q)); break;
            case 15:
                ShowCell(&rewards.gem, "x" + std::to_string(q));
                Gem = q;
                break;
            case 28: case 29: case 30: case 31: case 32: ShowCell(rewards.Boost(id), TxtRewardInf(q)); break;
            default: break;  // kinds these packs have no view for
        }
    }
}

std::string IAPBase::TxtRewardInf(int reward) { return OfferPacks::TimedBoostText(reward); }

void IAPBase::buyIAPs(const std::string& BundleName, int, int, bool NoAds) {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    if (RewardIAP2020::Instance()) return;
    // The pack is captured by value and the popup is not captured at all, so the grant matches
    // what was offered at the tap even if objIAP changes or the popup is gone by the time the
    // store answers.
    OfferPacks::Buy(BundleName, [pack = objIAP, BundleName, NoAds] {
        GrantPack(pack, BundleName, NoAds);
        OfferPacks::TrackBuy("NoAds", "Buy_IAP_NoAds");
        return true;
    });
}

void IAPBase::SetNoAdsFlag() {
    if (DataManager* data = DataManager::GetInstance()) data->m_DataCurrency().SetNoAds("ok");
    else engine::Log::Error("IAPBase: no DataManager; the no-ads flag is not stored");
}

void IAPBase::MarkBought(const std::string& lable) {
    // The bought key has an underscore before the label and the countdown key has none; code that
    // reads either key must build it the same way.
    DataUtils::SetString(std::string(IAP::KeyIAP::BuyPack) + "_" + lable, "Ok");
    DataUtils::DeleteKey(std::string(IAP::KeyIAP::COUNT_DOWN_TIME) + lable);
}

void IAPBase::GrantPack(const IAP::IAPObject& pack, const std::string& BundleName, bool NoAds) {
    IAPControler* shop = IAPControler::instance();
    if (NoAds) {
        // Queued before the pack's own rewards so that it leads the reveal.
        shop->LstItemReward.emplace_back(REWARD_TYPE::NoAds, 1);
        SetNoAdsFlag();
    }
    // A pack without an id list grants nothing here, and one without quantities grants its ids
    // with an amount of 0.
    shop->SetListReward(pack.LstIDBoost.value_or(std::vector<int>{}), pack.LstQuantityReward.value_or(std::vector<int>{}), 0, 0,
                        pack.Lable);
    MarkBought(pack.Lable);
    IAPControler::SyncPriceIAP(BundleName);
    // Empties the shared list and waits for the reveal, which is why it can come before the popup
    // is opened.
    shop->SetRewardView(shop->LstItemReward);
    if (UIController* ui = UIController::Instance()) ui->InitRewardIAP2020Popup();
}
