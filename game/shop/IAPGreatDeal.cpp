/*
 * Runs a stepped sale whose current step, purchase marks and countdown live in the player's saved
 * DataGreat, so the view can close and resume where it stood. OnEnable picks a one-pack or
 * two-pack layout; loading fills the reward cells and starts a one-second tick, and that tick
 * advances expired steps and keeps calling ShowUIIAP until store prices arrive. Only then are
 * product keys bound to the buy buttons. Purchases go through OfferPacks and end in GrantStep,
 * which needs no view, so the keys registered at startup can grant the same packs later.
 */
#include "shop/IAPGreatDeal.h"

#include <cfenv>
#include <cmath>

#include "core/constants/GameConstan.h"
#include "core/constants/GameConstanIAP.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/state/GameSettingIAP.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "core/util/TimeUtils.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/store/GameData.h"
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
#include "map/ButtonMap.h"
#include "map/MiniTopbar.h"
#include "map/UIMapHandle.h"
#include "shop/IAPControler.h"
#include "data/iap/OfferPacks.h"
#include "shop/RewardIAP2020.h"
#include "shop/ShopController.h"
#include "shop/ShopViewLookup.h"

REGISTER_COMPONENT(IAPGreatDeal);

using GreatDeal::GreatDealData;
using GreatDeal::GreatDealKey;
using shopview::Optional;
using shopview::OptionalObject;

namespace {

// Table rows of the second pack offered beside steps 1 and 2. They are row ids, not steps: buying
// row 4 still completes step 1, and row 5 completes step 2.
constexpr int AlternativeOfStep1 = 4, AlternativeOfStep2 = 5;

// Null while there is no DataManager; callers test for it before touching the saved deal.
DataGreat* Store() {
    DataManager* data = DataManager::GetInstance();
    return data ? &data->m_DataGreatDeal() : nullptr;
}

// True once the recorded purchase total is above zero. Such a player is not offered step 1:
// OnEnable and CountTime both move them on to step 2.
bool Paying() {
    DataManager* data = DataManager::GetInstance();
    return data && data->m_DataCurrency().TotalPurchases() > 0.f;
}

bool ShopOpen() { return ShopController::Instance() != nullptr; }

// Without a store the deal counts as finished, so the views hide instead of showing a pack that
// could not be saved as bought.
int Step() {
    DataGreat* store = Store();
    return store ? store->ID() : IAPGreatDeal::LastStep + 1;
}

// Meaningful for steps 1 and 2 only; other steps also fall to row 4, so callers must not use it
// for the last step. SingleLayout keeps that step out of the two-pack view.
int AlternativeOf(int step) { return step == 2 ? AlternativeOfStep2 : AlternativeOfStep1; }

// Step 1 shows the two packs side by side at one size; step 2 gives its own pack more room.
void PlaceGroups(engine::Transform* two, int step) {
    // Both groups keep the same height. In step 2 the first group narrows from 464 to 431 and the
    // second widens from 464 to 515, with positions shifted to match.
    struct Place { engine::Vec2 pos, size; };
    const Place one = step == 1 ? Place{{-22, 59}, {464, 328}} : Place{{-38, 59}, {431, 328}};
    const Place other = step == 1 ? Place{{296, 59}, {464, 328}} : Place{{278, 59}, {515, 328}};
    for (auto [path, place] : {std::pair{"Group1", one}, std::pair{"Group2", other}})
        if (engine::Transform* group = two->Find(path); group && group->AsRect()) {
            group->AsRect()->SetAnchoredPosition(place.pos);
            group->AsRect()->SetSize(place.size);
        }
    // Step 1 leaves the grid as the scene laid it out; the wider group of step 2 gets three fixed
    // columns.
    if (step == 1) return;
    if (engine::Transform* grid = two->Find("Group2/Grid"))
        if (auto* layout = grid->gameObject()->GetComponent<engine::GridLayoutGroup>()) {
            layout->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
            layout->SetConstraintCount(3);
            layout->SetSpacing({100, 30});
        }
}

void RefreshMapButton() {
    if (ButtonMap* buttons = ButtonMap::Instance()) buttons->SetActiveBtnGreatDeal();
}

std::string Now() { return GameSetting::ConvertTimeToString(engine::Clock::UtcNow()); }

// Whole calendar days from the date of `from` to the date of `to`.
int CalendarDays(engine::DateTime from, engine::DateTime to) { return (to.Date() - from.Date()).Days(); }

// Rounds halves to the even neighbour, as the store's price arithmetic does.
double RoundHalfEven(double value) {
    // nearbyint follows the thread's current rounding mode, so the mode is set for this one call
    // and put back afterwards. With it 2.5 becomes 2 and 3.5 becomes 4.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(mode);
    return rounded;
}

// A purchase confirmed after its view has gone, or after a restart, grants the pack its key sells
// and marks the step the key belongs to.
void RegisterKey(const std::string& key, int step, int rowId) {
    // The lambda holds ids and looks the row up when the purchase is delivered, because
    // registration happens during static initialisation, before the table is loaded.
    OfferPacks::Register(key, [key, step, rowId] {
        if (const auto row = IAPGreatDeal::Row(rowId)) return IAPGreatDeal::GrantStep(step, *row, key);
        engine::Log::Error("IAPGreatDeal: table GreatDeal has no row " + std::to_string(rowId) + "; purchase of " + key + " grants nothing");
        return false;
    });
}

// The value is unused; its initialiser exists for the registrations it performs at program start.
// Each alternative key is tied to the step it completes and to its own row, for example
// IAP_GREAT_DEAL22 to step 2 and row 5.
const bool registered = [] {
    RegisterKey(GameConstanIAP::IAP_GREAT_DEAL1, 1, 1);
    RegisterKey(GameConstanIAP::IAP_GREAT_DEAL12, 1, AlternativeOfStep1);
    RegisterKey(GameConstanIAP::IAP_GREAT_DEAL2, 2, 2);
    RegisterKey(GameConstanIAP::IAP_GREAT_DEAL22, 2, AlternativeOfStep2);
    RegisterKey(GameConstanIAP::IAP_GREAT_DEAL3, 3, 3);
    // Prices may arrive while a deal is already on screen; this fills them in at once instead of
    // waiting for the next tick.
    OfferPacks::OnPricesLoaded([] {
        if (IAPGreatDeal* deal = IAPGreatDeal::instance()) deal->ShowUIIAP();
    });
    return true;
}();

}  // namespace

IAPGreatDeal* IAPGreatDeal::instance() { return Current(); }

// Asks for the table to be loaded before each lookup and returns a copy, so a caller may keep the
// row in a callback. A missing id gives nullopt, which callers must handle.
std::optional<GreatDealData> IAPGreatDeal::Row(int id) {
    ConnectDB::LoadGreatDealData();
    const auto row = ConnectDB::_dicGreatData.find(id);
    if (row == ConnectDB::_dicGreatData.end()) return std::nullopt;
    return row->second;
}

// The range check matters because the table also holds the alternative rows: a finished deal has a
// step past the last one and must not pick up an unrelated row by its number.
std::optional<GreatDealData> IAPGreatDeal::StepRow(int step) {
    if (step < 1 || step > LastStep) return std::nullopt;
    return Row(step);
}

// An empty key means that nothing is sold at that step; ShowUIIAP then binds no button.
std::string IAPGreatDeal::StepKey(int step) {
    switch (step) {
        case 1: return GameConstanIAP::IAP_GREAT_DEAL1;
        case 2: return GameConstanIAP::IAP_GREAT_DEAL2;
        case 3: return GameConstanIAP::IAP_GREAT_DEAL3;
        default: return {};
    }
}

std::string IAPGreatDeal::AlternativeKey(int step) {
    if (step == 1) return GameConstanIAP::IAP_GREAT_DEAL12;
    if (step == 2) return GameConstanIAP::IAP_GREAT_DEAL22;
    return {};
}

// Works back from the sale price to the price before the discount. For 0.99 at 80 percent: 99
// cents, times 100, divided by 20, gives 495 cents, formatted as 4.95. Returns empty text when the
// key has no loaded price, or at 100 percent and above, where the division would be by zero or
// negative.
std::string IAPGreatDeal::GetPriceOriginOfSale(const std::string& key, int salePercent) {
    const auto price = GameSetting::_priceDictionary.find(key);
    if (price == GameSetting::_priceDictionary.end() || salePercent >= 100) return {};
    // Rounding to whole cents first removes the float error of a price such as 0.99 before it is
    // multiplied up by the discount.
    const float cents = price->second * 100.f;
    const double b = RoundHalfEven(cents);
    const double d = RoundHalfEven(b * 100.0 / (100 - salePercent));
    return IAPControler::FormatPrice(GameSettingIAP::IAP_Currency, d * 0.01);
}

// The former price is worked out from the sale, so the badge says the sale only while the former
// price can be shown beside it; a sale of 100 or more is the pack's bonus content instead.
void IAPGreatDeal::ShowBadge(engine::Text* label, engine::GameObject* badge, const std::string& key, int salePercent,
                             bool cardLayout) const {
    const float price = GameSetting::getIAPPriceInt(key);
    // Zero stands for no former price. The guard also keeps the divisor between 1 and 99.
    const float former = salePercent > 0 && salePercent < 100 ? price * 100.f / static_cast<float>(100 - salePercent) : 0.f;
    const std::string text = OfferPacks::BadgeText(price, former, salePercent, cardLayout || is_attach);
    if (badge) badge->SetActive(!text.empty());
    if (label) label->SetText(text);
}

std::string IAPGreatDeal::TxtRewardInf(int seconds) { return OfferPacks::TimedBoostText(seconds); }

// Performs two separate resets on UTC calendar dates: a daily one that clears the GreatDealLose
// key, and a weekly one that reopens the deal. It can be called repeatedly, since each reset saves
// today's date and then waits for the next due day.
void IAPGreatDeal::ResetWeeklyOnMonday() {
    DataGreat* store = Store();
    if (!store) return;
    const engine::DateTime today = engine::Clock::UtcNow();
    engine::DateTime last;
    const std::string day = DataUtils::GetString(GreatDealKey::ResetToDayStr);
    if (day.empty()) DataUtils::SetString(GreatDealKey::ResetToDayStr, Now());
    // Dates are compared, not elapsed hours: a mark saved at 23:50 is one day old at 00:10.
    if (GameSetting::TryParseExactFormat(day, last) && CalendarDays(last, today) >= 1) {
        DataUtils::DeleteKey(GreatDealKey::GreatDealLose);
        DataUtils::SetString(GreatDealKey::ResetToDayStr, Now());
    }
    const std::string week = store->ResetDateGD();
    if (week.empty()) store->SetResetDateGD(Now());
    if (!GameSetting::TryParseExactFormat(week, last)) return;
    // Days from the saved date to the following Monday, with Sunday as 0. Saved on a Wednesday (3)
    // it is 8 - 3 = 5 days; on a Sunday, 1; on a Monday, 7, so a reset made on Monday does not
    // repeat that day.
    const int weekday = static_cast<int>(last.DayOfWeek());
    if (CalendarDays(last, today) < (weekday == 0 ? 1 : 8 - weekday)) return;
    store->SetResetDateGD(Now());
    // With steps 2 and 3 both bought the deal stays finished; the new date is already saved, so
    // the next test comes a week later.
    if (store->GetBuy(2) == "Ok" && store->GetBuy(3) == "Ok") {
        store->SetID(LastStep + 1);
        return;
    }
    // An empty countdown makes CountTime start a full one for the reopened step. A player who
    // bought step 2 but not step 3 resumes at 3; otherwise the deal restarts at 1.
    store->SetCountTime("");
    store->SetID(store->GetBuy(2) == "Ok" && store->GetBuy(3).empty() ? 3 : 1);
}

// Grants one pack and advances the deal. It uses only its arguments and shared state, never a
// view, so it serves both a live click and a late delivery. The step is the one the product
// belongs to, while the row says what is handed out, so an alternative pack completes the same
// step. False means that nothing was granted.
bool IAPGreatDeal::GrantStep(int step, const GreatDealData& row, const std::string& productKey) {
    DataGreat* store = Store();
    if (!store) {
        engine::Log::Error("IAPGreatDeal: no DataManager; purchase of " + productKey + " grants nothing");
        return false;
    }
    GameSetting::is_buy_current_iap = true;
    const std::string s = std::to_string(step);
    const std::string change = "BUY_GREAT_DEAL_0" + s;
    const std::string detail = GameSetting::trackingGreat + (ShopOpen() ? "SHOP" : "") + "Buy_IAP_GreatDeal" + s;
    IAPControler* shop = IAPControler::instance();
    GameConstan::AddGem(change, TYPE_ECONOMY::BOUGHT, detail, row.Gem, false);
    GameConstan::AddCoin(change, TYPE_ECONOMY::BOUGHT, detail, row.Coin, false);
    // Gems and coins are granted directly above, so their pairs are recorded by hand here, and
    // SetListReward is then given 0 for both so they are not granted twice.
    shop->LstItemReward.emplace_back(REWARD_TYPE::Gems, row.Gem);
    shop->LstItemReward.emplace_back(REWARD_TYPE::Coins, row.Coin);
    shop->SetListReward(row.LstIDBoost.value_or(std::vector<int>{}), row.LstQuantityReward.value_or(std::vector<int>{}), 0, 0,
                        "GreatDeal");
    store->SetBuy(step, "Ok");
    // Clearing the countdown together with the step change gives the next pack its own full time
    // instead of what was left of this one.
    store->SetID(step + 1);
    store->SetCountTime("");
    shop->AddInfinityHeartReward(row.IH);
    IAPControler::SyncPriceIAP(productKey);
    // Must follow the grants above: it takes the pairs recorded so far, and the popup opened next
    // shows them.
    shop->SetRewardView(shop->LstItemReward);
    if (UIController* ui = UIController::Instance()) ui->InitRewardIAP2020Popup();
    GameSetting::checkNoticeGD = false;
    RefreshMapButton();
    return true;
}

bool IAPGreatDeal::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"is_attach"}, error) && engine::ReadProp(props, "is_attach", is_attach, error);
}

// Looks up the view's parts. Most are optional because the same class serves several layouts,
// including ones without a BG node, where the children hang directly under the root. Popup1 is the
// one required part; without it binding fails and OnEnable does nothing.
void IAPGreatDeal::Awake() {
    engine::Transform* root = transform();
    imgBlack = OptionalObject(root, "ImgBlack");
    bg = OptionalObject(root, "BG");
    engine::Transform* view = bg ? bg->transform() : root;
    btnClose = OptionalObject(view, "BtnClose");
    objIAP = OptionalObject(root->parent(), "ObjIAP");
    txtTime = Optional<engine::Text>(view, "Clock/TxtTime");
    txtTime2 = Optional<engine::Text>(view, "Clock2/TxtTime");
    popup1 = RequireChild(bg ? "BG/Popup1" : "Popup1");
    popup2 = OptionalObject(view, "Popup2");
    if (bindingFailed()) return;
    engine::Transform* one = popup1->transform();
    objMore = OptionalObject(one, "More");
    txtMore = Optional<engine::Text>(one, "More/TxtMore");
    txtSale = Optional<engine::Text>(one, "TxtSale");
    btnBuyIAP = OptionalObject(one, "BtnBuyIAP");
    txtPrice = Optional<engine::Text>(one, "BtnBuyIAP/TxtPrice");
    single.Bind(one, one->Find("Grid"));
    engine::Handle<IAPGreatDeal> self(this);
    // The listener reads the bound key at click time, since the key changes with the step. An
    // empty key means prices have not been bound yet, so the click opens the no-internet popup
    // instead of starting a purchase. The handle covers a view destroyed in the meantime.
    const auto bind = [self](engine::GameObject* button, bool alternative) {
        if (auto* b = button ? button->GetComponent<engine::Button>() : nullptr)
            b->onClick.AddListener([self, alternative] {
                if (!self) return;
                const std::string& key = alternative ? self->boundAltKey_ : self->boundKey_;
                if (key.empty()) {
                    if (UIController* ui = UIController::Instance()) ui->InitUINoInternetEvent();
                } else if (alternative) {
                    self->buyIAPs2(key);
                } else {
                    self->buyIAPs(key);
                }
            });
    };
    bind(btnBuyIAP.get(), false);
    if (popup2) {
        engine::Transform* two = popup2->transform();
        group1.Bind(two->Find("Group1"), two->Find("Group1/Grid"));
        group2.Bind(two->Find("Group2"), two->Find("Group2/Grid"));
        txtMore1 = Optional<engine::Text>(two, "Group1/More/TxtMore");
        txtSale1 = Optional<engine::Text>(two, "Group1/TxtSale");
        txtPrice1 = Optional<engine::Text>(two, "Group1/BtnBuyIAP/TxtPrice");
        btnBuyIAP1 = OptionalObject(two, "Group1/BtnBuyIAP");
        txtMore2 = Optional<engine::Text>(two, "Group2/More/TxtMore");
        txtSale2 = Optional<engine::Text>(two, "Group2/TxtSale");
        txtPrice2 = Optional<engine::Text>(two, "Group2/BtnBuyIAP/TxtPrice");
        btnBuyIAP2 = OptionalObject(two, "Group2/BtnBuyIAP");
        // Group1 sells the alternative pack and Group2 the step's own; LoadUIABGreat fills the
        // cells in the same order, and the two must stay matched.
        bind(btnBuyIAP1.get(), true);
        bind(btnBuyIAP2.get(), false);
    }
}

bool IAPGreatDeal::Standalone() const { return !ShopOpen() && !is_attach; }

// The two-pack layout needs a step before the last, IAP_New set to 1, a popup of its own and an
// existing Popup2. The last condition is what lets LoadUIABGreat use popup2 without testing it.
bool IAPGreatDeal::SingleLayout() const {
    return Step() == LastStep || ConnectDB::tableGameConfig.IAP_New != 1 || ShopOpen() || is_attach || !popup2;
}

// Brings back ObjIAP, which OnEnable hides while a deal is shown, and deactivates this object,
// which in turn stops the tick through OnDisable.
void IAPGreatDeal::HideDeal() {
    if (objIAP) objIAP->SetActive(true);
    gameObject()->SetActive(false);
}

// Order matters here: a paying player is moved off step 1 before the step is tested, and a
// finished deal leaves before the top bar, listeners or tracking are touched. A view that is in
// the shop or attached skips the popup dressing, because its host supplies it.
void IAPGreatDeal::OnEnable() {
    if (bindingFailed()) return;
    GameSetting::is_buy_current_iap = false;
    if (Standalone()) GameSetting::CheckScene(bg.get(), imgBlack.get());
    TakeInstance();
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    DataGreat* store = Store();
    if (store && Paying() && store->ID() == 1) store->SetID(2);
    // Past the last step there is no pack to show, whoever opened it.
    if (Step() > LastStep) {
        HideDeal();
        return;
    }
    if (objIAP) objIAP->SetActive(false);
    if (Standalone()) {
        if (MiniTopbar* mini = MiniTopbar::Instance()) mini->onShow(true, true, false, true);
        else if (UIController* ui = UIController::Instance()) ui->InitMiniTopbar(true, true, false, true);
        GameSetting::checkNoticeGD = true;
        if (ButtonMap* buttons = ButtonMap::Instance(); buttons && buttons->noticeGreartDeal) buttons->noticeGreartDeal->SetActive(false);
        if (auto* close = btnClose ? btnClose->GetComponent<engine::Button>() : nullptr) {
            // OnEnable runs at each showing; without this, a reopened popup would collect one more
            // close listener every time.
            close->onClick.RemoveAllListeners();
            engine::Handle<IAPGreatDeal> self(this);
            close->onClick.AddListener([self] {
                if (self) self->Close();
            });
        }
        if (bg) AnimShowPopup(bg.get());
        if (imgBlack) GameSetting::setAlphaBlack(imgBlack.get(), 0.f);
        EventDispatcher::Instance().Dispatch<EventName::HideNavi>();
    }
    // The listener is kept while the view is disabled and removed in OnDestroy, so the flag
    // prevents a second registration on the next enable.
    if (!listening_) EventDispatcher::Instance().AddListener<EventName::ReloadGreatDeal>(EVENT_HANDLER(OnReload));
    listening_ = true;
    opened_ = true;
    if (SingleLayout()) LoadDataAndUI();
    else LoadUIABGreat();
    MyFirebaseTracking::TrackShowPopup("GreatDeal", STATE_POPUP::OPEN);
}

void IAPGreatDeal::OnDisable() {
    GiveUpInstance();
    CancelInvoke();
    // A view that hid itself before its first real opening reports no close and does not run the
    // closing checks.
    if (!opened_) return;
    if (UIController* ui = UIController::Instance()) ui->CheckWhenCloseIapUi();
    GameSetting::is_player_open_iap = false;
    MyFirebaseTracking::TrackShowPopup("GreatDeal", STATE_POPUP::CLOSE);
}

void IAPGreatDeal::OnDestroy() {
    GameSetting::trackingGreat.clear();
    GiveUpInstance();
    if (listening_) EventDispatcher::Instance().RemoveListener<EventName::ReloadGreatDeal>(EVENT_HANDLER(OnReload));
    listening_ = false;
}

// The shop's panel after a grant: the next step's countdown starts on the server clock.
void IAPGreatDeal::OnReload() {
    DataGreat* store = Store();
    const auto row = StepRow(Step());
    if (!store || !row) {
        HideDeal();
        return;
    }
    // Saves the end time, not the start. CountTime starts a countdown only when the saved text is
    // empty, so the end set here is kept.
    store->SetCountTime(GameSetting::ConvertTimeToString(TimeUtils::GetStableServerTime().AddHours(row->TimeCountDown)));
    LoadDataAndUI();
}

// Cancels the old tick first so that two never run side by side. The first call comes with no
// delay, then one each second.
void IAPGreatDeal::RestartTick() {
    CancelInvoke("CountTime");
    engine::Handle<IAPGreatDeal> self(this);
    InvokeRepeating("CountTime", [self] {
        if (self) self->CountTime();
    }, 0.f, 1.f);
}

// Shows the current step in the one-pack layout. The keys are cleared first, so a click between
// two steps cannot buy the previous pack; ShowUIIAP binds the new key once prices are known.
void IAPGreatDeal::LoadDataAndUI() {
    LoadIAPDone = false;
    boundKey_.clear();
    boundAltKey_.clear();
    single.HideAll();
    if (objMore) objMore->SetActive(false);
    if (popup2) popup2->SetActive(false);
    popup1->SetActive(true);
    const auto row = StepRow(Step());
    if (!row) {
        if (Step() <= LastStep) engine::Log::Error("IAPGreatDeal: table GreatDeal has no row " + std::to_string(Step()) + "; the deal is hidden");
        HideDeal();
        return;
    }
    greatDealData = *row;
    // The player's level must be above LevelUnlock: with 10, the deal appears from level 11.
    if (greatDealData.LevelUnlock >= GameData::OnGetLevel(1)) {
        HideDeal();
        return;
    }
    RestartTick();
    single.Fill(greatDealData.Gem, greatDealData.Coin, greatDealData.IH, greatDealData.LstIDBoost.value_or(std::vector<int>{}),
                greatDealData.LstQuantityReward.value_or(std::vector<int>{}), ShopOpen());
}

// The two-pack counterpart of LoadDataAndUI, entered only when SingleLayout is false. It needs
// both rows and hides the deal if either is missing, rather than showing half of the pair.
void IAPGreatDeal::LoadUIABGreat() {
    LoadIAPDone = false;
    boundKey_.clear();
    boundAltKey_.clear();
    popup1->SetActive(false);
    popup2->SetActive(true);
    group1.HideAll();
    group2.HideAll();
    const int step = Step();
    const auto row = StepRow(step);
    const auto alternative = Row(AlternativeOf(step));
    if (!row || !alternative) {
        engine::Log::Error("IAPGreatDeal: table GreatDeal lacks row " + std::to_string(row ? AlternativeOf(step) : step) +
                           "; the deal is hidden");
        HideDeal();
        return;
    }
    // The step's own row drives the countdown, the second group's sale and buyIAPs; the
    // alternative row is fetched again when its button is pressed.
    greatDealData = *row;
    PlaceGroups(popup2->transform(), step);
    RestartTick();
    for (auto [cells, shown] : {std::pair{&group1, &*alternative}, std::pair{&group2, &*row}})
        cells->Fill(shown->Gem, shown->Coin, shown->IH, shown->LstIDBoost.value_or(std::vector<int>{}),
                    shown->LstQuantityReward.value_or(std::vector<int>{}), ShopOpen());
}

// The tick. It starts a countdown if none is saved, shows the time left, and on expiry moves the
// saved step on by one. The end time is saved as text, so the countdown goes on while the view is
// closed.
void IAPGreatDeal::CountTime() {
    DataGreat* store = Store();
    if (!store) return;
    const engine::DateTime now = engine::Clock::UtcNow();
    if (store->CountTime().empty()) store->SetCountTime(GameSetting::ConvertTimeToString(now.AddHours(greatDealData.TimeCountDown)));
    engine::DateTime end;
    if (!GameSetting::TryParseExactFormat(store->CountTime(), end)) return;
    const engine::TimeSpan left = end - now;
    if (left > engine::TimeSpan::Zero) {
        // The player may make a first purchase elsewhere while step 1 is showing; step 1 is then
        // marked as done and step 2 starts with a fresh countdown.
        if (Paying() && store->ID() == 1) {
            store->SetID(2);
            store->SetBuy(1, "Ok");
            store->SetCountTime("");
            LoadDataAndUI();
        }
        for (engine::Text* label : {txtTime.get(), txtTime2.get()})
            if (label) label->SetText(OfferPacks::Countdown(left));
    } else {
        store->SetCountTime("");
        store->SetID(store->ID() + 1);
        // Stops the tick before hiding or reloading; LoadDataAndUI starts a new one if the next
        // step can be shown.
        CancelInvoke("CountTime");
        RefreshMapButton();
        if (store->ID() > LastStep) {
            HideDeal();
            return;
        }
        LoadDataAndUI();
        if (ShopOpen()) return;
    }
    ShowUIIAP();
}

// Fills prices, badges and product keys once per load. The tick calls it each second, and
// LoadIAPDone turns the later calls into no-ops once the texts are in place.
void IAPGreatDeal::ShowUIIAP() {
    if (LoadIAPDone || greatDealData.ID == 0 || !gameObject()->activeInHierarchy()) return;
    const int step = Step();
    const bool single = SingleLayout();
    if (objMore) objMore->SetActive(true);
    boundKey_.clear();
    boundAltKey_.clear();
    if (!OfferPacks::PricesLoaded()) {
        OfferPacks::ShowWaitingForPrices(txtPrice.get(), txtSale.get(), objMore.get());
        for (engine::Text* label : {txtPrice1.get(), txtPrice2.get()})
            if (label) OfferPacks::SetPrice(label, {});
        // LoadIAPDone stays false, so a later tick tries again; until then the empty keys keep the
        // buttons from buying.
        return;
    }
    const std::string key = StepKey(step);
    if (key.empty()) return;
    if (single) {
        if (txtPrice) txtPrice->SetText(GameSetting::getIAPPriceText(key));
        const std::string former = GetPriceOriginOfSale(key, greatDealData.Bonus);
        if (txtSale) {
            txtSale->gameObject()->SetActive(!former.empty());
            txtSale->SetText(former);
        }
        ShowBadge(txtMore.get(), objMore.get(), key, greatDealData.Bonus);
        boundKey_ = key;
    } else {
        const std::string alternative = AlternativeKey(step);
        // The alternative packs have fixed discounts here instead of their row's Bonus. At 90
        // percent a price of 0.99 shows a former price of 9.90.
        const int altSale = step == 2 ? 80 : 90;
        if (txtPrice1) txtPrice1->SetText(GameSetting::getIAPPriceText(alternative));
        if (txtPrice2) txtPrice2->SetText(GameSetting::getIAPPriceText(key));
        ShowBadge(txtMore1.get(), nullptr, alternative, altSale, true);
        ShowBadge(txtMore2.get(), nullptr, key, greatDealData.Bonus, true);
        if (txtSale1) txtSale1->SetText(GetPriceOriginOfSale(alternative, altSale));
        if (txtSale2) txtSale2->SetText(GetPriceOriginOfSale(key, greatDealData.Bonus));
        boundKey_ = key;
        boundAltKey_ = alternative;
    }
    LoadIAPDone = true;
}

// Step, row and key are captured by value because the confirmation arrives later, when the view
// may show another step or be gone. Clicks are ignored while a reward reveal is open.
void IAPGreatDeal::Take(const GreatDealData& row, const std::string& key, bool alternative) {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    if (RewardIAP2020::Instance()) return;
    const int step = Step();
    const bool attached = is_attach && !alternative;
    const bool standalone = Standalone();
    engine::Handle<IAPGreatDeal> self(this);
    OfferPacks::Buy(key, [self, step, row, key, attached, standalone] {
        // The grant comes before the test of the view, so a player who closed the popup still
        // receives the pack; only the hiding below depends on the view.
        if (!GrantStep(step, row, key)) return false;
        OfferPacks::TrackBuy(attached ? "GreatDeal_attach" : "GreatDeal", "Buy_IAP_GreatDeal");
        if (attached) EventDispatcher::Instance().Dispatch<EventName::PurchaseAttachOffer>();
        if (!self) return true;
        if (standalone) {
            self->Hide();
        } else if (Step() > LastStep && ShopOpen()) {
            self->HideDeal();
        }
        return true;
    });
}

void IAPGreatDeal::buyIAPs(const std::string& key) { Take(greatDealData, key, false); }

// The alternative's row is read at click time from the current step; Take still books the purchase
// under that step.
void IAPGreatDeal::buyIAPs2(const std::string& key) {
    const auto row = Row(AlternativeOf(Step()));
    if (!row) return;
    Take(*row, key, true);
}

// Undoes what a standalone opening did: the navigation returns and the mini top bar hides. The
// map's popup refresh is skipped when clickBtnGreat is set, and the flag is then cleared so that
// it affects a single closing.
void IAPGreatDeal::Close() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    EventDispatcher::Instance().Dispatch<EventName::ShowNavi>();
    if (MiniTopbar* mini = MiniTopbar::Instance()) mini->onHide(true);
    Hide();
    if (!clickBtnGreat)
        if (UIMapHandle* map = UIMapHandle::Instance()) map->RefreshShowPopup();
    clickBtnGreat = false;
}
