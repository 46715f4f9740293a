/*
 * Turns confirmed purchases into rewards and keeps the prices and spending records behind them. A
 * product id enters at GrantProduct, which finds the shop pack or offer that sells it; the grant
 * credits the player and appends what was given to LstItemReward. SetRewardView then empties that
 * shared list into a routine that waits for the reveal popup, so a grant must finish its appends
 * before calling it. SyncPriceIAP books the price and updates the player's spending labels.
 * LoadPrices fills the price texts that the shop and the offers show.
 */
#include "shop/IAPControler.h"
#include "core/play/LevelGate.h"
#include "core/util/Required.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "core/constants/GameConstan.h"
#include "core/constants/GameConstanIAP.h"
#include "core/constants/PlayerPrefKey.h"
#include "core/state/GameSettingIAP.h"
#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/database/ConnectDBAds.h"
#include "data/database/ConnectDBShop.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Log.h"
#include "engine/services/Analytics.h"
#include "engine/services/PurchaseService.h"
#include "engine/services/SocialPlatform.h"
#include "shop/ItemShopBundle.h"
#include "shop/IAPManagerStarterPack.h"
#include "shop/ItemShopGem.h"
#include "data/iap/OfferPacks.h"
#include "shop/PurchaseSheet.h"
#include "shop/RewardIAP2020.h"
#include "online/EventManager.h"

REGISTER_COMPONENT(IAPControler);

namespace {


// Null while there is no DataManager; callers test for it before use.
DataCurrency* Currency() {
    DataManager* data = DataManager::GetInstance();
    return data ? &data->m_DataCurrency() : nullptr;
}

// A pack bought, as the purchase reports report it.
void TrackBuySuccess(const std::string& popup, const std::string& product) {
    MyFirebaseTracking::TrackIAPClickBuySuccess(popup, TYPE_POPUP::CLICK_OPEN, product);
}

// The quantity at `i`, 0 past the end: a shorter quantity list grants the missing ones nothing.
int At(const std::vector<int>& list, size_t i) { return i < list.size() ? list[i] : 0; }

// The order in which both SetReward overloads grant, and so the order of the reveal, whatever
// order the pack's list has. Ids missing here, such as 0 and 13 to 15, are skipped by SetReward
// although Grant can handle them.
constexpr int FixedOrder[] = {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 26, 28, 29, 30, 31, 32};

// What one shop pack contains. The two pointers borrow lists owned by GameSetting and stay null
// for gem packs, which have no boosters.
struct ShopPack {
    int gems = 0, coins = 0, hearts = 0;
    const std::vector<int>* boosts = nullptr;
    const std::vector<int>* quantities = nullptr;
};

// Needs n from 1 to 8 and does not check it; GrantShopPack passes a nonzero GemPackNumber. The
// arrays are filled on each call, so the pack follows the current settings.
ShopPack GemPack(int n) {
    const int gems[] = {GameSetting::GemsPack1Sales, GameSetting::GemsPack2Sales, GameSetting::GemsPack3Sales,
                        GameSetting::GemsPack4Sales, GameSetting::GemsPack5Sales, GameSetting::GemsPack6Sales,
                        GameSetting::GemsPack7Sales, GameSetting::GemsPack8Sales};
    const int hearts[] = {GameSetting::infinityHeartGemPack1, GameSetting::infinityHeartGemPack2,
                          GameSetting::infinityHeartGemPack3, GameSetting::infinityHeartGemPack4,
                          GameSetting::infinityHeartGemPack5, GameSetting::infinityHeartGemPack6,
                          GameSetting::infinityHeartGemPack7, GameSetting::infinityHeartGemPack8};
    return {gems[n - 1], 0, hearts[n - 1], nullptr, nullptr};
}

// Needs n from 1 to 6, unchecked. Both list pointers are set for each combo, which lets
// GrantShopPack dereference them without a test.
ShopPack Combo(int n) {
    const int gems[] = {GameSetting::GemsCombo1Sales, GameSetting::GemsCombo2Sales, GameSetting::GemsCombo3Sales,
                        GameSetting::GemsCombo4Sales, GameSetting::GemsCombo5Sales, GameSetting::GemsCombo6Sales};
    const int coins[] = {GameSetting::CoinsCombo1Sales, GameSetting::CoinsCombo2Sales, GameSetting::CoinsCombo3Sales,
                         GameSetting::CoinsCombo4Sales, GameSetting::CoinsCombo5Sales, GameSetting::CoinsCombo6Sales};
    const int hearts[] = {GameSetting::infinityHeartComboPack1, GameSetting::infinityHeartComboPack2,
                          GameSetting::infinityHeartComboPack3, GameSetting::infinityHeartComboPack4,
                          GameSetting::infinityHeartComboPack5, GameSetting::infinityHeartComboPack6};
    const std::vector<int>* boosts[] = {&GameSetting::lstBoostCombo1, &GameSetting::lstBoostCombo2,
                                        &GameSetting::lstBoostCombo3, &GameSetting::lstBoostCombo4,
                                        &GameSetting::lstBoostCombo5, &GameSetting::lstBoostCombo6};
    const std::vector<int>* quantities[] = {&GameSetting::QuatityBoostCombo1, &GameSetting::QuatityBoostCombo2,
                                            &GameSetting::QuatityBoostCombo3, &GameSetting::QuatityBoostCombo4,
                                            &GameSetting::QuatityBoostCombo5, &GameSetting::QuatityBoostCombo6};
    return {gems[n - 1], coins[n - 1], hearts[n - 1], boosts[n - 1], quantities[n - 1]};
}

}  // namespace

// Returns 1 to 8, or 0 for a kind that is no gem pack, so the result also serves as a yes or no.
// The first six packs rely on the enum values 0 to 5 staying in order: value 2 is pack 3. Packs 7
// and 8 lie outside that run and are matched by name.
int GemPackNumber(IAPType kind) {
    const int v = static_cast<int>(kind);
    if (v >= 0 && v <= 5) return v + 1;
    if (kind == IAPType::IAP_GEMPACK7) return 7;
    if (kind == IAPType::IAP_GEMPACK8) return 8;
    return 0;
}

int ComboNumber(IAPType kind) {
    switch (kind) {
        case IAPType::IAP_COMBO1: return 1;
        case IAPType::IAP_COMBO2: return 2;
        case IAPType::IAP_COMBO3: return 3;
        case IAPType::IAP_COMBO4: return 4;
        case IAPType::IAP_COMBO5: return 5;
        case IAPType::IAP_COMBO6: return 6;
        default: return 0;
    }
}

// The inverse of GemPackNumber: 3 gives the kind with value 2, and a number outside 1 to 8 gives
// NONE.
IAPType GemPackKind(int pack) {
    if (pack >= 1 && pack <= 6) return static_cast<IAPType>(pack - 1);
    if (pack == 7) return IAPType::IAP_GEMPACK7;
    if (pack == 8) return IAPType::IAP_GEMPACK8;
    return IAPType::NONE;
}

// The inverse of ComboNumber. The kinds are listed by name, so nothing depends on their enum
// values being consecutive.
IAPType ComboKind(int pack) {
    constexpr IAPType kinds[] = {IAPType::IAP_COMBO1, IAPType::IAP_COMBO2, IAPType::IAP_COMBO3,
                                 IAPType::IAP_COMBO4, IAPType::IAP_COMBO5, IAPType::IAP_COMBO6};
    return pack >= 1 && pack <= 6 ? kinds[pack - 1] : IAPType::NONE;
}

IAPControler* IAPControler::instance() { return CreatedOnFirstUse("IAPControler"); }

void IAPControler::Awake() {
    SingletonPersistent::Awake();
    // A duplicate that lost to the existing singleton must not listen as well. It leaves
    // listening_ false, so OnDestroy does not try to remove a listener that was never added.
    if (Instance() != this) return;
    EventDispatcher::Instance().AddListener<EventName::SwitchScene>(EVENT_HANDLER(OnSwitchScene));
    listening_ = true;
}

void IAPControler::OnDestroy() {
    SingletonPersistent::OnDestroy();
    if (listening_) EventDispatcher::Instance().RemoveListener<EventName::SwitchScene>(EVENT_HANDLER(OnSwitchScene));
    listening_ = false;
}

// Also ends a HandOff still waiting for its reveal. The rewards in it were credited before the
// routine started, so what is lost is their display.
void IAPControler::OnSwitchScene() { StopAllRoutines(); }

void IAPControler::AddBoost(BOOST_TYPE type, int q) {
    if (DataCurrency* currency = Currency())
        currency->AddBooster(type, q, "", "", nullptr, true, CURRENCY_CHANGE_TYPE::EARNED);
}

// Credits one reward by its configured id and queues it for the reveal. Boosters 1 and 3 to 11 sit
// one lower in BOOST_TYPE, so id 5 is cast from 4, while 26 is matched by name. Ids 28 to 32 go to
// AddBoostInfi with the reward type itself. PackName appears only in the gem entry's labels.
void IAPControler::Grant(int id, int q, const std::string& PackName) {
    const auto type = static_cast<REWARD_TYPE>(id);
    if (id == 0) {
        GameConstan::AddInfinityHeart(q);
    } else if (id == 1 || (id >= 3 && id <= 11)) {
        AddBoost(static_cast<BOOST_TYPE>(id - 1), q);
    } else if (id == 13) {
        GameConstan::AddHeart(q, false);
    } else if (id == 14) {
        if (DataManager* data = DataManager::GetInstance()) data->AddWorldmapCoins(GameSetting::IDWorldMap, q, {}, true);
    } else if (id == 15) {
        GameConstan::AddGem("Buy_Iap" + PackName, TYPE_ECONOMY::BOUGHT, "Buy Iap" + PackName, q, true);
    } else if (id == 26) {
        AddBoost(BOOST_TYPE::BOOST26, q);
    } else if (id >= 28 && id <= 32) {
        if (DataCurrency* currency = Currency()) currency->AddBoostInfi(type, q);
    } else {
        // An id with no rule, such as 2 or 12, is neither credited nor shown.
        return;
    }
    LstItemReward.emplace_back(type, q);
}

// Outside a level there are no booster counts to reset.
void IAPControler::RefreshBoostBar() {
    LevelGate& level = Required<LevelGate>::Get();
    if (level.InLevel()) level.ResetBoosterCounts();
}

void IAPControler::SetListReward(const std::vector<int>& lst, const std::vector<int>& quantity, int, int,
                                 const std::string& PackName) {
    // Follows the list's own order, and an id listed twice is granted twice, each time with the
    // quantity at its position. SetReward differs on both points.
    for (size_t i = 0; i < lst.size(); ++i) Grant(lst[i], At(quantity, i), PackName);
    RefreshBoostBar();
}

void IAPControler::SetReward(const std::vector<int>& lst, const std::vector<int>& numBoost, int, int,
                             const std::string&) {
    // Walks the fixed order and looks each id up in the pack. For ids {9, 1} with quantities {2,
    // 5}, booster 1 is granted first with 5, then 9 with 2. An id listed twice is granted once,
    // with its first quantity.
    for (int id : FixedOrder) {
        const auto it = std::find(lst.begin(), lst.end(), id);
        if (it == lst.end()) continue;
        const int q = At(numBoost, static_cast<size_t>(it - lst.begin()));
        // With a quantity list, id 4 is granted and shown as 26. The overload with a single
        // quantity treats 4 differently.
        Grant(id == 4 ? 26 : id, q, {});
    }
    RefreshBoostBar();
}

void IAPControler::SetReward(const std::vector<int>& lst, int numBoost, int, int, const std::string&) {
    for (int id : FixedOrder) {
        if (std::find(lst.begin(), lst.end(), id) == lst.end()) continue;
        // Here id 4 stays BOOST4 and is revealed as FastServe. It bypasses Grant, which means both
        // the credit and the reveal entry have to be made by hand.
        if (id == 4) {
            AddBoost(BOOST_TYPE::BOOST4, numBoost);
            LstItemReward.emplace_back(REWARD_TYPE::FastServe, numBoost);
        } else {
            Grant(id, numBoost, {});
        }
    }
    RefreshBoostBar();
}

// This and the wrappers below choose the configured lists of one pack. The coin and gem arguments
// are passed on, but SetReward ignores them, so a caller has to credit coins and gems itself, as
// GrantStarterPack does.
void IAPControler::SetBoostCB1(int c, int g, const std::string& n) { SetReward(GameSetting::lstBoostCombo1, GameSetting::QuatityBoostCombo1, c, g, n); }
void IAPControler::SetBoostCb2(int c, int g, const std::string& n) { SetReward(GameSetting::lstBoostCombo2, GameSetting::QuatityBoostCombo2, c, g, n); }
void IAPControler::SetBoostCb3(int c, int g, const std::string& n) { SetReward(GameSetting::lstBoostCombo3, GameSetting::QuatityBoostCombo3, c, g, n); }
void IAPControler::SetBoostCb4(int c, int g, const std::string& n) { SetReward(GameSetting::lstBoostCombo4, GameSetting::QuatityBoostCombo4, c, g, n); }
void IAPControler::SetBoostCb5(int c, int g, const std::string& n) { SetReward(GameSetting::lstBoostCombo5, GameSetting::QuatityBoostCombo5, c, g, n); }
void IAPControler::SetBoostCb6(int c, int g, const std::string& n) { SetReward(GameSetting::lstBoostCombo6, GameSetting::QuatityBoostCombo6, c, g, n); }
void IAPControler::SetBoostCbSP(int c, int g, const std::string& n) { SetReward(GameSetting::lstBoostStarterPack, GameSetting::QuatityBoostStarterPack, c, g, n); }
// Uses the configured counts when there is at least one per booster. Otherwise it builds a list
// with the single special quantity for each: three boosters with two counts give three equal
// entries. The built list is static and is refilled by the next such call, so callers should not
// hold on to the reference.
const std::vector<int>& IAPControler::SpecialOfferCounts() {
    if (GameSetting::lstRewardSupperPack.size() >= GameSetting::lstBoostSpecial.size()) return GameSetting::lstRewardSupperPack;
    static std::vector<int> each;
    each.assign(GameSetting::lstBoostSpecial.size(), GameSetting::QuatityBoostSpecial);
    return each;
}

void IAPControler::SetBoostCbSO(int c, int g, const std::string& n) { SetReward(GameSetting::lstBoostSpecial, SpecialOfferCounts(), c, g, n); }
void IAPControler::SetBoostCbMegaPack(int c, int g, const std::string& n) { SetReward(GameSetting::lstBoostMegaPack, GameSetting::lstRewardMegaPack, c, g, n); }
void IAPControler::SetBoostHelperPack(int c, int g, const std::string& n) {
    SetReward(GameSetting::lstBoostHelperPack, GameSetting::QuatityBoostHelperPack, c, g, n);
}
// A kit number other than 1 or 2 grants nothing.
void IAPControler::SetBoostStarterKit(int idPack, int c, int g, const std::string& n) {
    if (idPack == 2) SetReward(GameSetting::lstBoostStarterKit2, GameSetting::QuantityBoostKit2, c, g, n);
    else if (idPack == 1) SetReward(GameSetting::lstBoostStarterKit1, GameSetting::QuantityBoostKit1, c, g, n);
    RefreshBoostBar();
}
void IAPControler::SetBoostBundle(int c, int g, const std::string& n) { SetReward(GameSetting::lstBoostBundle, GameSetting::QuatityBoostBundle, c, g, n); }
void IAPControler::SetBoostMerry(int c, int g, const std::string& n) { SetReward(GameSetting::lstBoostMerry, GameSetting::MerryQuatityBoost, c, g, n); }

void IAPControler::AddInfinityHeartReward(int value) {
    // Packs configured without unlimited hearts pass through here too and must leave no entry in
    // the reveal.
    if (value < 1) return;
    GameConstan::AddInfinityHeart(value);
    LstItemReward.emplace_back(REWARD_TYPE::HeartIntiny, value);
}

void IAPControler::SetRewardView(std::vector<Reward>& lstItemReward) {
    std::vector<Reward> taken;
    // Swapping leaves the shared list empty at once, so the next purchase cannot show these
    // rewards again even if the reveal is slow to open.
    taken.swap(lstItemReward);
    StartRoutine(HandOff(std::move(taken)));
}

// Takes the rewards by value because the routine outlives the call that started it; a reference to
// the caller's local vector would dangle at the first wait.
engine::Routine IAPControler::HandOff(std::vector<Reward> rewards) {
    co_await engine::WaitUntil([] { return RewardIAP2020::Instance() != nullptr; });
    RewardIAP2020* reveal = RewardIAP2020::Instance();
    // Drops entries of 0, which arise when a quantity list is shorter than its id list.
    for (const auto& [type, amount] : rewards)
        if (amount > 0) reveal->CreateOneItems(type, amount);
}

// ---- spend ----

void IAPControler::SyncPriceIAP(const std::string& productID) {
    // Has to run before dictPriceIAP is dereferenced.
    ConnectDBShop::LoadPriceIAP();
    const auto& prices = *ConnectDBShop::dictPriceIAP;
    const auto it = prices.find(productID);
    DataCurrency* currency = Currency();
    // A product without a listed price books nothing at all: no total, no count, no labels and no
    // tracking. The rewards do not depend on this, as callers grant them separately.
    if (it == prices.end() || !currency) return;
    const float usd = it->second;
    currency->SetTotalPurchases(currency->TotalPurchases() + usd);
    currency->SetCountPurchase(currency->CountPurchase() + 1);
    ConnectDBAds::LoadFreeBoostAdsData();
    GameSetting::isShowIapAds = true;
    // Spending above 5 in total removes ads whatever was bought: two purchases of 2.99 make 5.98,
    // so the second one sets the flag.
    if (currency->TotalPurchases() > 5.f) currency->SetNoAds("ok");
    // This and CheckTypeUser work from the running total, so they must follow SetTotalPurchases.
    SetMoney();
    CheckTypeUser(currency->TotalPurchases());
    ReportPurchaseToSocial(usd);
    TrackTotalIAP(usd, productID);
}

void IAPControler::ReportPurchaseToSocial(float usd) {
    if (!engine::SocialPlatform::IsInitialized()) return;
    engine::SocialPlatform::LogPurchase(usd, _currency);
    engine::SocialPlatform::LogAppEvent("Custom_Purchase", usd, {});
}

void IAPControler::SetMoney() {
    DataCurrency* currency = Currency();
    if (!currency) return;
    const float t = currency->TotalPurchases();
    char text[32];
    // Seven significant digits hide the noise of a float sum, so a total of 12.98 is written
    // "12.98".
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(t));
    // A total of 12.98 becomes "VIPC12.98" and 4.99 becomes "PUR_4.99"; exactly 10 still counts as
    // PUR_. With a total of 0 the stored type is kept and reported as it is.
    if (t > 10.f) currency->SetTypeUser(std::string("VIPC") + text);
    else if (t > 0.f) currency->SetTypeUser(std::string("PUR_") + text);
    MyFirebaseTracking::SetUserProperties("VipUser", currency->TypeUser());
}

void IAPControler::CheckTypeUser(float price) {
    // The spending tier is maintained only while the game config has IAP_New at 1.
    if (ConnectDB::tableGameConfig.IAP_New != 1) return;
    DataCurrency* currency = Currency();
    if (!currency) return;
    // Tested from the highest threshold down so that the first match wins. A total equal to
    // priceIAP3 is still the middle tier, since that test is strict, and a total below priceIAP1
    // leaves the stored tier unchanged.
    if (price > GameSetting::priceIAP3) currency->SetTypeUserIAP("Whale");
    else if (price >= GameSetting::priceIAP2) currency->SetTypeUserIAP("Dolphine");
    else if (price >= GameSetting::priceIAP1) currency->SetTypeUserIAP("Minnow");
}

void IAPControler::TrackTotalIAP(float price, const std::string& productID) {
    engine::Log::Info("Purchase booked: " + productID);
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(price));
    engine::Analytics::LogEvent("TotalIAP", std::map<std::string, std::string>{
                                                {"Price", text},
                                                {"ProductID", productID},
                                                {"User_ID", std::to_string(DataLoginUtils::SyncUserId())}});
}

// ---- prices ----

const std::map<std::string, std::string>& IAPControler::Currencies() {
    // Built once, on the first call. Symbols outside ASCII are written as escaped UTF-8 bytes. A
    // hex escape swallows the hex digits that follow it, so a new symbol with a letter from a to f
    // right after an escape needs its literal split there.
    static const std::map<std::string, std::string> table = {
        {"AED", "\xd8\xaf.\xd8\xa5."}, {"AFN", "\xd8\x8b "}, {"ALL", "Lek"}, {"AMD", "\xd5\xa4\xd6\x80."},
        {"ARS", "$"}, {"AUD", "$"}, {"AZN", "man."}, {"BAM", "KM"},
        {"BDT", "\xe0\xa7\xb3"}, {"BGN", "\xd0\xbb\xd0\xb2."}, {"BHD", "\xd8\xaf.\xd8\xa8.\xe2\x80\x8f "}, {"BND", "$"},
        {"BOB", "$b"}, {"BRL", "R$"}, {"BYR", "\xd1\x80."}, {"BZD", "BZ$"},
        {"CAD", "$"}, {"CHF", "fr."}, {"CLP", "$"}, {"CNY", "\xc2\xa5"},
        {"COP", "$"}, {"CRC", "\xe2\x82\xa1"}, {"CSD", "Din."}, {"CZK", "K\xc4\x8d"},
        {"DKK", "kr."}, {"DOP", "RD$"}, {"DZD", "DZD"}, {"EEK", "kr"},
        {"EGP", "\xd8\xac.\xd9\x85.\xe2\x80\x8f "}, {"ETB", "ETB"}, {"EUR", "\xe2\x82\xac"}, {"GBP", "\xc2\xa3"},
        {"GEL", "Lari"}, {"GTQ", "Q"}, {"HKD", "HK$"}, {"HNL", "L."},
        {"HRK", "kn"}, {"HUF", "Ft"}, {"IDR", "Rp"}, {"ILS", "\xe2\x82\xaa"},
        {"INR", "\xe2\x82\xb9"}, {"IQD", "\xd8\xaf.\xd8\xb9.\xe2\x80\x8f "}, {"IRR", "\xd8\xb1\xd9\x8a\xd8\xa7\xd9\x84 "}, {"ISK", "kr."},
        {"JMD", "J$"}, {"JOD", "\xd8\xaf.\xd8\xa7.\xe2\x80\x8f "}, {"JPY", "\xc2\xa5"}, {"KES", "S"},
        {"KGS", "\xd1\x81\xd0\xbe\xd0\xbc"}, {"KHR", "\xe1\x9f\x9b"}, {"KRW", "\xe2\x82\xa9"}, {"KWD", "\xd8\xaf.\xd9\x83.\xe2\x80\x8f "},
        {"KZT", "\xd0\xa2"}, {"LAK", "\xe2\x82\xad"}, {"LBP", "\xd9\x84.\xd9\x84.\xe2\x80\x8f "}, {"LKR", "\xe0\xb6\xbb\xe0\xb7\x94."},
        {"LTL", "Lt"}, {"LVL", "Ls"}, {"LYD", "\xd8\xaf.\xd9\x84.\xe2\x80\x8f "}, {"MAD", "\xd8\xaf.\xd9\x85.\xe2\x80\x8f "},
        {"MKD", "\xd0\xb4\xd0\xb5\xd0\xbd."}, {"MNT", "\xe2\x82\xae"}, {"MOP", "MOP"}, {"MVR", "\xde\x83."},
        {"MXN", "$"}, {"MYR", "RM"}, {"NIO", "N"}, {"NOK", "kr"},
        {"NPR", "\xe0\xa4\xb0\xe0\xa5\x81"}, {"NZD", "$"}, {"OMR", "\xd8\xb1.\xd8\xb9.\xe2\x80\x8f "}, {"PAB", "B/."},
        {"PEN", "S/."}, {"PHP", "PhP"}, {"PKR", "Rs"}, {"PLN", "z\xc5\x82"},
        {"PYG", "Gs"}, {"QAR", "\xd8\xb1.\xd9\x82.\xe2\x80\x8f "}, {"RON", "lei"}, {"RSD", "Din."},
        {"RUB", "\xd1\x80."}, {"RWF", "RWF"}, {"SAR", "\xd8\xb1.\xd8\xb3.\xe2\x80\x8f "}, {"SEK", "kr"},
        {"SGD", "$"}, {"SYP", "\xd9\x84.\xd8\xb3.\xe2\x80\x8f "}, {"THB", "\xe0\xb8\xbf"}, {"TJS", "\xd1\x82.\xd1\x80."},
        {"TMT", "m."}, {"TND", "\xd8\xaf.\xd8\xaa.\xe2\x80\x8f "}, {"TRY", "TL"}, {"TTD", "TT$"},
        {"TWD", "NT$"}, {"UAH", "\xe2\x82\xb4"}, {"USD", "$"}, {"UYU", "$U"},
        {"UZS", "so'm"}, {"VEF", "Bs. F."}, {"VND", "\xe2\x82\xab"}, {"XOF", "XOF"},
        {"YER", "\xd8\xb1.\xd9\x8a.\xe2\x80\x8f "}, {"ZAR", "R"}, {"ZWL", "Z$"},
    };
    return table;
}

std::string IAPControler::GetCurrencySymbol(const std::string& code) {
    const auto& table = Currencies();
    const auto it = table.find(code);
    // A currency without an entry is shown by its code.
    return it == table.end() ? code : it->second;
}

// Writes an amount with grouped thousands, and with cents only when there are some: 1234.5 with
// "$" gives "$1,234.50", 25000 gives "$25,000" and 5 gives "$05".
std::string IAPControler::FormatPrice(const std::string& symbol, double amount) {
    // Rounding to whole cents first keeps binary fractions out of the text: 4.99 times 100 may
    // land just beside 499, and cutting it off could lose a cent.
    const long long cents = std::llround(amount * 100.0);
    const bool fractional = cents % 100 != 0;
    std::string whole = std::to_string(cents / 100);
    // Pads a single digit only when no cents follow: 5 becomes "05", while 4.99 stays "4.99".
    if (!fractional && whole.size() < 2) whole = "0" + whole;
    std::string grouped;
    for (size_t i = 0; i < whole.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three. For "1234" that is before
        // index 1, with three left; the test on i prevents a leading comma in "123".
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
        grouped += whole[i];
    }
    if (fractional) {
        char tail[8];
        std::snprintf(tail, sizeof tail, ".%02lld", cents % 100);
        grouped += tail;
    }
    return symbol + grouped;
}

// Rebuilds the price tables from the store's products. The catalog must be set before Products is
// read, and the old entries are cleared so that a product no longer offered does not keep its
// price.
void IAPControler::LoadPrices() {
    ConnectDBShop::LoadPriceIAP();
    std::map<std::string, double> usd;
    for (const auto& [key, price] : *ConnectDBShop::dictPriceIAP) usd[key] = price;
    engine::PurchaseService::SetCatalog(usd, engine::Localization::CurrentLanguage());
    GameSetting::localPriceDictionary.clear();
    GameSetting::_priceDictionary.clear();
    GameSettingIAP::localPriceArray.clear();
    for (const engine::StoreProduct& product : engine::PurchaseService::Products()) {
        // Set for each product because the text below is built with it. After the loop, the symbol
        // and the code are those of the last product.
        GameSettingIAP::IAP_Currency = GetCurrencySymbol(product.isoCurrencyCode);
        _currency = product.isoCurrencyCode;
        GameSetting::_priceDictionary[product.productId] = static_cast<float>(product.localizedPrice);
        const std::string text = FormatPrice(GameSettingIAP::IAP_Currency, product.localizedPrice);
        GameSetting::localPriceDictionary[product.productId] = text;
        GameSettingIAP::localPriceArray.push_back(text);
    }
    // Raised before ResetDataIAP so that whatever refreshes its prices in response finds the flag
    // set and the tables filled.
    GameSettingIAP::isLoadIAPDone = true;
    ResetDataIAP();
}

// ---- shop packs ----

std::string IAPControler::ProductKey(IAPType kind) {
    // A number of 0 means the kind is no gem pack, and the search moves on to the combos and then
    // to the single packs. The arrays hold pointers, so only the chosen key is copied.
    if (const int n = GemPackNumber(kind)) {
        const std::string* keys[] = {&GameConstanIAP::IAP_GEM_PACK1, &GameConstanIAP::IAP_GEM_PACK2,
                                     &GameConstanIAP::IAP_GEM_PACK3, &GameConstanIAP::IAP_GEM_PACK4,
                                     &GameConstanIAP::IAP_GEM_PACK5, &GameConstanIAP::IAP_GEM_PACK6,
                                     &GameConstanIAP::IAP_GEM_PACK7, &GameConstanIAP::IAP_GEM_PACK8};
        return *keys[n - 1];
    }
    if (const int n = ComboNumber(kind)) {
        const std::string* keys[] = {&GameConstanIAP::IAP_COMBO1, &GameConstanIAP::IAP_COMBO2, &GameConstanIAP::IAP_COMBO3,
                                     &GameConstanIAP::IAP_COMBO4, &GameConstanIAP::IAP_COMBO5, &GameConstanIAP::IAP_COMBO6};
        return *keys[n - 1];
    }
    switch (kind) {
        case IAPType::IAP_STARTERPARK: return GameConstanIAP::IAP_WELCOMEPACK;
        case IAPType::IAP_STARTERPARK_SALESOFF: return GameConstanIAP::IAP_WELCOMEPACK_SALE;
        // Two kinds share one product key, so the key alone cannot tell which of them was bought.
        case IAPType::IAP_BundlePack1:
        case IAPType::IAP_Limited_Sale: return GameConstanIAP::IAP_LimatedSale;
        case IAPType::IAP_BundlePack1_Sale: return GameConstanIAP::IAP_Bundle1_Sale;
        default: return {};
    }
}

namespace {

// The starter pack of the shop's tiles: one taken mark for the whole game, unlike the welcome
// chain's marks per restaurant; it grants no unlimited hearts.
void GrantStarterPack(IAPControler* controler, IAPType kind) {
    // The reduced offer gives the same coins, gems and boosters as the full one; what differs is
    // the product key, and with it the booked price, and the tracking labels.
    const bool sale = kind == IAPType::IAP_STARTERPARK_SALESOFF;
    GameConstan::AddCoin(sale ? "BUY_STARTERPARK_SALE" : "BUY_STARTERPARK", TYPE_ECONOMY::BOUGHT, "Buy_IAP_STARTERPARK",
                         GameSetting::CoinsStarterPack, false);
    GameConstan::AddGem("BUY_IAP_STARTERPARK", TYPE_ECONOMY::BOUGHT, "Buy_IAP_STARTERPARK", GameSetting::GemStarterPack, false);
    controler->LstItemReward.emplace_back(REWARD_TYPE::Coins, GameSetting::CoinsStarterPack);
    controler->LstItemReward.emplace_back(REWARD_TYPE::Gems, GameSetting::GemStarterPack);
    IAPControler::SyncPriceIAP(IAPControler::ProductKey(kind));
    // Adds its boosters to the shared list, so it has to come before SetRewardView takes that list
    // away.
    controler->SetBoostCbSP();
    DataUtils::SetString(PlayerPrefKey::BUY_STARTER_PACK, "OK");
    controler->SetRewardView(controler->LstItemReward);
    if (UIController* ui = UIController::Instance()) ui->InitRewardIAP2020Popup();
    // Closes the welcome popup if it is present, since the pack has now been bought.
    if (IAPManagerStarterPack* welcome = IAPManagerStarterPack::instance()) welcome->Hide();
    TrackBuySuccess("WELCOME_PACK", sale ? "Buy_IAP_WELCOMEPACK_SALE" : "Buy_IAP_WELCOMEPACK");
}

void GrantBundle(IAPControler* controler, IAPType kind) {
    // True for IAP_BundlePack1 and IAP_Limited_Sale, which share a product key; the sale version
    // gets labels of its own. Gems and boosters are the same for all three.
    const bool limited = kind != IAPType::IAP_BundlePack1_Sale;
    const std::string change = limited ? "BUY_IAP_LimatedSale" : "BUY_IAP_Bundle1_Sale";
    const std::string detail = limited ? "Buy_IAP_LimatedSale" : "Buy_IAP_Bundle1_Sale";
    GameConstan::AddGem(change, TYPE_ECONOMY::BOUGHT, detail, GameSetting::B1_Gem, false);
    controler->LstItemReward.emplace_back(REWARD_TYPE::Gems, GameSetting::B1_Gem);
    controler->SetBoostBundle();
    DataUtils::SetString("BuyBundle1_Sale", "Ok");
    controler->SetRewardView(controler->LstItemReward);
    IAPControler::SyncPriceIAP(IAPControler::ProductKey(kind));
    if (UIController* ui = UIController::Instance()) ui->InitRewardIAP2020Popup();
    DataUtils::SetInt(PlayerPrefKey::OPEN_OFFER, 1);
    // Of the three bundle kinds, this is the one reported as a shop purchase.
    if (kind == IAPType::IAP_BundlePack1) TrackBuySuccess("SHOP", "Buy_LimitedOffer");
}

}  // namespace

// Grants one shop pack in full: credits, reveal entries, booked spend and tracking. False means
// the kind is not a shop pack and nothing was changed. It does not check whether the pack was
// granted before, so it must be called once per confirmed purchase.
bool IAPControler::GrantShopPack(IAPType kind) {
    IAPControler* controler = instance();
    if (kind == IAPType::IAP_STARTERPARK || kind == IAPType::IAP_STARTERPARK_SALESOFF) {
        GrantStarterPack(controler, kind);
        return true;
    }
    if (kind == IAPType::IAP_BundlePack1 || kind == IAPType::IAP_BundlePack1_Sale || kind == IAPType::IAP_Limited_Sale) {
        GrantBundle(controler, kind);
        return true;
    }
    const int gemPack = GemPackNumber(kind);
    const int combo = ComboNumber(kind);
    if (!gemPack && !combo) return false;
    const std::string n = std::to_string(gemPack ? gemPack : combo);
    if (gemPack) {
        const ShopPack pack = GemPack(gemPack);
        // The label of pack 2 has an extra underscore, so it cannot be built like the others: pack
        // 3 gives "BUY_IAP_GEMPACK3". Reports that group by this text depend on the exact
        // spelling.
        const std::string change = gemPack == 2 ? "BUY_IAP_GEM_PACK2" : "BUY_IAP_GEMPACK" + n;
        GameConstan::AddGem(change, TYPE_ECONOMY::BOUGHT, "Buy_IAP_GEMPACK" + n, pack.gems, false);
        controler->LstItemReward.emplace_back(REWARD_TYPE::Gems, pack.gems);
        controler->AddInfinityHeartReward(pack.hearts);
    } else {
        const ShopPack pack = Combo(combo);
        GameConstan::AddCoin("BUY_IAP_COMBO" + n, TYPE_ECONOMY::BOUGHT, "Buy_IAP_COMBO" + n, pack.coins, false);
        GameConstan::AddGem("BUY_IAP_COMBO" + n, TYPE_ECONOMY::BOUGHT, "Buy_IAP_COMBO" + n, pack.gems, false);
        controler->LstItemReward.emplace_back(REWARD_TYPE::Coins, pack.coins);
        controler->LstItemReward.emplace_back(REWARD_TYPE::Gems, pack.gems);
        controler->AddInfinityHeartReward(pack.hearts);
        // Comes after the coins, gems and hearts, so the boosters follow them in the reveal.
        controler->SetReward(*pack.boosts, *pack.quantities, 0, 0, {});
    }
    SyncPriceIAP(ProductKey(kind));
    controler->SetRewardView(controler->LstItemReward);
    if (UIController* ui = UIController::Instance()) ui->InitRewardIAP2020Popup();
    TrackBuySuccess("SHOP", (gemPack ? "Buy_IAP_GEMPACK" : "Buy_IAP_COMBO") + n);
    return true;
}

namespace {

// The shop pack that sells `productId` under any spending tier's keys: the tier in force when the
// purchase is delivered may not be the one it was made under.
IAPType ShopPackOfAnyTier(const std::string& productId) {
    // The tables are searched in this order, and the first one that lists the id decides the pack.
    for (const char* table : {"KeysIAPGem", "KeysIAPGem1", "KeysIAPGem2", "KeysIAPGem3"}) {
        const nlohmann::json rows = ConnectDB::LoadTable(table);
        // The lookup on a constant JSON object requires the key to exist, so contains is asked
        // first. A table that is missing its row "1" is passed over.
        const nlohmann::json* row = rows.is_object() && rows.contains("1") ? &rows["1"] : nullptr;
        if (!row || !row->is_object()) continue;
        // A missing field or one that is not text counts as no match, where a direct conversion
        // would throw.
        auto names = [&](const char* field) {
            const auto it = row->find(field);
            return it != row->end() && it->is_string() && it->get<std::string>() == productId;
        };
        // Field "Gem03" stands for pack 3 and yields GemPackKind(3). The same product name thus
        // leads to the same pack number in whichever tier it is found.
        for (int n = 1; n <= 8; ++n)
            if (names(("Gem0" + std::to_string(n)).c_str())) return GemPackKind(n);
        for (int n = 1; n <= 6; ++n)
            if (names(("Combo0" + std::to_string(n)).c_str())) return ComboKind(n);
    }
    return IAPType::NONE;
}

}  // namespace

// Finds what a product id sells and grants it. The order matters: the shop's current keys come
// first, then the keys of the other tiers, then the offers, and last the starter pack and the
// bundle. False means that nothing here sells the id, or that the offer's own grant reported
// failure.
bool IAPControler::GrantProduct(const std::string& productId) {
    for (int n = 1; n <= 8; ++n)
        if (ProductKey(GemPackKind(n)) == productId) return GrantShopPack(GemPackKind(n));
    for (int n = 1; n <= 6; ++n)
        if (ProductKey(ComboKind(n)) == productId) return GrantShopPack(ComboKind(n));
    if (const IAPType kind = ShopPackOfAnyTier(productId); kind != IAPType::NONE) return GrantShopPack(kind);
    // The welcome chain's first sale pack shares its key with the shop's reduced starter pack; a
    // purchase delivered after a restart is the chain's, whose popup sells it.
    if (OfferPacks::Sells(productId)) return OfferPacks::Grant(productId);
    // IAP_Limited_Sale needs no turn of its own, because its key is the one IAP_BundlePack1 is
    // found by.
    for (IAPType kind : {IAPType::IAP_STARTERPARK, IAPType::IAP_BundlePack1})
        if (ProductKey(kind) == productId) return GrantShopPack(kind);
    return false;
}

void IAPControler::DeliverPendingPurchases() {
    // The fulfiller has to be in place before DeliverPending runs, since it is what turns a
    // delivered product id into a grant. It captures nothing and reaches the controller through
    // instance().
    engine::PurchaseService::SetFulfiller([](const std::string& productId) { return GrantProduct(productId); });
    PurchaseSheet::Install();
    engine::PurchaseService::DeliverPending();
}

// Tells the open offers and the shop's tiles to show their prices again; LoadPrices calls it once
// its tables are complete.
void IAPControler::ResetDataIAP() {
    OfferPacks::RefreshOpenOffers();
    // The shop's bundle and gem tiles listen while they are shown.
    EventManager::RaiseRefreshPriceIAPEvent();
}
