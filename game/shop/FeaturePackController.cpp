/*
 * Offers a series of three sale packs, one at a time, as a map popup, inside the shop or attached
 * to another view. Stored keys hold the current pack, the packs that are done and the end of the
 * countdown, so the offer carries on after a restart. OnEnable leads to LoadRowAndView, which
 * starts CountTime once a second; that calls SetUpTakeButton until prices are loaded and boundKey_
 * names the product to buy. GrantPack is static and needs no view, so a purchase confirmed late
 * can still be delivered.
 */
#include "shop/FeaturePackController.h"

#include <algorithm>

#include "core/constants/GameConstan.h"
#include "core/constants/GameConstanIAP.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "map/MiniTopbar.h"
#include "map/UIMapHandle.h"
#include "shop/IAPControler.h"
#include "data/iap/OfferPacks.h"
#include "shop/RewardIAP2020.h"
#include "shop/ShopController.h"
#include "shop/ShopViewLookup.h"

REGISTER_COMPONENT(FeaturePackController);

using Feature::FeatureKey;
using shopview::Optional;
using shopview::OptionalObject;

namespace {

constexpr int LastPack = 3;

// The key's presence is what counts, not its value. It is written when a pack is bought and also
// when its time runs out in the shop, so Taken means bought or passed over.
std::string TakenKey(int idPack) { return std::string(FeatureKey::FeaturePackBuy) + std::to_string(idPack); }

bool SegmentMode() { return ConnectDB::tableGameConfig.IAP_New == 1; }

bool ShopOpen() { return ShopController::Instance() != nullptr; }

// Null when the table has no such pack. The pointer leads into the table's own map, so
// LoadRowAndView copies the row for the view instead of keeping the pointer.
const Feature::FeatureData* Row(int idPack) {
    ConnectDB::LoadFeaturePack();
    const auto row = ConnectDB::_dicFeatureData.find(idPack);
    return row == ConnectDB::_dicFeatureData.end() ? nullptr : &row->second;
}

// The price the sale is taken off, shown struck beside the sale price.
std::string FullPriceKey(int idPack) { return idPack == 3 ? GameConstanIAP::IAP_FEATURE_PACK3 : "featurepack0" + std::to_string(idPack); }

std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// A purchase confirmed after its view has gone, or after a restart, grants the pack its key sells.
const bool registered = [] {
    OfferPacks::Register(GameConstanIAP::IAP_FEATURE_PACK1_SALE, [] { return FeaturePackController::GrantPack(1, GameConstanIAP::IAP_FEATURE_PACK1_SALE, false); });
    OfferPacks::Register(GameConstanIAP::IAP_FEATURE_PACK2_SALE, [] { return FeaturePackController::GrantPack(2, GameConstanIAP::IAP_FEATURE_PACK2_SALE, false); });
    OfferPacks::Register(GameConstanIAP::IAP_FEATURE_PACK3_SALE, [] { return FeaturePackController::GrantPack(3, GameConstanIAP::IAP_FEATURE_PACK3_SALE, false); });
    OfferPacks::Register(GameConstanIAP::IAP_FEATURE_PACK3, [] { return FeaturePackController::GrantPack(3, GameConstanIAP::IAP_FEATURE_PACK3, false); });
    // Fills the button of an open view as soon as prices arrive. After the countdown has ended on
    // the map no tick is left to do it, so this call is then the one that does.
    OfferPacks::OnPricesLoaded([] {
        if (FeaturePackController* pack = FeaturePackController::instance()) pack->SetUpTakeButton();
    });
    return true;
}();

}  // namespace

FeaturePackController* FeaturePackController::instance() { return Current(); }

int FeaturePackController::CurrentPack() { return DataUtils::GetInt(FeatureKey::IDPack, 1); }

bool FeaturePackController::Taken(int idPack) { return DataUtils::HasKey(TakenKey(idPack)); }

// Returns the pack fixed by the player's segment, or 0 when segments are off, the data is missing
// or the segment has no pack. Callers use the 0 as "go by the stored pack". The strings must match
// the stored spelling exactly.
int FeaturePackController::PackOfSegment() {
    if (!SegmentMode()) return 0;
    DataManager* data = DataManager::GetInstance();
    if (!data) return 0;
    const std::string segment = data->m_DataCurrency().TypeUserIAP();
    if (segment == "Minnow") return 1;
    if (segment == "Dolphine") return 2;
    if (segment == "Whale") return 3;
    return 0;
}

// Chooses the store product for a pack. An empty result means there is nothing to sell, and
// SetUpTakeButton then puts the replacement object in place of pack 3.
std::string FeaturePackController::ProductKey(int idPack) {
    switch (idPack) {
        case 1: return GameConstanIAP::IAP_FEATURE_PACK1_SALE;
        case 2: return GameConstanIAP::IAP_FEATURE_PACK2_SALE;
        case 3:
            // Once pack 3 is taken, players outside segment mode go on seeing it at the full
            // price.
            if (Taken(3) && !SegmentMode()) return GameConstanIAP::IAP_FEATURE_PACK3;
            // Inside the shop a segment player who took pack 3 is shown the replacement instead.
            if (Taken(3) && ShopOpen()) return {};
            return GameConstanIAP::IAP_FEATURE_PACK3_SALE;
        default: return {};
    }
}

// From 24 hours up it shows days and hours, below that a clock. 50 hours gives "2d : 02h", 24
// hours "1d : 00h", and one second less "23:59:59".
std::string FeaturePackController::TimeText(engine::TimeSpan left) {
    const int hours = left.Days() * 24 + left.Hours();
    if (hours > 23) return std::to_string(left.Days()) + "d : " + TwoDigits(left.Hours()) + "h";
    return TwoDigits(hours) + ":" + TwoDigits(left.Minutes()) + ":" + TwoDigits(left.Seconds());
}

// Delivers a paid pack and moves the offer on. Gems and coins are added to the account and listed
// separately for the reward popup, so both calls are needed for each. Returns false only when the
// row is missing, before anything has been given or stored.
bool FeaturePackController::GrantPack(int idPack, const std::string& productKey, bool attached) {
    const Feature::FeatureData* row = Row(idPack);
    if (!row) {
        // The store took the payment: the purchase stays undelivered and is named in the log.
        engine::Log::Error("FeaturePackController: table FeaturePack has no row " + std::to_string(idPack) +
                           "; purchase of " + productKey + " grants nothing");
        return false;
    }
    const std::string n = std::to_string(idPack);
    const std::string change = "BUY_FEATURE_PACK_0" + n, detail = "Buy_IAP_Feature" + n;
    IAPControler* shop = IAPControler::instance();
    GameConstan::AddGem(change, TYPE_ECONOMY::BOUGHT, detail, row->Gem, false);
    GameConstan::AddCoin(change, TYPE_ECONOMY::BOUGHT, detail, row->Coin, false);
    shop->LstItemReward.emplace_back(REWARD_TYPE::Gems, row->Gem);
    shop->LstItemReward.emplace_back(REWARD_TYPE::Coins, row->Coin);
    // A row without booster columns passes empty lists and so gives no boosters.
    shop->SetListReward(row->LstIDBoost.value_or(std::vector<int>{}), row->LstQuantityReward.value_or(std::vector<int>{}), 0,
                        0, "FeaturePack");
    DataUtils::SetString(TakenKey(idPack), "Ok");
    // After pack 3 the stored number stays at 3, where ProductKey decides between the sale and the
    // full price.
    if (idPack < LastPack) DataUtils::SetInt(FeatureKey::IDPack, idPack + 1);
    // Without this the next pack would inherit the time left on this one; with the key gone,
    // CountTime sets a new end from the next pack's own hours.
    DataUtils::DeleteKey(FeatureKey::COUNT_DOWN_TIME);
    shop->AddInfinityHeartReward(row->IH);
    IAPControler::SyncPriceIAP(productKey);
    // Comes after the rewards have been collected, since it takes the list as it stands.
    shop->SetRewardView(shop->LstItemReward);
    if (UIController* ui = UIController::Instance()) ui->InitRewardIAP2020Popup();
    if (attached) EventDispatcher::Instance().Dispatch<EventName::PurchaseAttachOffer>();
    OfferPacks::TrackBuy(attached ? "FeaturePack_attach" : "FeaturePack", "Buy_IAP_Feature");
    return true;
}

// Takes is_attach as its one property; another key makes it fail with the error text set.
bool FeaturePackController::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"is_attach"}, error) && engine::ReadProp(props, "is_attach", is_attach, error);
}

void FeaturePackController::Awake() {
    engine::Transform* root = transform();
    imgBlack = OptionalObject(root, "ImgBlack");
    bg = OptionalObject(root, "BG");
    // The view comes in two layouts: with a BG child that holds the parts, or with the parts
    // directly under the root. Only the buy button is required, so the other parts are tested for
    // null wherever they are used.
    engine::Transform* view = bg ? bg->transform() : root;
    btnClose = OptionalObject(view, "BtnClose");
    btnBuyIAP = RequireChild(bg ? "BG/BtnBuyIAP" : "BtnBuyIAP");
    txtPrice = Optional<engine::Text>(view, "BtnBuyIAP/TxtPrice");
    txtSale = Optional<engine::Text>(view, "TxtSale");
    objMore = OptionalObject(view, "More");
    txtMore = Optional<engine::Text>(view, "More/TxtMore");
    objClock = OptionalObject(view, "Clock");
    txtTime = Optional<engine::Text>(view, "Clock/TxtTime");
    objGroup1 = OptionalObject(view, "Group1");
    objGroup2 = OptionalObject(view, "Group2");
    // The replacement object is a sibling of this view, so it can stay visible when this one is
    // switched off.
    objIAP = OptionalObject(root->parent(), "ObjIAP");
    rewards.Bind(view, objGroup1 ? objGroup1->transform() : view);
    if (bindingFailed()) return;
    engine::Handle<FeaturePackController> self(this);
    btnBuyIAP->GetComponent<engine::Button>()->onClick.AddListener([self] {
        if (!self) return;
        // boundKey_ is empty until a price has been shown, so a press before that opens the
        // no-internet popup and cannot start a purchase.
        if (!self->boundKey_.empty()) self->buyIAPs();
        else if (UIController* ui = UIController::Instance()) ui->InitUINoInternetEvent();
    });
}

// True for the map popup. Only then does the view handle its own animation, close button, top bar
// and navigation.
bool FeaturePackController::Standalone() const { return !ShopOpen() && !is_attach; }

void FeaturePackController::OnEnable() {
    if (bindingFailed()) return;
    if (Standalone()) GameSetting::CheckScene(bg.get(), imgBlack.get());
    TakeInstance();
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    // A segment player who is done with pack 3 gets the replacement. This leaves before opened_
    // and the listener are set, so OnDestroy does not report the closing of a view that was not
    // opened.
    if (Taken(LastPack) && SegmentMode()) {
        if (objIAP) objIAP->SetActive(true);
        gameObject()->SetActive(false);
        return;
    }
    if (objIAP) objIAP->SetActive(false);
    if (!DataUtils::HasKey(FeatureKey::IDPack)) DataUtils::SetInt(FeatureKey::IDPack, 1);
    if (Standalone()) {
        if (MiniTopbar* mini = MiniTopbar::Instance()) mini->onShow(true, true, false, true);
        else if (UIController* ui = UIController::Instance()) ui->InitMiniTopbar(true, true, false, true);
        if (auto* close = btnClose ? btnClose->GetComponent<engine::Button>() : nullptr) {
            // OnEnable runs on each showing, so the old listener is removed first; otherwise one
            // press would call Close several times.
            close->onClick.RemoveAllListeners();
            engine::Handle<FeaturePackController> self(this);
            close->onClick.AddListener([self] {
                if (self) self->Close();
            });
        }
        if (imgBlack) GameSetting::setAlphaBlack(imgBlack.get(), 0.f);
        if (bg) AnimShowPopup(bg.get());
        EventDispatcher::Instance().Dispatch<EventName::HideNavi>();
    }
    // The listener stays until OnDestroy, not OnDisable, so the flag keeps a second showing from
    // adding it twice.
    if (!listening_) EventDispatcher::Instance().AddListener<EventName::ReloadFeaturePack>(EVENT_HANDLER(OnReload));
    listening_ = true;
    opened_ = true;
    LoadRowAndView();
    MyFirebaseTracking::TrackShowPopup("FeaturePack", STATE_POPUP::OPEN);
}

// Stops the countdown tick; the next OnEnable starts it again through LoadRowAndView. The stored
// end time is untouched, so time goes on running while the view is hidden.
void FeaturePackController::OnDisable() {
    GiveUpInstance();
    CancelInvoke();
}

void FeaturePackController::OnDestroy() {
    if (listening_) EventDispatcher::Instance().RemoveListener<EventName::ReloadFeaturePack>(EVENT_HANDLER(OnReload));
    listening_ = false;
    GiveUpInstance();
    if (opened_) MyFirebaseTracking::TrackShowPopup("FeaturePack", STATE_POPUP::CLOSE);
}

void FeaturePackController::OnReload() { LoadRowAndView(); }

// Resets the view to the current pack, both on opening and when ReloadFeaturePack is dispatched.
void FeaturePackController::LoadRowAndView() {
    rewards.HideAll();
    if (objMore) objMore->SetActive(false);
    LoadIAPDone = false;
    // The old key is dropped before the pack changes, so the button cannot sell the previous pack
    // while the new price is still to come.
    boundKey_.clear();
    // A segment overrides the stored pack on every load.
    if (const int segment = PackOfSegment()) DataUtils::SetInt(FeatureKey::IDPack, segment);
    const Feature::FeatureData* row = Row(CurrentPack());
    if (!row) {
        engine::Log::Error("FeaturePackController: table FeaturePack has no row " + std::to_string(CurrentPack()) +
                           "; the offer shows nothing");
        CancelInvoke("CountTime");
        return;
    }
    featureData = *row;
    // A reload can come while the tick is running; without the cancel two would run side by side.
    CancelInvoke("CountTime");
    engine::Handle<FeaturePackController> self(this);
    InvokeRepeating("CountTime", [self] {
        if (self) self->CountTime();
    }, 0.f, 1.f);
    FillRewards();
}

void FeaturePackController::FillRewards() {
    const std::vector<engine::GameObject*> boosters =
        rewards.Fill(featureData.Gem, featureData.Coin, featureData.IH, featureData.LstIDBoost.value_or(std::vector<int>{}),
                     featureData.LstQuantityReward.value_or(std::vector<int>{}), ShopOpen());
    if (Standalone()) LayOutRows(boosters);
}

// On the map popup boosters 1, 3 and 5 always open the first row; the others fill it up to three
// and then go to the second, where the hearts follow once three boosters are placed. The icons
// keep their own size, so the second row spaces them as the first does.
void FeaturePackController::LayOutRows(const std::vector<engine::GameObject*>& boosters) {
    if (!objGroup1 || !objGroup2) return;
    // Five or six boosters are shrunk to 0.85 so that they fit.
    const bool crowded = boosters.size() == 5 || boosters.size() == 6;
    for (engine::GameObject* group : {objGroup1.get(), objGroup2.get()})
        group->transform()->SetLocalScale(crowded ? engine::Vec3{0.85f, 0.85f, 1.f} : engine::Vec3{1.f, 1.f, 1.f});
    if (auto* row = objGroup2->GetComponent<engine::HorizontalLayoutGroup>()) row->SetSpacing(crowded ? 90.f : 60.f);
    int placed = 0;
    for (engine::GameObject* booster : boosters) {
        const std::string& name = booster->name();
        // placed counts all boosters, also those kept in the first row by name. For Boost2,
        // Boost4, Boost6, Boost1, Boost7 the first three fill the row, Boost1 joins them by its
        // name, and Boost7 goes to the second row with the hearts.
        const bool firstRow = name == "Boost1" || name == "Boost3" || name == "Boost5" || placed < 3;
        booster->transform()->SetParent((firstRow ? objGroup1 : objGroup2)->transform(), false);
        ++placed;
    }
    if (rewards.hearts.obj)
        rewards.hearts.obj->transform()->SetParent((placed >= 3 ? objGroup2 : objGroup1)->transform(), false);
}

// Runs at once and then every second. It stores the end of the offer the first time, updates the
// clock until then, and decides what follows when the time is up.
void FeaturePackController::CountTime() {
    const engine::DateTime now = engine::Clock::UtcNow();
    // Only a missing key starts a new countdown. With 48 hours in the row, the end is stored as
    // now plus 48 hours and is reused on later openings and after a restart.
    if (!DataUtils::HasKey(FeatureKey::COUNT_DOWN_TIME))
        DataUtils::SetString(FeatureKey::COUNT_DOWN_TIME, GameSetting::ConvertTimeToString(now.AddHours(featureData.TimeCountDown)));
    engine::DateTime end;
    if (!GameSetting::TryParseExactFormat(DataUtils::GetString(FeatureKey::COUNT_DOWN_TIME), end)) return;
    if (end > now) {
        if (objClock && Taken(LastPack)) objClock->SetActive(false);
        if (txtTime) txtTime->SetText(TimeText(end - now));
        SetUpTakeButton();
        return;
    }
    // Inside the shop the offer moves on when its time is up. A segment player gets the same
    // segment's pack with a new countdown, others go from pack 1 to 2 and from 2 to 3, and pack 3
    // simply starts its time again.
    if (ShopOpen()) {
        if (const int segment = PackOfSegment()) {
            DataUtils::SetInt(FeatureKey::IDPack, segment);
        } else if (const int pack = CurrentPack(); pack < LastPack) {
            DataUtils::SetString(TakenKey(pack), "Ok");
            DataUtils::SetInt(FeatureKey::IDPack, pack + 1);
        }
        DataUtils::DeleteKey(FeatureKey::COUNT_DOWN_TIME);
        // This tick is stopped before LoadRowAndView starts the next one, and the end time is
        // deleted before that so the new pack sets its own.
        CancelInvoke("CountTime");
        LoadRowAndView();
        return;
    }
    // On the map or in an attached view the pack stays on offer with the clock stopped. The passed
    // end time is kept, so the shop still finds it expired and moves on.
    CancelInvoke("CountTime");
    SetUpTakeButton();
}

// Called on each tick until it succeeds once; LoadIAPDone then turns further calls into no-ops
// until the next load. An ID of 0 stands for a row that has not been loaded.
void FeaturePackController::SetUpTakeButton() {
    if (LoadIAPDone || featureData.ID == 0) return;
    if (objMore) objMore->SetActive(true);
    boundKey_.clear();
    if (!OfferPacks::PricesLoaded()) {
        OfferPacks::ShowWaitingForPrices(txtPrice.get(), txtSale.get(), objMore.get());
        // LoadIAPDone is still false here, so the next tick or the arrival of the prices tries
        // again.
        return;
    }
    const int pack = CurrentPack();
    const std::string key = ProductKey(pack);
    if (key.empty()) {
        if (pack == LastPack && objIAP) objIAP->SetActive(true);
        if (pack == LastPack) gameObject()->SetActive(false);
        return;
    }
    // At the full price there is no discount to show, so the badge and the struck price are
    // hidden.
    if (key == GameConstanIAP::IAP_FEATURE_PACK3) {
        if (objMore) objMore->SetActive(false);
        if (txtSale) txtSale->gameObject()->SetActive(false);
    } else {
        if (txtSale) {
            txtSale->gameObject()->SetActive(true);
            txtSale->SetText(GameSetting::getIAPPriceText(FullPriceKey(pack)));
        }
        // The badge is the discount of the price against the full price shown beside it.
        const std::string badge = OfferPacks::BadgeTextOf(key, FullPriceKey(pack), featureData.Bonus, is_attach);
        // An empty badge text hides the whole badge instead of leaving a blank one.
        if (objMore) objMore->SetActive(!badge.empty());
        if (txtMore) txtMore->SetText(badge);
    }
    if (txtPrice) txtPrice->SetText(GameSetting::getIAPPriceText(key));
    // Set together with the shown price, so the product bought is the one whose price the player
    // saw.
    boundKey_ = key;
    LoadIAPDone = true;
}

void FeaturePackController::buyIAPs() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    // While the reward popup of an earlier purchase is open, a press starts nothing.
    if (RewardIAP2020::Instance()) return;
    const int pack = CurrentPack();
    // Pack, key and attachment are copied before the store is called: the view may load another
    // pack or be gone by the time the purchase is confirmed, and the grant must match what was
    // paid for.
    const std::string key = boundKey_;
    const bool attached = is_attach;
    OfferPacks::Buy(key, [pack, key, attached] { return GrantPack(pack, key, attached); });
}

// Gives back what the standalone branch of OnEnable took: the top bar is hidden and the navigation
// shown again before the popup itself goes.
void FeaturePackController::Close() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    if (MiniTopbar* mini = MiniTopbar::Instance()) mini->onHide(true);
    EventDispatcher::Instance().Dispatch<EventName::ShowNavi>();
    if (UIMapHandle* map = UIMapHandle::Instance()) map->RefreshShowPopup();
    Hide();
}
