/*
 * Sells one bundle in a sale form and a regular form, and keeps the sale's countdown. Static setup
 * registers a grant for each product, so granting does not depend on an open popup. While the
 * popup is shown, a one-second tick reads the stored window end and taken mark, then switches the
 * view between the two forms. The field bound carries that choice to the buy button, and
 * GrantBundle writes the mark that ends the sale for good.
 */
#include "shop/IAPLimitedOffer.h"
#include "core/play/LevelGate.h"
#include "core/tutorial/TutorialGate.h"
#include "core/util/Required.h"

#include <algorithm>

#include "core/constants/GameConstan.h"
#include "core/constants/GameConstanIAP.h"
#include "core/constants/PlayerPrefKey.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDBShop.h"
#include "data/store/DataUtils.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "map/MiniTopbar.h"
#include "map/UIMapHandle.h"
#include "shop/IAPControler.h"
#include "shop/IAPManagerStarterKit.h"
#include "data/iap/OfferPacks.h"
#include "shop/RewardIAP2020.h"
#include "shop/ShopController.h"
#include "shop/ShopViewLookup.h"

REGISTER_COMPONENT(IAPLimitedOffer);

using shopview::Optional;
using shopview::OptionalObject;

namespace {

// Ids 2 and 12 are not listed, so SetBoost leaves those two icons as the template has them,
// although their quantity labels are still written.
constexpr int IconIds[] = {1, 3, 4, 5, 6, 7, 8, 9, 10, 11};
const std::string_view WindowKey = PlayerPrefKey::COUNT_DOWN_TIMER_LIMITED_OFFER;
constexpr const char* TakenKey = "BuyBundle1_Sale";

bool ShopOpen() { return ShopController::Instance() != nullptr; }

// This initializer runs during static initialization, before any popup exists. The grants
// therefore capture nothing, and the price callback looks up the current popup each time it is
// called, doing nothing when there is none.
const bool registered = [] {
    OfferPacks::Register(GameConstanIAP::IAP_LimatedSale, [] { IAPLimitedOffer::GrantBundle(true); return true; });
    OfferPacks::Register(GameConstanIAP::IAP_Bundle1, [] { IAPLimitedOffer::GrantBundle(false); return true; });
    OfferPacks::OnPricesLoaded([] {
        if (IAPLimitedOffer* popup = IAPLimitedOffer::instance()) popup->RefreshData();
    });
    return true;
}();

}  // namespace

IAPLimitedOffer* IAPLimitedOffer::instance() { return Current(); }

// Both forms give the same gems and boosters; the flag changes only the tracking names and the
// product whose price is synced. The bundle is loaded first because the gem amount is read right
// after it.
void IAPLimitedOffer::GrantBundle(bool sale) {
    ConnectDBShop::LoadBundle();
    IAPControler* shop = IAPControler::instance();
    GameConstan::AddGem(sale ? "BUY_IAP_LimatedSale" : "BUY_IAP_Bundle1", TYPE_ECONOMY::BOUGHT,
                        sale ? "Buy_IAP_LimatedSale" : "Buy_IAP_Bundle1", GameSetting::B1_Gem, false);
    shop->LstItemReward.emplace_back(REWARD_TYPE::Gems, GameSetting::B1_Gem);
    shop->SetBoostBundle();
    // Either form sets the same mark, and RefreshData and the tick only test that the key exists.
    // Buying the regular form therefore ends the sale too.
    DataUtils::SetString(TakenKey, "Ok");
    const std::string& product = sale ? GameConstanIAP::IAP_LimatedSale : GameConstanIAP::IAP_Bundle1;
    shop->SetRewardView(shop->LstItemReward);
    IAPControler::SyncPriceIAP(product);
    // The reveal is only display: the gems, boosters and mark are already in place, so a missing
    // UIController does not undo the grant.
    if (UIController* ui = UIController::Instance()) ui->InitRewardIAP2020Popup();
    OfferPacks::TrackBuy("LimitedOffer", sale ? "Buy_LimitedOffer_Sale" : "Buy_LimitedOffer");
}

void IAPLimitedOffer::Awake() {
    engine::Transform* root = transform();
    imgBlack = OptionalObject(root, "ImgBlack");
    gemReward = Optional<engine::Text>(root, "BG/Gem/Txt");
    btnBuy = OptionalObject(root, "BG/BtnBuy");
    startPackPrice = Optional<engine::Text>(root, "BG/BtnBuy/TxtPrice");
    txtSaleCost = Optional<engine::Text>(root, "BG/TxtSaleCost");
    sale = OptionalObject(root, "BG/Sale");
    txtSale = Optional<engine::Text>(root, "BG/Sale/TxtSale");
    countDown = OptionalObject(root, "BG/CountDown");
    txtTimer = Optional<engine::Text>(root, "BG/CountDown/TxtTimer");
    btnClose = OptionalObject(root, "BG/BtnClose");
    // A booster missing from the template still gets an entry, which keeps the index at id - 1 for
    // SetBoost.
    for (int id = 1; id <= 12; ++id) {
        ObjBoost.push_back(OptionalObject(root, "BG/Boosts/Boost" + std::to_string(id)));
        lstTxtBoost.push_back(Optional<engine::Text>(root, "BG/Boosts/Boost" + std::to_string(id) + "/Txt"));
    }
    engine::Handle<IAPLimitedOffer> self(this);
    // The form is read at the click, not when the listener is added, so one listener serves both
    // forms as bound changes. While bound is still 0 a click does nothing.
    if (auto* buy = btnBuy ? btnBuy->GetComponent<engine::Button>() : nullptr)
        buy->onClick.AddListener([self] {
            if (!self) return;
            if (self->bound == 1) self->buyIAPSales();
            else if (self->bound == 2) self->buyIAPs();
        });
    if (auto* close = btnClose ? btnClose->GetComponent<engine::Button>() : nullptr)
        close->onClick.AddListener([self] {
            if (self) self->Close();
        });
}

void IAPLimitedOffer::OnEnable() {
    // This exit comes before opened_ is set, so the OnDisable that follows neither shows the
    // navigation again nor tracks a close for a popup that never opened.
    if (Required<TutorialGate>::Get().StepShowing()) {
        gameObject()->SetActive(false);
        return;
    }
    opened_ = true;
    ConnectDBShop::LoadBundle();
    if (!ShopOpen())
        if (AudioManage* audio = AudioManage::instance.get()) audio->PlayIapSound();
    TakeInstance();
    // Lets the sale percentage be worked out afresh once for each showing.
    CheckSalecode = false;
    if (Required<LevelGate>::Get().InLevel()) GameSetting::StopAllAudio();
    transform()->SetLocalPosition({0.f, 0.f, 0.f});
    if (!ShopOpen()) {
        if (UIMapHandle::Instance()) EventDispatcher::Instance().Dispatch<EventName::HideNavi>();
        if (MiniTopbar* mini = MiniTopbar::Instance()) mini->onShow(false, true, true, false);
        else if (UIController* ui = UIController::Instance()) ui->InitMiniTopbar(false, true, true, false);
        if (imgBlack) GameSetting::setAlphaBlack(imgBlack.get(), 0.f);
    }
    SetBoost();
    RefreshData();
    engine::Handle<IAPLimitedOffer> self(this);
    // The first tick is due without delay, after RefreshData has already chosen a form, and the
    // rest follow every second until OnDisable cancels them.
    InvokeRepeating("OnCountDownOffer", [self] {
        if (self) self->OnCountDownOffer();
    }, 0.f, 1.f);
    EventDispatcher::Instance().Dispatch<EventName::HideNavi>();
    MyFirebaseTracking::TrackShowPopup("LimitedOffer", STATE_POPUP::OPEN);
}

void IAPLimitedOffer::OnDisable() {
    GiveUpInstance();
    CancelInvoke();
    if (!opened_) return;
    opened_ = false;
    if (!ShopOpen()) EventDispatcher::Instance().Dispatch<EventName::ShowNavi>();
    MyFirebaseTracking::TrackShowPopup("LimitedOffer", STATE_POPUP::CLOSE);
}

void IAPLimitedOffer::SetBoost() {
    const std::vector<int>& ids = GameSetting::lstBoostBundle;
    for (int id : IconIds)
        if (engine::GameObject* icon = ObjBoost[id - 1].get())
            icon->SetActive(std::find(ids.begin(), ids.end(), id) != ids.end());
    for (auto& label : lstTxtBoost)
        if (label) label->SetText("x" + std::to_string(GameSetting::QuatityBoostBundle));
}

// Chooses the form to show. With prices loaded, the first call stores a window end, and later
// calls restore it, so reopening the popup does not extend the sale. A window started on Monday at
// 10:00 ends on Thursday at 13:00, 75 hours later. Without prices no window is started, so waiting
// for the store uses up none of it.
void IAPLimitedOffer::RefreshData() {
    if (gemReward) gemReward->SetText(std::to_string(GameSetting::B1_Gem));
    const bool taken = DataUtils::HasKey(TakenKey);
    if (OfferPacks::PricesLoaded()) {
        engine::DateTime end;
        if (!DataUtils::HasKey(WindowKey)) {
            timeCount = engine::Clock::Now().AddHours(WindowHours);
            DataUtils::SetString(WindowKey, GameSetting::ConvertTimeToString(timeCount));
        } else if (GameSetting::TryParseExactFormat(DataUtils::GetString(WindowKey), end)) {
            timeCount = end;
        }
        if (taken) OnHideSales();
        else OnShowSales();
        return;
    }
    for (engine::GameObject* part : {countDown.get(), sale.get(), txtSaleCost ? txtSaleCost->gameObject() : nullptr})
        if (part) part->SetActive(false);
    if (startPackPrice) {
        startPackPrice->transform()->SetLocalPosition({0.f, 0.f, 0.f});
        OfferPacks::SetPrice(startPackPrice.get(), GameConstanIAP::IAP_LimatedSale);
    }
    bound = taken ? 2 : 1;
}

// Runs on each tick of a live sale as well as from RefreshData, so everything here must be
// harmless to repeat. The sale price goes on the buy button and the regular price on the label
// beside it.
void IAPLimitedOffer::OnShowSales() {
    SetSaleCode();
    if (startPackPrice) {
        startPackPrice->transform()->SetLocalPosition({0.f, 15.f, 0.f});
        if (OfferPacks::PricesLoaded()) startPackPrice->SetText(GameSetting::getIAPPriceText(GameConstanIAP::IAP_LimatedSale));
    }
    if (txtSaleCost && OfferPacks::PricesLoaded()) txtSaleCost->SetText(GameSetting::getIAPPriceText(GameConstanIAP::IAP_Bundle1));
    for (engine::GameObject* part : {countDown.get(), sale.get(), txtSaleCost ? txtSaleCost->gameObject() : nullptr})
        if (part) part->SetActive(true);
    bound = 1;
}

// Also repeated every second once the bundle is taken, which brings an open popup over to the
// regular form within a tick of the grant.
void IAPLimitedOffer::OnHideSales() {
    if (startPackPrice) {
        startPackPrice->transform()->SetLocalPosition({0.f, 2.5f, 0.f});
        startPackPrice->SetText(GameSetting::getIAPPriceText(GameConstanIAP::IAP_Bundle1));
    }
    for (engine::GameObject* part : {countDown.get(), sale.get(), txtSaleCost ? txtSaleCost->gameObject() : nullptr})
        if (part) part->SetActive(false);
    bound = 2;
}

void IAPLimitedOffer::SetSaleCode() {
    // The tick gets here every second through OnShowSales, but the percentage is computed only
    // once per showing. Both callers of OnShowSales wait for loaded prices, so the flag is never
    // set on a result made without them.
    if (CheckSalecode) return;
    const int percent = IAPStarterKitPopup::PercentSale(GameSetting::getIAPPriceInt(GameConstanIAP::IAP_Bundle1),
                                                        GameSetting::getIAPPriceInt(GameConstanIAP::IAP_LimatedSale));
    if (txtSale) {
        // A result of 30 reads "- 30%"; zero or less hides the label, so it never claims a
        // discount that is not there.
        txtSale->gameObject()->SetActive(percent > 0);
        if (percent > 0) txtSale->SetText("- " + std::to_string(percent) + "%");
    }
    CheckSalecode = true;
}

// Keeps the window rolling. The end is read from storage on every tick, and a new window counts
// from the current time, not from the old end: if the last one ran out a week ago, the next still
// lasts a full 75 hours. Exactly zero seconds left still belongs to the old window.
void IAPLimitedOffer::OnCountDownOffer() {
    if (!OfferPacks::PricesLoaded()) return;
    if (DataUtils::HasKey(TakenKey)) {
        OnHideSales();
        return;
    }
    engine::DateTime end;
    const bool readable = GameSetting::TryParseExactFormat(DataUtils::GetString(WindowKey), end);
    if (readable) timeCount = end;
    timeSpan = timeCount - engine::Clock::Now();
    // An unreadable end counts as run out: a new window starts.
    if (timeSpan.TotalSeconds() < 0 || !readable) {
        timeCount = engine::Clock::Now().AddHours(WindowHours);
        DataUtils::SetString(WindowKey, GameSetting::ConvertTimeToString(timeCount));
        // Taken again from the new end; otherwise the timer would show the negative remainder of
        // the old window for one tick.
        timeSpan = timeCount - engine::Clock::Now();
    }
    OnShowSales();
    if (txtTimer) txtTimer->SetText(OfferPacks::Countdown(timeSpan));
}

// The click sound plays even when an open reward reveal stops the purchase. The grant passed here
// must match the product, since its flag selects the price to sync and the names to track;
// buyIAPSales is the counterpart.
void IAPLimitedOffer::buyIAPs() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    if (RewardIAP2020::Instance()) return;
    OfferPacks::Buy(GameConstanIAP::IAP_Bundle1, [] { GrantBundle(false); return true; });
}

void IAPLimitedOffer::buyIAPSales() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    if (RewardIAP2020::Instance()) return;
    OfferPacks::Buy(GameConstanIAP::IAP_LimatedSale, [] { GrantBundle(true); return true; });
}

// The order matters at the end: the instance is given up and the popup hidden before the map is
// asked to go on with its automatic popups, so this one is no longer current when the next is
// chosen. Time is set back to normal speed only when the map is present.
void IAPLimitedOffer::Close() {
    DataUtils::SetInt(PlayerPrefKey::OPEN_OFFER, 1);
    GiveUpInstance();
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    if (UIMapHandle::Instance()) engine::Time::timeScale = 1.f;
    if (MiniTopbar* mini = MiniTopbar::Instance()) mini->onHide(true);
    Hide();
    if (UIMapHandle* map = UIMapHandle::Instance()) map->InitAutoShowPopup();
}
