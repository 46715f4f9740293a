/*
 * Runs the no-ads popup and grants what its two buttons sell. The offer's row is loaded on first
 * use and feeds the reward cells, the badge and the pack's grant. OnEnable rebuilds the cells and
 * sets the prices; if these are missing, Update watches for them, and the buy buttons do nothing
 * until they have arrived. The grants are static, so they work without an open popup, and they are
 * also registered by product id with OfferPacks.
 */
#include "shop/NoAdsController.h"

#include "core/constants/GameConstanIAP.h"
#include "core/constants/GetSpriteBoost.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDBShop.h"
#include "data/database/ConnectDBCore.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "map/UIMapHandle.h"
#include "shop/IAPControler.h"
#include "data/iap/OfferPacks.h"
#include "shop/RewardIAP2020.h"

REGISTER_COMPONENT(NoAdsController);

namespace {

// An empty label means the row has not been loaded yet, so callers need no loading step of their
// own.
const IAP::IAPObject& Row() {
    if (ConnectDBShop::_objIAP.Lable.empty()) ConnectDBShop::LoadNoAds();
    return ConnectDBShop::_objIAP;
}

// Sets the flag and also marks the row's label as bought; GrantNoAdsOnly thereby marks the same
// offer as the pack does.
void MarkTaken() {
    IAPBase::SetNoAdsFlag();
    IAPBase::MarkBought(Row().Lable);
}

void OpenReveal() {
    if (UIController* ui = UIController::Instance()) ui->InitRewardIAP2020Popup();
}

// The comma expression makes both registrations run as this constant is initialized, and its value
// is simply true. The registered pack grant passes false, so it does not send the event for an
// attached copy.
const bool registered = (OfferPacks::Register(GameConstanIAP::IAP_REMOVE_ADS_SALE, [] { NoAdsController::GrantPack(false); return true; }),
                         OfferPacks::Register(GameConstanIAP::IAP_REMOVE_ADS_NORMAL, [] { NoAdsController::GrantNoAdsOnly(); return true; }),
                         true);

}  // namespace

NoAdsController* NoAdsController::instance() { return Current(); }

std::string NoAdsController::RewardText(int id, int amount) {
    // Hearts are the one reward written as a duration by HeartText. Others follow the booster
    // rule, where id 5 with amount 3 reads "x3".
    return id == static_cast<int>(REWARD_TYPE::HeartIntiny) ? OfferPacks::HeartText(amount)
                                                            : OfferRewardCells::BoostText(id, amount);
}

void NoAdsController::GrantPack(bool attached) {
    IAPBase::GrantPack(Row(), GameConstanIAP::IAP_REMOVE_ADS_SALE, true);
    // Sent after the grant, so a host that reacts to the event finds the rewards already handed
    // over.
    if (attached) EventDispatcher::Instance().Dispatch<EventName::PurchaseAttachOffer>();
    OfferPacks::TrackBuy(attached ? "NoAds_Attach" : "NoAds", "Buy_IAP_NoAds");
}

void NoAdsController::GrantNoAdsOnly() {
    IAPControler* shop = IAPControler::instance();
    // The reward has to be in the list before SetRewardView receives it, and the view is set
    // before the reveal opens.
    shop->LstItemReward.emplace_back(REWARD_TYPE::NoAds, 1);
    MarkTaken();
    shop->SetRewardView(shop->LstItemReward);
    IAPControler::SyncPriceIAP(GameConstanIAP::IAP_REMOVE_ADS_NORMAL);
    OpenReveal();
    OfferPacks::TrackBuy("NOADS", "Buy_NoAds");
}

void NoAdsController::Awake() {
    BG = engine::Handle<engine::GameObject>(RequireChild("BG"));
    imgBlack = engine::Handle<engine::GameObject>(RequireChild("ImgBlack"));
    gridLayout = engine::Handle<engine::GridLayoutGroup>(Require<engine::GridLayoutGroup>("BG/Grid"));
    cellTemplate = engine::Handle<engine::GameObject>(RequireChild("BG/Grid/Cell"));
    txtMore = engine::Handle<engine::Text>(Require<engine::Text>("BG/More/TxtMore"));
    btnBuyIAP = engine::Handle<engine::GameObject>(RequireChild("BG/BtnBuyIAP"));
    txtPrice = engine::Handle<engine::Text>(Require<engine::Text>("BG/BtnBuyIAP/TxtPrice"));
    txtSale = engine::Handle<engine::Text>(Require<engine::Text>("BG/TxtSale"));
    btnBuyPackAds = engine::Handle<engine::GameObject>(RequireChild("BG/BtnBuyPackAds"));
    txtPriceNoAds = engine::Handle<engine::Text>(Require<engine::Text>("BG/BtnBuyPackAds/TxtPrice"));
    btnClose = engine::Handle<engine::GameObject>(RequireChild("BG/BtnClose"));
    // The lines below use the handles directly, so a popup with missing parts gets no listeners.
    if (bindingFailed()) return;
    BindRewards(BG->transform());
    // The template is only a source for copies and must not show as a reward itself.
    cellTemplate->SetActive(false);
    // The listeners hold a handle instead of a bare this, so a click that arrives after the popup
    // is gone finds it empty and does nothing.
    engine::Handle<NoAdsController> self(this);
    btnBuyIAP->GetComponent<engine::Button>()->onClick.AddListener([self] {
        // buyBound_ turns true in SetPrices once prices are in; earlier clicks are ignored. The
        // close button has no such condition.
        if (self && self->buyBound_) self->BuyPack();
    });
    btnBuyPackAds->GetComponent<engine::Button>()->onClick.AddListener([self] {
        if (self && self->buyBound_) self->BuyNoAdsOnly();
    });
    btnClose->GetComponent<engine::Button>()->onClick.AddListener([self] {
        if (self) self->ClosePopup();
    });
}

void NoAdsController::OnEnable() {
    if (bindingFailed()) return;
    if (GameSetting::isSceneIPAD) BG->transform()->SetLocalScale({0.85f, 0.85f, 1.f});
    TakeInstance();
    if (ConnectDBCore::tableGameConfig.IAP_New == 1) {
        gridLayout->transform()->SetLocalScale({1.f, 1.f, 1.f});
        gridLayout->SetSpacing({30.f, 80.f});
    }
    // Runs again on each showing, so the cells and prices follow the current row.
    ShowUIReward();
    SetPrices();
    if (imgBlack) GameSetting::setAlphaBlack(imgBlack.get(), 0.f);
    AnimShowPopup(BG.get());
    MyFirebaseTracking::TrackShowPopup("NoAds", STATE_POPUP::OPEN);
}

void NoAdsController::OnDisable() {
    GiveUpInstance();
}

void NoAdsController::ShowUIReward() {
    // Cells from an earlier showing are destroyed first, or reopening the popup would add a second
    // set beside them.
    for (auto& cell : cells)
        if (cell) engine::Destroy(cell.get());
    cells.clear();
    objIAP = Row();
    IAPBase::ShowUIReward();
    // The row may have no reward lists at all; they then count as empty and no cells are made.
    const std::vector<int> ids = objIAP.LstIDBoost.value_or(std::vector<int>{});
    const std::vector<int> counts = objIAP.LstQuantityReward.value_or(std::vector<int>{});
    for (size_t i = 0; i < ids.size(); ++i) {
        // Rewards and amounts pair by position, and a missing amount counts as 0: three ids with
        // two amounts leave the third at 0.
        const int amount = i < counts.size() ? counts[i] : 0;
        engine::GameObject* cell = engine::Instantiate(cellTemplate.get(), gridLayout->transform());
        cell->SetName("Cell" + std::to_string(ids[i]));
        // The template was switched off in Awake, so a copy is switched on here.
        cell->SetActive(true);
        if (GetSpriteBoost* sprites = GetSpriteBoost::Instance())
            if (auto* icon = cell->GetComponent<engine::Image>()) icon->SetSprite(sprites->GetSprite(ids[i]));
        if (auto* label = cell->GetComponentInChildren<engine::Text>(true)) label->SetText(RewardText(ids[i], amount));
        cells.emplace_back(cell);
    }
}

void NoAdsController::SetPrices() {
    // The row's own bonus serves as the badge until prices are known: a Bonus of 40 reads "-40%".
    txtMore->SetText("-" + std::to_string(Row().Bonus) + "%");
    if (!OfferPacks::PricesLoaded()) {
        OfferPacks::SetPrice(txtPrice.get(), GameConstanIAP::IAP_REMOVE_ADS_SALE);
        OfferPacks::SetPrice(txtPriceNoAds.get(), GameConstanIAP::IAP_REMOVE_ADS_NORMAL);
        // The comparison price is hidden while there is no real figure to put in it.
        txtSale->gameObject()->SetActive(false);
        // Makes Update call this method again when the prices arrive; the loaded path clears it,
        // so that happens once.
        waitingPrices_ = true;
        return;
    }
    waitingPrices_ = false;
    txtSale->gameObject()->SetActive(true);
    txtPrice->SetText(GameSetting::getIAPPriceText(GameConstanIAP::IAP_REMOVE_ADS_SALE));
    // Shows the price of IAP_REMOVE_ADS, the product the pack's sale price is compared with in the
    // badge below.
    txtSale->SetText(GameSetting::getIAPPriceText(GameConstanIAP::IAP_REMOVE_ADS));
    // The badge says the discount of the two prices shown.
    txtMore->SetText(OfferPacks::BadgeTextOf(GameConstanIAP::IAP_REMOVE_ADS_SALE, GameConstanIAP::IAP_REMOVE_ADS, Row().Bonus, true));
    txtPriceNoAds->SetText(GameSetting::getIAPPriceText(GameConstanIAP::IAP_REMOVE_ADS_NORMAL));
    buyBound_ = true;
}

// Until the prices arrive the choices are not bound; they are as soon as the prices are in.
void NoAdsController::Update() {
    if (waitingPrices_ && OfferPacks::PricesLoaded()) SetPrices();
}

void NoAdsController::BuyPack() {
    objIAP = Row();
    buyIAPs(GameConstanIAP::IAP_REMOVE_ADS_SALE, 0, Gem, true);
}

void NoAdsController::BuyNoAdsOnly() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    // A click is ignored while the reward popup is present.
    if (RewardIAP2020::Instance()) return;
    // Passes the same grant that is registered for this product above, so both routes give the
    // same reward.
    OfferPacks::Buy(GameConstanIAP::IAP_REMOVE_ADS_NORMAL, [] { GrantNoAdsOnly(); return true; });
}

void NoAdsController::ClosePopup() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    // Given up before the map refreshes its popups, so instance() no longer reports this one by
    // then.
    GiveUpInstance();
    MyFirebaseTracking::TrackShowPopup("NoAds", STATE_POPUP::CLOSE);
    Hide();
    if (UIMapHandle* map = UIMapHandle::Instance()) map->RefreshShowPopup();
}
