/*
 * Fills the attached no-ads offer from the shop data and sells it. Awake binds the parts, Start
 * writes rewards, discount and price, and Update rewrites the price once the store's prices have
 * loaded. Buy passes the grant to OfferPacks as a callback.
 */
#include "shop/UIAttach_NoAds.h"

#include "core/constants/GameConstanIAP.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "data/database/ConnectDBShop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "core/play/RewardListManager.h"
#include "shop/NoAdsController.h"
#include "data/iap/OfferPacks.h"
#include "shop/RewardIAP2020.h"

REGISTER_COMPONENT(UIAttach_NoAds);

void UIAttach_NoAds::Awake() {
    rerward_list_manager = engine::Handle<RewardListManager>(Require<RewardListManager>("Rewards"));
    btn_buy_iap = engine::Handle<engine::Button>(Require<engine::Button>("BtnBuy"));
    txt_price = engine::Handle<engine::Text>(Require<engine::Text>("BtnBuy/TxtPrice"));
    txt_sale_off = engine::Handle<engine::Text>(Require<engine::Text>("Sale/TxtSale"));
    if (bindingFailed()) return;
    engine::Handle<UIAttach_NoAds> self(this);
    btn_buy_iap->onClick.AddListener([self] {
        if (self) self->Buy();
    });
}

void UIAttach_NoAds::Start() {
    if (bindingFailed()) return;
    // An empty label is taken to mean the row has not been loaded yet.
    if (ConnectDBShop::_objIAP.Lable.empty()) ConnectDBShop::LoadNoAds();
    const IAP::IAPObject& row = ConnectDBShop::_objIAP;
    rerward_list_manager->SetActiveAll(false);
    const std::vector<int> ids = row.LstIDBoost.value_or(std::vector<int>{});
    const std::vector<int> counts = row.LstQuantityReward.value_or(std::vector<int>{});
    // Ids without a matching count show 0: ids {3, 7} with counts {5} give item 3 a 5 and item 7 a
    // 0.
    for (size_t i = 0; i < ids.size(); ++i)
        rerward_list_manager->SetActiveItem(ids[i], std::to_string(i < counts.size() ? counts[i] : 0));
    txt_sale_off->SetText(std::to_string(row.Bonus) + "%");
    OfferPacks::SetPrice(txt_price.get(), GameConstanIAP::IAP_REMOVE_ADS_SALE);
    waitingPrices_ = !OfferPacks::PricesLoaded();
}

void UIAttach_NoAds::Update() {
    // The flag makes the price refresh happen once instead of on each frame.
    if (!waitingPrices_ || !OfferPacks::PricesLoaded()) return;
    waitingPrices_ = false;
    OfferPacks::SetPrice(txt_price.get(), GameConstanIAP::IAP_REMOVE_ADS_SALE);
}

void UIAttach_NoAds::Buy() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    // No new purchase starts while a reward reveal is open.
    if (RewardIAP2020::Instance()) return;
    // The callback captures nothing, so the grant does not depend on this view still existing.
    OfferPacks::Buy(GameConstanIAP::IAP_REMOVE_ADS_SALE, [] { NoAdsController::GrantPack(true); return true; });
}

void UIAttach_NoAds::OnDestroy() {
    if (btn_buy_iap) btn_buy_iap->onClick.RemoveAllListeners();
}
