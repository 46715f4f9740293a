/*
 * Runs three timed pack popups with one shared base class, where the step number from 1 to 3
 * selects contents, keys, hours and product. Opening a popup records it in a file-wide slot, fills
 * its rewards and restores or starts the pack's stored end; the per-frame countdown then shows the
 * sale once prices are loaded. The buy button sends the step's product to the store, and the
 * confirmed purchase comes back to a static grant that finds the popup again through its slot. End
 * times and taken marks are stored per restaurant.
 */
#include "shop/IAPManagerStarterPack.h"
#include "core/play/LevelGate.h"
#include "core/util/Required.h"

#include "core/constants/GameConstan.h"
#include "core/constants/GameConstanIAP.h"
#include "core/constants/GetSpriteBoost.h"
#include "core/constants/PlayerPrefKey.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "data/store/DataUtils.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/MiniTopbar.h"
#include "shop/IAPControler.h"
#include "data/iap/OfferPacks.h"
#include "shop/RewardIAP2020.h"

REGISTER_COMPONENT(IAPManagerStarterPack);
REGISTER_COMPONENT(UISpecialOfferHandle);
REGISTER_COMPONENT(IAPManagerMegaPack);

namespace {

// Indexed directly by step, so slot 0 stays empty. OnEnable fills a slot and OnDisable clears it.
engine::Handle<WelcomePackPopup> opened[4];

using Pack = WelcomePackPopup::Values;

// Steps other than 1 and 2 fall through to the mega pack. The two list members point at the live
// tables rather than copies, and they are null for step 1, which has no boosters.
Pack ValuesOf(int step) {
    if (step == 1) return {GameSetting::CoinsStarterPack, GameSetting::GemStarterPack, GameSetting::infinityHeartWelcomePack,
                           GameSetting::MoreStarterPack, nullptr, nullptr};
    if (step == 2) return {GameSetting::CoinSpecialOffer, GameSetting::GemSpecialOffer, GameSetting::infinityHeartSPWelcomePack,
                           GameSetting::MoreSpecialPack, &GameSetting::lstBoostSpecial, &IAPControler::SpecialOfferCounts()};
    return {GameSetting::CoinMegaPack, GameSetting::GemMegaPack, GameSetting::infinityHeartMegaPack, GameSetting::MoreMegaPack,
            &GameSetting::lstBoostMegaPack, &GameSetting::lstRewardMegaPack};
}

const char* ShowName(int step) { return step == 1 ? "WelcomePack" : step == 2 ? "SupperWelcomePack" : "MegaPack"; }

// Reads the restaurant id on each call, so the keys built from it follow whichever restaurant is
// current at that moment.
std::string R() { return std::to_string(GameSetting::IDRestaurant); }

template <class T> engine::Handle<T> Optional(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root->Find(path);
    return engine::Handle<T>(t ? t->gameObject()->GetComponent<T>() : nullptr);
}

engine::Handle<engine::GameObject> OptionalObject(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root->Find(path);
    return engine::Handle<engine::GameObject>(t ? t->gameObject() : nullptr);
}

// Ties each step's sale product to its grant during static initialization. GrantPack returns
// nothing, so the closure reports success itself.
const bool registered = [] {
    PopupRegistry::Register("MegaPack", "UI/Gameplay/MegaPack");
    for (int step = 1; step <= 3; ++step)
        OfferPacks::Register(WelcomePackPopup::SaleKey(step), [step] { WelcomePackPopup::GrantPack(step); return true; });
    // Only the first two steps are refreshed when prices arrive. An open mega pack picks them up
    // in its next countdown step, which checks PricesLoaded each frame.
    OfferPacks::OnPricesLoaded([] {
        for (int step = 1; step <= 2; ++step)
            if (WelcomePackPopup* popup = WelcomePackPopup::Open(step)) popup->RefreshData();
    });
    return true;
}();

}  // namespace

WelcomePackPopup::Values WelcomePackPopup::PackValues(int step) { return ValuesOf(step); }

// The downcasts here hold because a popup enters the slot named by its own Step(), and each of
// these classes returns a different number.
IAPManagerStarterPack* IAPManagerStarterPack::instance() { return static_cast<IAPManagerStarterPack*>(Open(1)); }
UISpecialOfferHandle* UISpecialOfferHandle::Instance() { return static_cast<UISpecialOfferHandle*>(Open(2)); }
IAPManagerMegaPack* IAPManagerMegaPack::Instance() { return static_cast<IAPManagerMegaPack*>(Open(3)); }

// The range check turns a step such as 0 or 4 into null instead of reading outside the intended
// slots.
WelcomePackPopup* WelcomePackPopup::Open(int step) { return step >= 1 && step <= 3 ? opened[step].get() : nullptr; }

std::string WelcomePackPopup::CountdownKey(int step) {
    const std::string_view key = step == 1   ? PlayerPrefKey::COUNT_DOWN_TIMER_STARTERPACK
                                 : step == 2 ? PlayerPrefKey::COUNT_DOWN_TIMER_SPECIAL_OFFER
                                             : PlayerPrefKey::COUNT_DOWN_TIMER_MEGA_PACK;
    // For restaurant 3 the key ends in "_3", so each restaurant keeps its own end for the same
    // pack.
    return std::string(key) + "_" + R();
}

std::string WelcomePackPopup::TakenKey(int step) {
    return std::string(step == 1 ? "BUY_STARTER_PACK_" : step == 2 ? "BUY_SPECIAL_OFFER_" : "BUY_MEGA_PACK_") + R();
}

int WelcomePackPopup::Hours(int step) { return step == 1 ? 24 : 48; }

const std::string& WelcomePackPopup::SaleKey(int step) {
    return step == 1 ? GameConstanIAP::IAP_WELCOMEPACK_SALE
           : step == 2 ? GameConstanIAP::IAP_SUPER_WELCOMEPACK_SALE
                       : GameConstanIAP::IAP_MEGA_WELCOMEPACK_SALE;
}

// The contents are granted first so that the pending list is complete when the reveal opens.
// Outside a level no reveal is requested here.
void WelcomePackPopup::GrantPack(int step) {
    GrantContents(step);
    if (Required<LevelGate>::Get().InLevel()) {
        if (UIController* ui = UIController::Instance()) ui->InitRewardIAP2020Popup();
        // The entry is added only when the list holds exactly one item; an empty list or one
        // already extended is left alone.
        if (RewardIAP2020::UserinteractBuyIAPGamePlay.size() == 1)
            RewardIAP2020::UserinteractBuyIAPGamePlay.push_back("buyIAPSales");
    }
    const char* popup = step == 1 ? "WELCOMEPACK" : step == 2 ? "SUPER_WELCOMEPACK_SALE" : "MEGA_PACK";
    const char* product = step == 1 ? "Buy_WELCOMEPACK_SALE" : step == 2 ? "Buy_SUPER_WELCOMEPACK_SALE" : "Buy_MEGA_PACK";
    // Exactly one of the two tracking calls runs per purchase: the mega pack reports before its
    // popup is hidden, the other two afterwards.
    if (step == 3) OfferPacks::TrackBuy(popup, product);
    // The popup can be gone when the store confirms, so a null slot is a normal case and the grant
    // stands without it.
    if (WelcomePackPopup* open = Open(step)) open->Hide();
    if (step != 3) OfferPacks::TrackBuy(popup, product);
}

// Credits coins and gems straight away, and also queues them in LstItemReward, the list passed on
// for display. The booster and heart calls then extend the grant by step before the list is handed
// over.
void WelcomePackPopup::GrantContents(int step) {
    IAPControler* shop = IAPControler::instance();
    const Pack pack = ValuesOf(step);
    const char* change = step == 1 ? "BUY_IAP_WELCOMEPACK_SALE" : step == 2 ? "BUY_SUPER_WELCOMEPACK_SALE" : "BUY_IAP_MEGA_PACK";
    const char* detail = step == 1 ? "Buy_IAP_STARTERPARK" : step == 2 ? "Buy_IAP_SUPER_WELCOMEPACK_SALE" : "Buy_IAP_MEGA_PACK";
    GameConstan::AddCoin(change, TYPE_ECONOMY::BOUGHT, detail, pack.coins, false);
    GameConstan::AddGem(change, TYPE_ECONOMY::BOUGHT, detail, pack.gems, false);
    shop->LstItemReward.emplace_back(REWARD_TYPE::Coins, pack.coins);
    shop->LstItemReward.emplace_back(REWARD_TYPE::Gems, pack.gems);
    IAPControler::SyncPriceIAP(SaleKey(step));
    // The reveal lists coins and gems, then boosters and hearts in each pack's own order.
    if (step == 1) {
        shop->AddInfinityHeartReward(pack.hearts);
    } else if (step == 2) {
        shop->SetBoostCbSO(pack.coins, pack.gems, "SuperWelcomePack");
        shop->AddInfinityHeartReward(pack.hearts);
    } else {
        shop->AddInfinityHeartReward(pack.hearts);
        shop->SetBoostCbMegaPack(pack.coins, pack.gems, "MegaPack");
    }
    shop->SetRewardView(shop->LstItemReward);
    // Written last, after the contents have gone out, under the key of the current restaurant.
    DataUtils::SetString(TakenKey(step), "OK");
}

void WelcomePackPopup::Awake() {
    engine::Transform* root = transform();
    main = OptionalObject(root, "Main");
    imgBlack = OptionalObject(root, "ImgBlack");
    txtTime = Optional<engine::Text>(root, "Main/CountDown/TxtTime");
    objCountDown = OptionalObject(root, "Main/CountDown");
    txtRewardCoin = Optional<engine::Text>(root, "Main/Rewards/Coin/TxtCoin");
    imgCoins = Optional<engine::Image>(root, "Main/Rewards/Coin/ImgCoin");
    txtRewardGem = Optional<engine::Text>(root, "Main/Rewards/Gem/TxtGem");
    objHeart = OptionalObject(root, "Main/Rewards/Heart");
    txtInfinityHeart = Optional<engine::Text>(root, "Main/Rewards/Heart/TxtHeart");
    groupReward = OptionalObject(root, "Main/Rewards");
    objMore = OptionalObject(root, "Main/More");
    txtMore = Optional<engine::Text>(root, "Main/More/TxtMore");
    btnBuy = OptionalObject(root, "Main/BtnBuy");
    txtPrice = Optional<engine::Text>(root, "Main/BtnBuy/TxtPrice");
    txtPriceSale = Optional<engine::Text>(root, "Main/TxtPriceSale");
    btnClose = OptionalObject(root, "Main/BtnClose");
    // Both vectors get one entry per cell even if the child is missing, so SetRewardBoost can use
    // a single index for icon and label.
    for (int i = 1; i <= 3; ++i) {
        txtRewardBoost.push_back(Optional<engine::Text>(root, "Main/Rewards/Boost" + std::to_string(i) + "/Txt"));
        imgBoost.push_back(Optional<engine::Image>(root, "Main/Rewards/Boost" + std::to_string(i)));
    }
    // The button listeners capture this handle and test it on every click, so they do nothing once
    // the popup no longer exists.
    engine::Handle<WelcomePackPopup> self(this);
    if (auto* buy = btnBuy ? btnBuy->GetComponent<engine::Button>() : nullptr)
        buy->onClick.AddListener([self] {
            // A click counts only after buyBound_ is set, either by the fallback in RefreshData or
            // by OnShowSales. Nothing sets it back to false, so the button stays live for this
            // popup from then on.
            if (self && self->buyBound_) self->buyIAPSales();
        });
    if (auto* close = btnClose ? btnClose->GetComponent<engine::Button>() : nullptr)
        close->onClick.AddListener([self] {
            if (self) self->Close();
        });
}

void WelcomePackPopup::OnEnable() {
    const int step = Step();
    GameSetting::CheckScene(main.get(), imgBlack.get());
    // The first popup to open for a step keeps the slot; a second one of the same step does not
    // displace it.
    if (!opened[step]) opened[step] = engine::Handle<WelcomePackPopup>(this);
    opened_ = true;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayIapSound();
    if (Required<LevelGate>::Get().InLevel()) GameSetting::StopAllAudio();
    if (MiniTopbar* mini = MiniTopbar::Instance()) mini->onShow(true, true, step != 1, false);
    else if (UIController* ui = UIController::Instance()) ui->InitMiniTopbar(true, true, step != 1, false);
    pricesMissingAtOpen_ = !OfferPacks::PricesLoaded();
    // Must run before the first Update, because it sets timeCount, from which the countdown
    // subtracts the current time.
    RefreshData();
    GameSetting::setAlphaBlack(imgBlack.get(), 0.f);
    // Without prices the badge stays hidden, as RefreshData left it; OnShowSales brings it up
    // later.
    if (OfferPacks::PricesLoaded()) ShowBadge();
    if (main) AnimShowPopup(main.get());
    MyFirebaseTracking::TrackShowPopup(ShowName(step), STATE_POPUP::OPEN);
}

void WelcomePackPopup::OnDisable() {
    const int step = Step();
    // Only the popup that holds the slot may empty it, otherwise closing a second instance would
    // make Open lose the first.
    if (opened[step].get() == this) opened[step].Reset();
    if (opened_) MyFirebaseTracking::TrackShowPopup(ShowName(step), STATE_POPUP::CLOSE);
    opened_ = false;
}

// Can run repeatedly on an open popup: it rewrites every reward from the current tables and keeps
// a stored end that parses, so a refresh does not lengthen the offer.
void WelcomePackPopup::RefreshData() {
    const int step = Step();
    // Prices that arrive later are shown by the next countdown step, past the end too.
    salesShown_ = false;
    const Pack pack = ValuesOf(step);
    if (engine::Text* coins = txtRewardCoin.get()) coins->SetText(std::to_string(pack.coins));
    if (engine::Text* gems = txtRewardGem.get()) gems->SetText(std::to_string(pack.gems));
    if (step != 3) GameSetting::ChangeUICoin(imgCoins.get());
    if (objHeart) objHeart->SetActive(pack.hearts > 0);
    if (pack.hearts > 0) {
        if (engine::Text* hearts = txtInfinityHeart.get()) hearts->SetText(OfferPacks::HeartText(pack.hearts));
        if (step != 1 && groupReward) groupReward->transform()->SetLocalScale({0.8f, 0.8f, 1.f});
    }
    // Skipped for step 1, whose list pointers are null and would be dereferenced in
    // SetRewardBoost.
    if (step != 1) SetRewardBoost();
    // Until prices arrive the pack can still be bought: the price label goes through SetPrice and
    // the button is armed at once, while the badge and the comparison price are hidden.
    if (!OfferPacks::PricesLoaded()) {
        if (objMore) objMore->SetActive(false);
        if (txtPriceSale) txtPriceSale->gameObject()->SetActive(false);
        if (step == 3 && objCountDown) objCountDown->SetActive(false);
        OfferPacks::SetPrice(txtPrice.get(), SaleKey(step));
        buyBound_ = true;
    }
    const std::string key = CountdownKey(step);
    engine::DateTime end;
    // A valid stored end is reused as it is, even if already past. A super welcome pack first
    // shown on Monday at 10:00 ends on Wednesday at 10:00 however often it is opened. An end that
    // cannot be parsed is replaced by a new window.
    if (DataUtils::HasKey(key) && GameSetting::TryParseExactFormat(DataUtils::GetString(key), end)) {
        timeCount = end;
    } else {
        timeCount = engine::Clock::Now().AddHours(Hours(step));
        DataUtils::SetString(key, GameSetting::ConvertTimeToString(timeCount));
    }
}

// Fills the three cells from two parallel lists. With ids {3, 30} and counts {2}, the first cell
// reads "x2", the second gets the timed wording for 0 and the third is hidden. Ids past the third
// have no cell here.
void WelcomePackPopup::SetRewardBoost() {
    const Pack pack = ValuesOf(Step());
    const std::vector<int>& ids = *pack.boosts;
    const std::vector<int>& counts = *pack.counts;
    for (size_t i = 0; i < txtRewardBoost.size(); ++i) {
        engine::Text* label = txtRewardBoost[i].get();
        engine::Image* icon = imgBoost[i].get();
        const bool shown = i < ids.size();
        if (icon) icon->gameObject()->SetActive(shown);
        if (!shown) continue;
        // A booster without its count is shown and granted as none.
        const int count = i < counts.size() ? counts[i] : 0;
        // Ids above 27 are worded as timed boosters: 27 still gets an "x" count, 28 does not.
        if (label) label->SetText(ids[i] > 27 ? OfferPacks::TimedBoostText(count) : "x" + std::to_string(count));
        if (icon)
            if (GetSpriteBoost* sprites = GetSpriteBoost::Instance()) icon->SetSprite(sprites->GetSprite(ids[i]));
    }
}

// Runs every frame. While time is left it repeats the sale display and the label; after the end it
// works only until the sale has been shown once.
void WelcomePackPopup::OnCountDownOffer() {
    timeSpan = timeCount - engine::Clock::Now();
    const bool ended = timeSpan.TotalSeconds() <= 0;
    // Past its end a popup that showed its sale stays as it was: the label keeps its last text. One
    // opened after the end still shows its price, with the countdown at zero.
    if (ended && salesShown_) return;
    // With prices still missing, salesShown_ stays false, so an ended offer keeps coming back here
    // until they load, is then displayed once, and the next frame returns early.
    if (OfferPacks::PricesLoaded()) {
        OnShowSales();
        salesShown_ = true;
    }
    // After the end an empty span is passed, so the label shows zero rather than a negative time.
    if (engine::Text* label = txtTime.get()) label->SetText(OfferPacks::Countdown(ended ? engine::TimeSpan{} : timeSpan));
}

void WelcomePackPopup::OnShowSales() {
    const int step = Step();
    if (engine::Text* price = txtPrice.get()) price->SetText(GameSetting::getIAPPriceText(SaleKey(step)));
    // The mega pack has no regular product to compare with, so its former price label is left
    // alone.
    if (step != 3)
        if (engine::Text* regular = txtPriceSale.get())
            regular->SetText(GameSetting::getIAPPriceText(step == 1 ? GameConstanIAP::IAP_WELCOMEPACK
                                                                    : GameConstanIAP::IAP_SUPER_WELCOMEPACK));
    // Undoes the hiding that RefreshData applied to the mega pack's countdown while prices were
    // missing.
    if (objCountDown) objCountDown->SetActive(true);
    ShowBadge();
    buyBound_ = true;
}

void WelcomePackPopup::ShowBadge() {
    const int step = Step();
    // The mega pack passes an empty regular product, which leaves its bonus value as the source
    // for the badge. An empty result hides the badge object.
    const std::string regular = step == 1   ? GameConstanIAP::IAP_WELCOMEPACK
                                : step == 2 ? GameConstanIAP::IAP_SUPER_WELCOMEPACK
                                            : std::string();
    const std::string badge = OfferPacks::BadgeTextOf(SaleKey(step), regular, ValuesOf(step).more, false);
    if (objMore) objMore->SetActive(!badge.empty());
    if (engine::Text* more = txtMore.get()) more->SetText(badge);
}

void WelcomePackPopup::buyIAPSales() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    // An open reward reveal blocks a new purchase; the click sound has already played by then.
    if (RewardIAP2020::Instance()) return;
    const int step = Step();
    // The step is copied into the callback in place of the popup, so the grant can run after this
    // object is destroyed.
    OfferPacks::Buy(SaleKey(step), [step] { GrantPack(step); return true; });
}

// The path of the close button. GrantPack calls Hide directly, so a purchase does not set the
// OPEN_OFFER flag or ask the level gate for its loading view.
void WelcomePackPopup::Close() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    DataUtils::SetInt(PlayerPrefKey::OPEN_OFFER, 1);
    Required<LevelGate>::Get().ShowLoading();
    if (MiniTopbar* mini = MiniTopbar::Instance()) mini->onHide(true);
    Hide();
}
