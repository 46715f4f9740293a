/*
 * Runs one gift panel that switches between two states: free for an advertisement, or sold for
 * gems. A stored UTC time decides which: a finished advertisement writes it, the price state
 * checks it once a minute, and its expiry deletes it and frees the panel again. WatchAds and
 * BuyGift both lead to RewardAds, which grants the rewards at once and lists them in RewardsAds,
 * and CreateDataBoxReward then shows that list once the reward box exists. A purchase leaves the
 * stored time alone, so it neither starts nor lengthens a cool-down.
 */
#include "features/DailyWeeklGift.h"

#include <functional>
#include <sstream>

#include "core/constants/GameConstan.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "core/util/Required.h"
#include "data/ads/MaxController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/store/GameData.h"
#include "data/tracking/ByteBrewTracking.h"
#include "effects/BoxReward2020.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/WeeklyGiftHooks.h"
#include "map/MiniTopbar.h"
#include "map/TopBarMap.h"
#include "map/UIMapHandle.h"

REGISTER_COMPONENT(DailyWeeklGift);

namespace {

// Pads to two digits for the countdown text: 5 gives "05" and 12 stays "12".
std::string Two(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// Splits a comma-separated list, as a weekly row keeps its rewards and quantities. A part that
// does not start with a number counts as 0 instead of being dropped, so "3,x,5" gives 3, 0, 5 and
// the later parts keep their places. Empty text gives an empty list.
std::vector<int> SplitInts(const std::string& text) {
    std::vector<int> values;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) {
        try {
            values.push_back(std::stoi(part));
        } catch (...) {
            values.push_back(0);
        }
    }
    return values;
}

void Play() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
}

void RefreshShopNotice() {
    Required<WeeklyGiftHooks>::Get().CheckShopNotice();
}

}  // namespace

bool DailyWeeklGift::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"kind", "btnBuy"}, error) || !engine::ReadProp(props, "kind", type, error) ||
        !engine::ReadProp(props, "btnBuy", buyPath_, error))
        return false;
    // Other values are refused here because the rest of the class tests only for 0 and would treat
    // a 2 as weekly.
    if (type != 0 && type != 1) {
        error = "DailyWeeklGift: kind must be 0 (daily) or 1 (weekly)";
        return false;
    }
    return true;
}

// The price and free labels are looked up below buyPath_, so the path has to be set before this
// runs.
void DailyWeeklGift::Awake() {
    btnBuy = Require<engine::Button>(buyPath_);
    infoBtn = Require<engine::Button>("Info");
    Content = Require<engine::Text>("Content");
    txtPrice = Require<engine::Text>(buyPath_ + "/Price/Amount");
    objTextFree = engine::Handle<engine::GameObject>(RequireChild(buyPath_ + "/Free"));
    objPrice = engine::Handle<engine::GameObject>(RequireChild(buyPath_ + "/Price"));
}

// The price comes from row 1 whichever row RewardAds later draws, so the cost does not depend on
// the prize.
int DailyWeeklGift::Price() const {
    if (type == 0) {
        auto it = ConnectDB::tableDailyGift.find(1);
        return it == ConnectDB::tableDailyGift.end() ? 0 : it->second.GemBuy;
    }
    auto it = ConnectDB::tableWeeklyGift.find(1);
    return it == ConnectDB::tableWeeklyGift.end() ? 0 : it->second.GemBuy;
}

// Without row 1 the cool-down is 0 minutes, so a stored time that has passed counts as expired at
// the first look.
int DailyWeeklGift::CoolDownMinutes() const {
    if (type == 0) {
        auto it = ConnectDB::tableDailyGift.find(1);
        return it == ConnectDB::tableDailyGift.end() ? 0 : it->second.Time;
    }
    auto it = ConnectDB::tableWeeklyGift.find(1);
    return it == ConnectDB::tableWeeklyGift.end() ? 0 : it->second.Time;
}

void DailyWeeklGift::OnEnable() {
    if (bindingFailed()) return;
    // In world 1 the panel hides itself up to and including level 24 and first shows at level 25.
    // It returns before the tables are read or any button is bound.
    if (GameSetting::IDWorldMap == 1 && GameData::OnGetLevel(1) <= 24) {
        gameObject()->SetActive(false);
        return;
    }
    // Both tables are read before a state is chosen, because the price and the cool-down come from
    // them.
    ConnectDB::GetDailyGiftShop();
    ConnectDB::GetWeekGiftShop();
    // A stored time is enough to open in the price state. Whether it has run out is left to the
    // countdown, which goes back to free by itself.
    if (DataUtils::HasKey(Key())) OnSetUIPrice();
    else OnSetUIWatchAdsToFree();
    // OnEnable can run many times, so the info listener is added only once; a second one would
    // open the warning twice for one tap.
    if (!bound_) {
        bound_ = true;
        engine::Handle<DailyWeeklGift> self(this);
        infoBtn->onClick.AddListener([self] {
            if (self) self->ShowInfo();
        });
    }
}

// Stopping the countdown loses nothing, since the time left is worked out from the stored time
// when the panel is shown again.
void DailyWeeklGift::OnDisable() {
    if (countdown_) StopRoutine(countdown_);
    countdown_ = {};
}

// The old listeners go first, so the main button either starts an advertisement or buys, never
// both.
void DailyWeeklGift::Bind(std::function<void()> onClick) {
    btnBuy->onClick.RemoveAllListeners();
    btnBuy->onClick.AddListener(std::move(onClick));
}

void DailyWeeklGift::OnSetUIWatchAdsToFree() {
    priceState_ = false;
    I18nExtension::SetTextI18n(Content.get(), "Weekly Gift/Open_now");
    objTextFree->SetActive(true);
    objPrice->SetActive(false);
    engine::Handle<DailyWeeklGift> self(this);
    Bind([self] {
        if (self) self->WatchAds();
    });
}

void DailyWeeklGift::OnSetUIPrice() {
    priceState_ = true;
    objPrice->SetActive(true);
    objTextFree->SetActive(false);
    txtPrice->SetText(std::to_string(Price()));
    engine::Handle<DailyWeeklGift> self(this);
    Bind([self] {
        if (self) self->BuyGift();
    });
    // One countdown per panel: a second price state would only count twice as often.
    if (countdown_) StopRoutine(countdown_);
    countdown_ = StartRoutine(RepeatCountdown());
}

// Looks at the clock before the first wait, so the text does not stay stale for a minute.
// CountDown clears priceState_ when the cool-down is over, and that ends the loop.
engine::Routine DailyWeeklGift::RepeatCountdown() {
    while (true) {
        CountDown();
        if (!priceState_) co_return;
        co_await engine::WaitRealtime(60.f);
    }
}

void DailyWeeklGift::CountDown() {
    if (type == 0) CountTimeDaily();
    else CountTimeWeekly();
}

// A missing or unreadable time frees the panel. With a time stored at 10:00 and a cool-down of 120
// minutes, 10:30 leaves 90 minutes and shows "01h 30m", 11:15 shows "45m", and from 12:00 the key
// is deleted and the gift is free.
void DailyWeeklGift::CountTimeDaily() {
    engine::DateTime stored;
    if (!GameSetting::TryParseExactFormat(DataUtils::GetString(DailyKey), stored)) {
        OnSetUIWatchAdsToFree();
        return;
    }
    const engine::TimeSpan left = stored.AddMinutes(CoolDownMinutes()) - engine::Clock::UtcNow();
    if (left > engine::TimeSpan::Zero) {
        std::string text = I18nExtension::GetTextI18n("Weekly Gift/ContentCountGift") + " ";
        if (left.TotalMinutes() > 60) text += Two(left.Hours()) + "h " + Two(left.Minutes()) + "m";
        else text += Two(left.Minutes()) + "m";
        Content->SetText(text);
        return;
    }
    DataUtils::DeleteKey(DailyKey);
    OnSetUIWatchAdsToFree();
    RefreshShopNotice();
}

// Takes the same steps as the daily count with a coarser text: 30 hours left show as "01d 06h",
// and 5 hours 20 minutes as "05h 20m".
void DailyWeeklGift::CountTimeWeekly() {
    engine::DateTime stored;
    if (!GameSetting::TryParseExactFormat(DataUtils::GetString(WeeklyKey), stored)) {
        OnSetUIWatchAdsToFree();
        return;
    }
    const engine::TimeSpan left = stored.AddMinutes(CoolDownMinutes()) - engine::Clock::UtcNow();
    if (left > engine::TimeSpan::Zero) {
        std::string text = I18nExtension::GetTextI18n("Weekly Gift/ContentCountGift") + " ";
        if (left.TotalHours() > 24) text += Two(left.Days()) + "d " + Two(left.Hours()) + "h";
        else text += Two(left.Hours()) + "h " + Two(left.Minutes()) + "m";
        Content->SetText(text);
        return;
    }
    DataUtils::DeleteKey(WeeklyKey);
    OnSetUIWatchAdsToFree();
    RefreshShopNotice();
}

void DailyWeeklGift::ShowInfo() {
    Play();
    if (UIController* ui = UIController::Instance())
        ui->InitPopupWarning(1, gameObject(),
                             I18nExtension::GetTextI18n(type == 0 ? "Weekly Gift/InfoDailyGift" : "Weekly Gift/InfoWeeklyGift"),
                             engine::Vec3(0.f, 160.f, 0.f), 1.f);
}

void DailyWeeklGift::WatchAds() {
    Play();
    // A reward box still open, or an advertisement still playing, means the gift is on its way.
    if (BoxReward2020::Instance() || adInFlight_) return;
    if (!GameConstan::HasInternet()) {
        if (UIMapHandle* map = UIMapHandle::Instance()) map->OnInitUINoInternet(false);
        else if (UIController* ui = UIController::Instance()) ui->InitUINoInternetEvent();
        return;
    }
    // Set before the advertisement starts, so another tap cannot ask for a second one. The
    // callback clears it whatever the outcome, but only a finished advertisement goes on to the
    // reward.
    adInFlight_ = true;
    engine::Handle<DailyWeeklGift> self(this);
    MaxController::Instance()->ShowRewardedVideo(
        [self](bool done) {
            DailyWeeklGift* gift = self.get();
            if (!gift) return;
            gift->adInFlight_ = false;
            if (done) gift->StartRoutine(gift->DelayRewardAds());
        },
        type == 0 ? "DailyWeekGift" : "WeeklyGift", type == 0 ? "AdsDailyWeekGift" : "AdsWeeklyGift");
}

engine::Routine DailyWeeklGift::DelayRewardAds() {
    co_await engine::EndOfFrame();
    // The time must be stored before the reward: CreateDataBoxReward ends in the price state,
    // whose countdown reads it and would drop straight back to free without it.
    DataUtils::SetString(Key(), GameSetting::ConvertTimeToString(engine::Clock::UtcNow()));
    RewardAds();
    ByteBrewTracking::TrackAdsRewardComplete({}, type == 0 ? "AdsDailyWeekGift" : "AdsWeeklyGift");
}

void DailyWeeklGift::BuyGift() {
    Play();
    if (BoxReward2020::Instance()) return;
    const int price = Price();
    // With 30 gems and a price of 50 nothing is taken and the shop opens for the missing 20;
    // exactly 50 gems are enough.
    if (GameConstan::GetGem() < price) {
        OnCheckBuyGem(price - GameConstan::GetGem());
        return;
    }
    GameConstan::MinusGems("BoostShop", type == 0 ? "Buy_daily_gift" : "Buy_weekly_gift", price, false);
    if (MiniTopbar* bar = MiniTopbar::Instance()) bar->UpdateTopbar(true, true, true, true);
    if (TopBarMap* bar = TopBarMap::Instance()) bar->UpdateCoinsGemEffect();
    RewardAds();
}

void DailyWeeklGift::OnCheckBuyGem(int gems) {
    if (UIController* ui = UIController::Instance()) ui->InitShopAI(gems);
}

// The daily gift draws a row with a single reward, the weekly gift a row with lists. The draw
// picks a number counted from 1 up to the table's size, so rows must be keyed 1, 2, 3 without
// gaps; a key that is not found grants nothing.
void DailyWeeklGift::RewardAds() {
    std::vector<std::pair<int, int>> rewards;
    if (type == 0) {
        if (ConnectDB::tableDailyGift.empty()) return;
        const int key = engine::Random::Range(1, static_cast<int>(ConnectDB::tableDailyGift.size()) + 1);
        auto it = ConnectDB::tableDailyGift.find(key);
        if (it == ConnectDB::tableDailyGift.end()) return;
        rewards.emplace_back(it->second.Reward, it->second.Quantity);
    } else {
        if (ConnectDB::tableWeeklyGift.empty()) return;
        const int key = engine::Random::Range(1, static_cast<int>(ConnectDB::tableWeeklyGift.size()) + 1);
        auto it = ConnectDB::tableWeeklyGift.find(key);
        if (it == ConnectDB::tableWeeklyGift.end()) return;
        const std::vector<int> kinds = SplitInts(it->second.Reward);
        const std::vector<int> amounts = SplitInts(it->second.Quantity);
        // Kinds and amounts are paired by place up to the shorter list, so three kinds with two
        // amounts give two rewards.
        for (size_t i = 0; i < kinds.size() && i < amounts.size(); ++i) rewards.emplace_back(kinds[i], amounts[i]);
    }
    DataManager* data = DataManager::GetInstance();
    for (auto [kind, amount] : rewards) {
        // Booster kinds are one higher than their BOOST_TYPE value, so kind 3 becomes value 2,
        // while kind 26 has its own named value. Kinds 14 and 15 share one call and differ in
        // which of its two amounts they fill.
        if (kind == 0) GameConstan::AddInfinityHeart(amount);
        else if (data && (kind == 1 || (kind >= 3 && kind <= 11) || kind == 26))
            data->m_DataCurrency().AddBooster(kind == 26 ? BOOST_TYPE::BOOST26 : static_cast<BOOST_TYPE>(kind - 1), amount, "",
                                              "", nullptr, true, CURRENCY_CHANGE_TYPE::EARNED);
        else if (kind == 14) GameSetting::UpdateCoinGemEffect("", "Reward_DailyTask", amount, 0, true);
        else if (kind == 15) GameSetting::UpdateCoinGemEffect("", "Reward_DailyTask", 0, amount, true);
        else if (data && kind >= 28 && kind <= 32) data->m_DataCurrency().AddBoostInfi(static_cast<REWARD_TYPE>(kind), amount);
        RewardsAds.emplace_back(static_cast<REWARD_TYPE>(kind), amount);
    }
    if (UIController* ui = UIController::Instance()) ui->InitBoxReward();
    StartRoutine(CreateDataBoxReward());
}

engine::Routine DailyWeeklGift::CreateDataBoxReward() {
    co_await engine::WaitUntil([] { return BoxReward2020::Instance() != nullptr; });
    if (BoxReward2020* box = BoxReward2020::Instance())
        for (const auto& [kind, amount] : RewardsAds) box->CreateOneItems(kind, amount, true);
    // Emptied once shown, or the next gift's box would list these rewards again.
    RewardsAds.clear();
    Required<WeeklyGiftHooks>::Get().BlurUpgradeInfo();
    // After an advertisement this starts the new cool-down on screen; after a purchase it carries
    // on with the time already stored.
    OnSetUIPrice();
    if (MiniTopbar* bar = MiniTopbar::Instance()) bar->onShow(true, true, false, true);
    else if (UIController* ui = UIController::Instance()) ui->InitMiniTopbar(true, true, false, true);
    RefreshShopNotice();
}
