/*
 * Pays coins for one rewarded video and passes them to a reward box. OnEnable shows the amount
 * from the table row; WatchAds requests the video, and its callback starts AfterVideo, which
 * reaches RewardAds a frame later. RewardAds adds the coins, queues them in RewardsAds and asks
 * for the box, then HandToBox passes the queue over once the box exists and closes the popup. The
 * paid_ flag ties the steps together: OnEnable clears it, RewardAds sets it, and WatchAds refuses
 * while it is set.
 */
#include "shop/FreeCoins.h"

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/database/AdsTableRows.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataUtils.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "effects/BoxReward2020.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/MiniTopbar.h"
#include "map/UIMapHandle.h"
#include "data/ads/MaxController.h"

REGISTER_COMPONENT(FreeCoins);

namespace {
// Count of paid videos: RewardAds adds one per payment, starting from 0 when the key is absent.
constexpr const char* CountKey = "ADS_FREECOINS";
constexpr const char* TimeKey = "ADS_FREECOINS_TIME_1";

void MapNoInternet() {
    if (UIMapHandle* map = UIMapHandle::Instance()) map->OnInitUINoInternet(false);
}
}  // namespace

// Loads the table on first use. The result points into the table instead of at a copy, so callers
// read it at once and do not keep it. They must also handle null, which both OnEnable and
// RewardAds turn into a reward of 0, so the amount shown and the amount paid follow the same rule.
const TableFreeBoostAds* FreeCoins::Row() {
    if (!ConnectDB::_tableFreeBoostAds) ConnectDB::LoadFreeBoostAdsData();
    if (!ConnectDB::_tableFreeBoostAds) return nullptr;
    auto it = ConnectDB::_tableFreeBoostAds->find(FreeCoinsRow);
    return it == ConnectDB::_tableFreeBoostAds->end() ? nullptr : &it->second;
}

void FreeCoins::Awake() {
    TakeInstance();
    imgBlack = engine::Handle<engine::GameObject>(RequireChild("ImgBlack"));
    obj = engine::Handle<engine::GameObject>(RequireChild("BG"));
    btnWatchAds = Require<engine::Button>("BG/BtnWatchAds");
    btnClose = Require<engine::Button>("BG/BtnClose");
    txtReward = Require<engine::Text>("BG/Reward/Amount");
    imgCoin = Require<engine::Image>("BG/Reward/Coin");
    txtContent = Require<engine::Text>("BG/Content");
    txtFree = Require<engine::Text>("BG/BtnWatchAds/Label");
    if (bindingFailed()) return;
    engine::Handle<FreeCoins> self(this);
    // Clearing first leaves one handler per button, so one press cannot ask for two videos. The
    // handlers test their Handle, so a press after the popup is gone does nothing.
    btnWatchAds->onClick.RemoveAllListeners();
    btnWatchAds->onClick.AddListener([self] {
        if (self) self->WatchAds();
    });
    btnClose->onClick.RemoveAllListeners();
    btnClose->onClick.AddListener([self] {
        if (self) self->OnclickBtnClose();
    });
}

void FreeCoins::OnEnable() {
    if (bindingFailed()) return;
    paid_ = false;
    GameSetting::CheckScene(obj.get(), imgBlack.get());
    const TableFreeBoostAds* row = Row();
    const int reward = row ? row->Reward : 0;
    txtFree->SetText(engine::Localization::Translate("Sure"));
    txtReward->SetText(std::to_string(reward));
    GameSetting::ChangeUICoin(imgCoin.get());
    const std::string content = engine::Localization::Translate("WatchAds1", {std::to_string(reward)});
    // An empty translation of the sentence with the amount falls back to a general text.
    txtContent->SetText(content.empty() ? engine::Localization::Translate("Want_more_coin") : content);
    transform()->SetLocalScale({1.f, 1.f, 1.f});
    GameSetting::setAlphaBlack(imgBlack.get(), 0.f);
    AnimShowPopup(obj.get());
    MyFirebaseTracking::TrackShowPopup("FreeCoin", STATE_POPUP::OPEN);
}

void FreeCoins::OnDisable() { MyFirebaseTracking::TrackShowPopup("FreeCoin", STATE_POPUP::CLOSE); }

void FreeCoins::OnDestroy() {
    // The instance is given up here and not in OnDisable, in line with KeepWhileDisabled: a popup
    // that is merely switched off stays current.
    GiveUpInstance();
}

void FreeCoins::WatchAds() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    if (BoxReward2020::Instance() || paid_) return;
    MaxController* max = MaxController::Instance();
    engine::Handle<FreeCoins> self(this);
    const bool asked = max->ShowRewardedVideoFor(
        this,
        [self](bool rewarded) {
            if (rewarded) self->StartRoutine(self->AfterVideo());
        },
        "Free_Coins", "AdsFree_Coins", MapNoInternet);
    // The error popup needs a refused request, a working connection and no rewarded video on
    // screen, so a second press while a video is showing raises no error.
    if (!asked && GameConstan::HasInternet() && !max->RewardedOnScreen()) {
        if (UIController* ui = UIController::Instance()) ui->InitRewardedInterError();
    }
}

engine::Routine FreeCoins::AfterVideo() {
    GameSetting::SetLevelStartEndGroup(GameSetting::Num_Levels);
    co_await engine::NextFrame();
    GameSetting::SetLevelStartEndGroup(GameSetting::Num_Levels);
    RewardAds();
}

void FreeCoins::RewardAds() {
    // One video pays once, however the popup is reached again before it closes.
    if (paid_) return;
    paid_ = true;
    const TableFreeBoostAds* row = Row();
    const int reward = row ? row->Reward : 0;
    GameSetting::AddScoreDailyTask(9, 1);
    GameSetting::AddScoreDailyTask(10, 1);
    DataUtils::SetString(TimeKey, GameSetting::ConvertTimeToString(engine::Clock::UtcNow()));
    DataUtils::SetInt(CountKey, DataUtils::GetInt(CountKey, 0) + 1);
    EventDispatcher::Instance().Dispatch<EventName::ActiveWatchAdsTopbarmapCoin>(false);
    // The coins are added before the box exists; RewardsAds only carries the same amount on to
    // HandToBox.
    GameConstan::AddCoin("Free_Coins_Ads", TYPE_ECONOMY::EARN, "", reward);
    RewardsAds.emplace_back(REWARD_TYPE::Coins, reward);
    if (UIController* ui = UIController::Instance()) ui->InitBoxReward();
    StartRoutine(HandToBox());
}

engine::Routine FreeCoins::HandToBox() {
    // The box may not exist yet when InitBoxReward returns, so the items wait for its instance.
    co_await engine::WaitUntil([] { return BoxReward2020::Instance() != nullptr; });
    if (BoxReward2020* box = BoxReward2020::Instance())
        for (const auto& [type, value] : RewardsAds) box->CreateOneItems(type, value, true);
    // Emptied so that the next payment does not hand these items over again.
    RewardsAds.clear();
    Hide();
}

void FreeCoins::OnclickBtnClose() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    if (MiniTopbar* mini = MiniTopbar::Instance()) mini->onHide(true);
    Hide();
}
