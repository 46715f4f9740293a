// The video-reward button and the piggy-bank button.
#include <string>

#include "core/constants/GameConstan.h"
#include "core/util/Required.h"
#include "data/database/ConnectDBAds.h"
#include "effects/BoxReward2020.h"
#include "engine/l10n/Localization.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "core/util/TimeUtils.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "effects/EffectController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "map/ButtonMap.h"
#include "map/ButtonMapSupport.h"
#include "map/MapHooks.h"
#include "map/UIMapHandle.h"

using namespace buttonmap;

// ---- video reward ----

void ButtonMap::CheckActiveAdsButton() {
    // The button needs the table's switch to be on and a world-one level of at least 6.
    if (Open_Button_AdsMap == 0 || WorldOneLevel() <= 5) return;
    const int cap = GameSetting::BtnAdsMap;
    const int taken = GameSetting::WatchAds_BtnMap;
    if ((cap >= 1 && taken < cap) || (CheckActiveBtnAds() && GameSetting::WatchAds_BtnMap >= cap)) Show(objWatchAds, true);
    Required<MapShopHooks>::Get().CheckWatchAdsDay(TimeUtils::GetStableServerTime());
    CancelInvoke("CountTimeWatchADS");
    InvokeRepeating("CountTimeWatchADS", [this] { CountTimeWatchADS(); }, 0.f, 1.f);
}

// The count of direct rewards belongs to the local calendar day of its first one.
bool ButtonMap::CheckActiveBtnAds() {
    // This check also changes state. No stamp means no day has begun, and today's or an unreadable
    // stamp answers false. With another date it deletes the stamp, zeroes the count and answers
    // true, so a reward at 23:50 no longer counts at 00:10.
    const std::string stamp = DataUtils::GetString("DayWatchAdsMap", "");
    if (stamp.empty()) return true;
    engine::DateTime first;
    if (!GameSetting::TryParseExactFormat(stamp, first)) return false;
    if (first.Date() == engine::Clock::Now().Date()) return false;
    DataUtils::DeleteKey("DayWatchAdsMap");
    GameSetting::WatchAds_BtnMap = 0;
    return true;
}

void ButtonMap::SetActiveButtonAds() {
    // The day check stands first so that a change of day is handled even when the exchange group
    // or the switch keeps the button from being shown.
    if (CheckActiveBtnAds() && !(GroupEX && GroupEX->activeInHierarchy()) && Open_Button_AdsMap != 0) Show(objWatchAds, true);
}

void ButtonMap::CountTimeWatchADS() {
    engine::DateTime day;
    if (!GameSetting::TryParseExactFormat(DataUtils::GetString("DayLogin", ""), day)) return;
    // The countdown runs to the midnight after the login day: at 22:30 of that day the label reads
    // "01:30:00". Once midnight has passed, the label keeps its last text.
    const engine::DateTime reset = day.Date().AddDays(1);
    const engine::TimeSpan left = reset - TimeUtils::GetStableServerTime();
    if (left > engine::TimeSpan::Zero) SetLabel(txtTimeWatchAds, ClockText(left));
}

void ButtonMap::ShowVideoAds() {
    NormalClick();
    if (GameSetting::LoadTypeAds() == 3) {
        const auto row = ConnectDBAds::dicRewardAdsMap.find(3);
        engine::DateTime rested;
        // For type 3, the count must have reached the row's steps and the rest must be over. A
        // rest of 30 minutes stamped at 10:00 is over at exactly 10:30. The reset runs before the
        // popup opens.
        if (row != ConnectDBAds::dicRewardAdsMap.end() && DataUtils::GetInt("CountWatchAdsReward", 0) >= row->second.NumStep &&
            GameSetting::TryParseExactFormat(DataUtils::GetString("TimeWatchAds", ""), rested) &&
            !(rested.AddMinutes(row->second.TimeRest) > TimeUtils::GetStableServerTime())) {
            Required<MapShopHooks>::Get().ResetWatchAds();
            Show(noticeWatchAds, true);
        }
    }
    if (UIController* ui = UIController::Instance()) ui->InitRewardAdsMap();
}

engine::Routine ButtonMap::DelayRewardAds() {
    co_await engine::Wait(0.1f);
    GameSetting::WatchAds_BtnMap = GameSetting::WatchAds_BtnMap + 1;
    // Only the first reward of a day writes the stamp, in local time as CheckActiveBtnAds compares
    // it. Rewriting it later could move the day forward.
    if (!DataUtils::HasKey("DayWatchAdsMap"))
        DataUtils::SetString("DayWatchAdsMap", GameSetting::ConvertTimeToString(engine::Clock::Now()));
    if (GameSetting::WatchAds_BtnMap >= GameSetting::BtnAdsMap) Show(objWatchAds, false);
    ProcessRewardADSMap();
}

void ButtonMap::ProcessRewardADSMap() {
    // A maximum below the minimum is raised to it, so the range is never reversed. The upper bound
    // of Range is exclusive, hence the added 1: limits 5 and 10 can give 10.
    const int low = GameSetting::RewardAdsMapMin, high = std::max(GameSetting::RewardAdsMapMin, GameSetting::RewardAdsMapMax);
    const int gems = engine::Random::Range(low, high + 1);
    GameConstan::AddGem("Reward_Ads_btnMap", TYPE_ECONOMY::EARN, "Reward_Ads_btnMap", gems, false);
    RewardsADS.emplace_back(REWARD_TYPE::Gems, gems);
    GameSetting::AddScoreDailyTask(9, 1);
    GameSetting::AddScoreDailyTask(10, 1);
    if (UIController* ui = UIController::Instance()) ui->InitBoxReward();
    // The list is handed over by value, so the routine owns its copy while it waits for the box to
    // appear.
    StartRoutine(CreateDataBoxReward(RewardsADS));
    isClickShowAds = false;
}

// The gems are granted already; the box only shows them.
engine::Routine ButtonMap::CreateDataBoxReward(std::vector<std::pair<REWARD_TYPE, int>> Rewards) {
    // The wait also ends when the UI controller is gone, since the box might then never appear and
    // the routine would wait forever.
    co_await engine::WaitUntil([] { return BoxReward2020::Instance() != nullptr || !UIController::Instance(); });
    BoxReward2020::AddItems(Rewards);
    Rewards.clear();
    // Emptying the member list keeps these gems from being shown again with the next reward.
    RewardsADS.clear();
}

// ---- piggy bank ----

namespace {

// Null while there is no data model, so callers check before reading the balance.
DataCommon* Common() {
    DataModel* model = DataManager::GetDataModel();
    return model ? &model->common : nullptr;
}

}  // namespace

void ButtonMap::UpdateGemLabel() {
    DataCommon* common = Common();
    if (!common || !txtGemPiggy) return;
    const int gems = common->PigyBankGem();
    // While a collection is running, the gems still on their way are held back: a balance of 120
    // with 20 being collected shows 100, the value UpdateTextGemPiggy starts from.
    if (GameSetting::CollectPiggy) txtGemPiggy->SetText(std::to_string(gems - GameSetting::GemCollectPiggy));
    else if (gems == GameSetting::GemPiggyMax) txtGemPiggy->SetText(engine::Localization::GetTranslation("PiggyBank/Full"));
    else txtGemPiggy->SetText(std::to_string(gems));
}

void ButtonMap::SetDataPiggyBank() {
    if (!GateOpenInWorldOne(GameSetting::LEVEL_UNLOCK_PIGGY_BANK)) return;
    if (DataUtils::HasKey("unlock_piggy")) DataUtils::SetString("unlock_piggy", "Ok");
    GameSetting::OpenPiggy = static_cast<int>(GameSetting::OpenPiggy);
    const char* endKey = "COUNT_DOWN_TIMER_PIGGYBANK";
    // The offer runs until "Buy_piggy_bank" is stored, and starts with a nonzero OpenPiggy or with
    // a deadline already saved.
    if (!DataUtils::HasKey("Buy_piggy_bank") && (GameSetting::OpenPiggy != 0 || DataUtils::HasKey(endKey))) {
        const engine::DateTime now = engine::Clock::UtcNow();
        // The deadline is saved only once, so returning to the map continues the same countdown
        // instead of restarting it.
        if (!DataUtils::HasKey(endKey)) DataUtils::SetString(endKey, GameSetting::ConvertTimeToString(now.AddHours(GameSetting::TimePiggy)));
        engine::DateTime end;
        if (GameSetting::TryParseExactFormat(DataUtils::GetString(endKey, ""), end) && end > now) {
            Show(btnPiggyBank, true);
            // An earlier countdown is stopped first, or two routines would write the same label
            // every frame.
            if (piggyRoutine_) StopRoutine(piggyRoutine_);
            piggyRoutine_ = StartRoutine(UpdateTimePiggy(end));
            return;
        }
    }
    Show(btnPiggyBank, false);
}

engine::Routine ButtonMap::UpdateTimePiggy(engine::DateTime dateTime) {
    while (dateTime > engine::Clock::UtcNow()) {
        SetLabel(txtTimePiggy, DaysOrClockText(dateTime - engine::Clock::UtcNow()));
        // A purchase hides the button at once, but the loop runs on to the deadline.
        if (DataUtils::HasKey("Buy_piggy_bank")) Show(btnPiggyBank, false);
        co_await engine::EndOfFrame();
    }
    Show(btnPiggyBank, false);
    // Expiry stores the same key as the one checked for a purchase, so SetDataPiggyBank keeps the
    // button hidden from then on while the key exists.
    DataUtils::SetString("Buy_piggy_bank", "Ok");
    piggyRoutine_ = {};
}

void ButtonMap::UpdateTextGemPiggy(int total) {
    if (!txtGemPiggy) return;
    const int to = total;
    engine::Handle<engine::Text> label = txtGemPiggy;
    // The label counts up to the given total from the amount before the collection: 120 with 20
    // collected runs from 100 to 120 in half a second.
    const int from = to - GameSetting::GemCollectPiggy;
    // The current value is shared because both tween callbacks outlive this method. The label is
    // held by handle and tested at each use, as it may be destroyed before the tween ends.
    auto shown = std::make_shared<int>(from);
    label->SetText(std::to_string(from));
    engine::Tweens::To([shown] { return *shown; },
                      [shown, label](int value) {
                          *shown = value;
                          if (label) label->SetText(std::to_string(value));
                      },
                      to, 0.5f, gameObject())
        .SetUpdate(true)
        .OnComplete([label, to] {
            // The balance is read again at the end, so the label changes to the "full" text only
            // if the bank stands exactly at its maximum.
            DataCommon* common = Common();
            const bool full = common && common->PigyBankGem() == GameSetting::GemPiggyMax;
            if (label) label->SetText(full ? engine::Localization::GetTranslation("PiggyBank/Full") : std::to_string(to));
            if (EffectController* effects = EffectController::Instance()) effects->RunEffectPiggy = false;
            // With the flag cleared, UpdateGemLabel shows the whole balance again instead of
            // subtracting the collected gems.
            GameSetting::CollectPiggy = false;
        });
}

void ButtonMap::ClickBtnPiggyBank() {
    Click();
    NormalClick();
    if (UIController* ui = UIController::Instance()) ui->InitPiggyBank();
    GameSetting::is_player_open_iap = true;
}

engine::Vec3 ButtonMap::GetPiggyCollectGemPoint() const {
    // Without a button the point is the origin. Otherwise it lies two world units to the left of
    // the button: x = 5 gives 3.
    if (!btnPiggyBank) return {};
    engine::Vec3 point = btnPiggyBank->transform()->position();
    point.x -= 2.f;
    return point;
}
