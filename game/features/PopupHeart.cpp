/*
 * Turns the player's hearts and gems into one offer, and handles the video and the store pack
 * beside it. UpdateUI chooses the buttons and lets BuyHeartTypeUser fix price and addHeart;
 * BuyHeart later charges and grants exactly those two values. Videos are held back by a stored
 * count and a stored time, which RewardAds writes and UpdateUI reads. The pack's grant uses
 * nothing of the popup, so it can arrive after the popup has closed. A purchase or a rewarded
 * video ends in Hide, whose closing_ flag turns further attempts away.
 */
#include "features/PopupHeart.h"

#include <string>

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "effects/BoxReward2020.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/services/PurchaseService.h"
#include "data/iap/OfferPacks.h"
#include "engine/ui/Button.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "features/ManagerHeart.h"
#include "map/MiniTopbar.h"
#include "map/TopBarMap.h"
#include "map/UIMapHandle.h"
#include "data/ads/MaxController.h"

REGISTER_COMPONENT(PopupHeart);

namespace {

// The number of rewarded videos so far; RewardAds adds one and UpdateUI compares it with
// VideoLimit.
constexpr const char* AdsCountKey = "ADS_HEART";
// The time of the last rewarded video. The key's presence alone means that a cool-down is being
// tracked.
constexpr const char* AdsTimeKey = "ADS_HEART_TIME_1";
constexpr int VideoRow = 7;
constexpr int PackRow = 22;
constexpr engine::Vec2 LoneButtonSize{319.44f, 96.8f};

void Sound(void (AudioManage::*play)()) {
    if (AudioManage* audio = AudioManage::instance.get()) (audio->*play)();
}

void SetText(const engine::Handle<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetShown(const engine::Handle<engine::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

void SetSize(const engine::Handle<engine::Button>& button, engine::Vec2 size) {
    if (auto* rect = button ? dynamic_cast<engine::RectTransform*>(button->transform()) : nullptr) rect->SetSizeDelta(size);
}

// Loads the table on first use and returns a pointer into it, or null when the table or the row is
// missing, so callers have to test the result.
const TableFreeBoostAds* VideoSettings() {
    if (!ConnectDB::_tableFreeBoostAds) ConnectDB::LoadFreeBoostAdsData();
    if (!ConnectDB::_tableFreeBoostAds) return nullptr;
    auto row = ConnectDB::_tableFreeBoostAds->find(VideoRow);
    return row == ConnectDB::_tableFreeBoostAds->end() ? nullptr : &row->second;
}

const TableShop* PackSettings() {
    if (!ConnectDB::_tableShop) ConnectDB::LoadDataShop();
    if (!ConnectDB::_tableShop) return nullptr;
    auto row = ConnectDB::_tableShop->find(PackRow);
    return row == ConnectDB::_tableShop->end() ? nullptr : &row->second;
}

bool OnMap() { return GameSetting::STATUSGAME == STATUSGAME::SceneMap && UIMapHandle::Instance(); }

}  // namespace

int PopupHeart::HeartPrice() { return GameSetting::priceBuyHeart; }
// Without the table row the limit is 0, and since the watched count starts at 0 the video button
// is then hidden.
int PopupHeart::VideoLimit() { return VideoSettings() ? VideoSettings()->Quantity : 0; }
int PopupHeart::VideoCoolDownMinutes() { return VideoSettings() ? VideoSettings()->Time : 0; }
namespace {
// The unlimited-hearts pack of the "Shop" table; its product id is known once the table is read.
const bool registered = OfferPacks::RegisterSeller([](const std::string& productId) -> OfferPacks::GrantFn {
    // The table is read when a product id is looked up, not while this initializer runs at program
    // start.
    const TableShop* pack = PackSettings();
    // An empty function answers that the id is not this pack's, or that the pack has no minutes to
    // give.
    if (!pack || pack->Name.empty() || pack->Name != productId || pack->IH <= 0) return {};
    const int minutes = pack->IH;
    // Captures the number and not the row, so the grant doesn't depend on the table staying
    // loaded.
    return [minutes] {
        GameConstan::AddInfinityHeart(minutes);
        return true;
    };
});
}  // namespace

int PopupHeart::PackMinutes() { return PackSettings() ? PackSettings()->IH : 0; }

void PopupHeart::Awake() {
    imgBlack = engine::Handle<engine::GameObject>(RequireChild("ImgBlack"));
    BG = engine::Handle<engine::GameObject>(RequireChild("BG"));
    btnClose = engine::Handle<engine::Button>(Require<engine::Button>("BG/BtnClose"));
    btnWatchAds = engine::Handle<engine::Button>(Require<engine::Button>("BG/Buttons/BtnWatchAds"));
    btnBuy = engine::Handle<engine::Button>(Require<engine::Button>("BG/Buttons/BtnBuy"));
    btnOk = engine::Handle<engine::Button>(Require<engine::Button>("BG/Buttons/BtnOk"));
    btnBuyIAP = engine::Handle<engine::Button>(Require<engine::Button>("BG/BtnBuyIAP"));
    txtPriceHeart = engine::Handle<engine::Text>(Require<engine::Text>("BG/Buttons/BtnBuy/Price"));
    txtcountHeart = engine::Handle<engine::Text>(Require<engine::Text>("BG/Buttons/BtnBuy/Count"));
    txtCommentHeart = engine::Handle<engine::Text>(Require<engine::Text>("BG/Comment"));
    txtIapHeart = engine::Handle<engine::Text>(Require<engine::Text>("BG/BtnBuyIAP/Minutes"));
    txtCountTime = engine::Handle<engine::Text>(Require<engine::Text>("BG/Heart/Time"));
    textheart = engine::Handle<engine::Text>(Require<engine::Text>("BG/Heart/Count"));
    TakeInstance();
    engine::Handle<PopupHeart> self(this);
    // Old listeners go first, so that one tap runs one action. The handle test drops a tap that
    // arrives after the popup is destroyed.
    auto bind = [self](const engine::Handle<engine::Button>& button, void (PopupHeart::*action)()) {
        if (!button) return;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self, action] { if (self) (self.get()->*action)(); });
    };
    bind(btnBuy, &PopupHeart::BuyHeart);
    bind(btnWatchAds, &PopupHeart::WatchAds);
    bind(btnClose, &PopupHeart::OnclickBtnClose);
    bind(btnOk, &PopupHeart::OnclickBtnClose);
    bind(btnBuyIAP, &PopupHeart::BuyPack);
    SetText(txtIapHeart, std::to_string(PackMinutes()) + "m");
    SetText(textheart, std::to_string(GameConstan::GetHeart()));
}

void PopupHeart::OnEnable() {
    TakeInstance();
    if (OnMap()) {
        EventDispatcher::Instance().Dispatch<EventName::HideNavi>();
        // A bar that is already there is reused; otherwise the UI controller creates one with the
        // same four flags.
        if (MiniTopbar* bar = MiniTopbar::Instance()) bar->onShow(false, true, false, true);
        else if (UIController* ui = UIController::Instance()) ui->InitMiniTopbar(false, true, false, true);
    }
    GameSetting::setAlphaBlack(imgBlack.get(), 0.f);
    // The price of a single heart. With hearts missing, UpdateUI replaces it with the total of the
    // offer.
    SetText(txtPriceHeart, std::to_string(HeartPrice()));
    UpdateUI();
    MyFirebaseTracking::TrackShowPopup("PopupHeart", STATE_POPUP::OPEN);
}

void PopupHeart::OnDestroy() {
    // The instance is given up on destruction and not on disabling, in keeping with
    // KeepWhileDisabled.
    GiveUpInstance();
    MyFirebaseTracking::TrackShowPopup("PopupHeart", STATE_POPUP::CLOSE);
}

void PopupHeart::Update() {
    if (ManagerHeart* hearts = ManagerHeart::Instance()) SetText(txtCountTime, hearts->strTimeHeart);
    SetText(textheart, std::to_string(GameConstan::GetHeart()));
}

void PopupHeart::UpdateUI() {
    if (GameConstan::GetHeart() < GameConstan::maxHeart) {
        SetShown(btnBuy, true);
        // Fixes the offer and may hide the buy button again when there is no price, so it has to
        // follow the line that shows the button.
        BuyHeartTypeUser();
        SetShown(btnOk, false);
        SetText(txtCommentHeart, I18nExtension::GetTextI18n("PopupHeart2"));
        const int watched = DataUtils::GetInt(AdsCountKey, 0);
        if (!DataUtils::HasKey(AdsTimeKey)) {
            SetShown(btnWatchAds, watched < VideoLimit());
        } else {
            engine::DateTime last;
            // An unreadable time keeps the button as it is until the new day clears it.
            if (GameSetting::TryParseExactFormat(DataUtils::GetString(AdsTimeKey, ""), last) &&
                last.AddMinutes(VideoCoolDownMinutes()) < engine::Clock::Now()) {
                // Dropping the key ends the cool-down, and later calls then look at the count
                // alone. With a cool-down of 15 minutes, a time stored at 10:00 is dropped by the
                // first call after 10:15.
                DataUtils::DeleteKey(AdsTimeKey);
                SetShown(btnWatchAds, watched < VideoLimit());
            }
        }
        // Checked once the video button is settled: the buy button takes the wide size only when
        // it stands alone.
        if (btnWatchAds && !btnWatchAds->gameObject()->activeSelf()) SetSize(btnBuy, LoneButtonSize);
    } else {
        SetShown(btnBuy, false);
        SetShown(btnWatchAds, false);
        SetShown(btnOk, true);
        SetText(txtCommentHeart, I18nExtension::GetTextI18n("F14"));
        SetSize(btnOk, LoneButtonSize);
    }
}

// Sets price and addHeart for BuyHeart. With 5 hearts missing at 10 gems each, 35 gems offer 3
// hearts for 30, and 70 gems offer all 5 for 50. With 8 gems, a player without purchases is
// offered 1 heart for 10, and one with purchases all 5 for 50.
void PopupHeart::BuyHeartTypeUser() {
    const int p = HeartPrice();
    const int missing = GameConstan::maxHeart - GameConstan::GetHeart();
    index = missing;
    if (p <= 0) {
        // Without a price there is no offer: a free or negative heart price would give hearts away.
        engine::Log::WarningOnce("PopupHeart.price", "PopupHeart: the \"BoostShop\" table gives no positive heart price (row 13); "
                                                     "the gem offer is off");
        // With addHeart at 0, BuyHeart returns before it charges or grants.
        addHeart = price = gem = 0;
        SetShown(btnBuy, false);
        return;
    }
    // Whole hearts the balance pays for, rounded down. The test above also keeps a zero price out
    // of this division.
    gem = GameConstan::GetGem() / p;
    DataManager* data = DataManager::GetInstance();
    const bool paid = data && data->m_DataCurrency().TotalPurchases() > 0;
    if (gem > 0 && gem < missing) {
        price = gem * p;
        addHeart = gem;
        SetText(txtcountHeart, "+" + std::to_string(gem));
    } else if (gem < 1 && !paid) {
        price = p;
        addHeart = 1;
        SetText(txtcountHeart, "+1");
    } else {
        // Reached with gems for every missing heart, or with too few for even one when the player
        // has bought something before.
        price = missing * p;
        addHeart = missing;
        SetText(txtcountHeart, I18nExtension::GetTextI18n("Full"));
    }
    SetText(txtPriceHeart, std::to_string(price));
}

void PopupHeart::BuyHeart() {
    Sound(&AudioManage::PlayButtonNormalClick);
    if (closing_ || addHeart <= 0) return;
    const int gems = GameConstan::GetGem();
    // The balance is read again at the tap, because an offer may cost more than the player has. A
    // price of 50 against 8 gems opens the shop with the missing 42.
    if (gems < price) {
        if (UIController* ui = UIController::Instance()) ui->InitShopAI(price - gems);
        return;
    }
    // Taken before the deduction, so it keeps the balance from before the purchase.
    GameSetting::Current_Gems_Temp = gems;
    GameConstan::MinusGems("BuyHeart", "Popup_Heart", price, false);
    GameConstan::AddHeart(addHeart, false);
    Hide();
    if (TopBarMap* bar = TopBarMap::Instance()) {
        // Comes after both balances have changed, so that the top bar works from the new values.
        bar->UpdateCoinsGemEffect();
        if (ManagerHeart* hearts = ManagerHeart::Instance()) hearts->PlusHeart();
    }
}

void PopupHeart::WatchAds() {
    Sound(&AudioManage::PlayButtonNormalClick);
    if (closing_ || rewarding_) return;
    if (!GameConstan::HasInternet()) {
        if (UIMapHandle* map = UIMapHandle::Instance()) map->OnInitUINoInternet(false);
        return;
    }
    MaxController* ads = MaxController::Instance();
    if (!ads) return;
    // Blocks a second video while one is running. Only an unrewarded video clears it; after a
    // rewarded one the popup closes.
    rewarding_ = true;
    engine::Handle<PopupHeart> self(this);
    ads->ShowRewardedVideo([self](bool watched) {
        if (!self) return;
        if (watched) self->RewardAds();
        else self->rewarding_ = false;
    }, "Popup Heart", "AdsPopupHeart");
}

void PopupHeart::RewardAds() {
    if (closing_) return;
    GameSetting::AddScoreDailyTask(9, 1);
    GameSetting::AddScoreDailyTask(10, 1);
    // Stored in the same clock that UpdateUI compares with; changing one without the other would
    // shift the cool-down by the difference.
    DataUtils::SetString(AdsTimeKey, GameSetting::ConvertTimeToString(engine::Clock::Now()));
    DataUtils::SetInt(AdsCountKey, DataUtils::GetInt(AdsCountKey, 0) + 1);
    GameConstan::AddHeart(1, false);
    RewardsAds.emplace_back(REWARD_TYPE::Heart, 1);
    // The box has to be opened before AddItems can fill it. The heart is already in the balance,
    // so a box that doesn't open costs the player only the display.
    if (UIController* ui = UIController::Instance()) ui->InitBoxReward();
    if (!BoxReward2020::AddItems(RewardsAds)) engine::Log::Warning("PopupHeart: no reward box opened; the video's heart was given unseen");
    RewardsAds.clear();
    Hide();
}

void PopupHeart::BuyPack() {
    // No new purchase starts while a reward box is present.
    if (closing_ || BoxReward2020::Instance()) return;
    const TableShop* pack = PackSettings();
    if (!pack || pack->IH <= 0 || pack->Name.empty()) {
        engine::Log::WarningOnce("PopupHeart.pack", "PopupHeart: the \"Shop\" table has no unlimited-hearts pack (row 22)");
        return;
    }
    // Copied out for the grant, which may run long after this call and holds neither the popup nor
    // the table row.
    const int minutes = pack->IH;
    // The store runs the grant once per confirmed purchase, whatever happens to this popup meanwhile.
    engine::PurchaseService::Buy(pack->Name, [minutes] {
        GameConstan::AddInfinityHeart(minutes);
        if (UIController* ui = UIController::Instance()) ui->InitBoxReward();
        BoxReward2020::AddItems({{REWARD_TYPE::HeartIntiny, minutes}});
        return true;
    });
    Hide();
}

void PopupHeart::OnclickBtnClose() {
    Sound(&AudioManage::PlayButtonClose);
    Hide();
}

void PopupHeart::Hide() {
    // BuyHeart, RewardAds, BuyPack and the close buttons all end here; the flag makes the
    // navigation event and the bar's hiding happen once.
    if (closing_) return;
    closing_ = true;
    EventDispatcher::Instance().Dispatch<EventName::ShowNavi>();
    if (MiniTopbar* bar = MiniTopbar::Instance()) bar->onHide(true);
    PopupBase::Hide();
}
