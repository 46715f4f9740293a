/*
 * Loads, shows and reloads advertisements and reports what they earn. Awake reads the ids from the
 * remote settings, registers one set of notices with engine::Ads and starts the service; loading
 * and clean-up are then driven by those notices. A failed interstitial or rewarded load is retried
 * through ScheduleLoad after a wait, while one that closes or cannot be displayed is loaded again
 * at once. A rewarded video ties together the stored callback, the reward flag, the saved volume
 * and the on-screen flag, which OnHidden settles when the video closes.
 */
#include "data/ads/MaxController.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/tracking/ByteBrewTracking.h"
#include "data/tracking/MyFirebase.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/input/Input.h"
#include "engine/loop/Routine.h"
#include "engine/platform/Log.h"
#include "engine/services/Analytics.h"
#include "engine/services/Attribution.h"
#include "engine/services/RemoteConfig.h"

REGISTER_COMPONENT(MaxController);

namespace {

using engine::AdFormat;

// The attribution service's source name for revenue of this advertising service.
constexpr const char* AttributionAdSource = "mediation";

// The revenue is narrowed to float and sent as text here, so these parameters carry less precision
// than the number TrackAdRevenue gives to attribution and Firebase.
std::map<std::string, std::string> RevenueParams(const engine::AdInfo& info) {
    return {{"NetworkName", info.networkName},
            {"AdUnitIdentifier", info.adUnitIdentifier},
            {"Placement", info.placement},
            {"Revenue", GameSetting::GetExactFormat(static_cast<float>(info.revenue))}};
}

// The ad unit is taken by value because the coroutine keeps running after ScheduleLoad has
// returned; a reference could dangle by the time the wait ends.
engine::Routine LoadAfter(AdFormat format, float seconds, std::string adUnit) {
    co_await engine::WaitRealtime(seconds);
    engine::Ads::Load(format, adUnit);
}

}  // namespace

MaxController* MaxController::Instance() { return CreatedOnFirstUse("MaxController"); }

// Doubles per failure and stops growing at the sixth: 1 failure gives 2 seconds, 3 give 8, and 6
// or more give 64.
float MaxController::RetryDelay(int failures) { return std::pow(2.f, static_cast<float>(std::min(6, failures))); }

void MaxController::Awake() {
    SingletonPersistent::Awake();
    // A second copy stops here, so it neither replaces the live instance's notices nor initializes
    // the service again.
    if (SingletonPersistent::Instance() != this) return;
    InterstitialAdUnitId = engine::RemoteConfig::GetString(InterstitialUnitSetting);
    RewardedAdUnitId = engine::RemoteConfig::GetString(RewardedUnitSetting);
    BannerAdUnitId = engine::RemoteConfig::GetString(BannerUnitSetting);
    // The notices are stored outside this object, so they capture a handle and test it before use
    // instead of relying on a bare pointer staying valid.
    engine::Handle<MaxController> self(this);
    engine::AdsNotices notices;
    notices.initialized = [self] {
        if (!self) return;
        self->InitializeInterstitialAds();
        self->InitializeRewardedAds();
        self->InitializeBannerAds();
    };
    notices.loaded = [self](AdFormat format, const engine::AdInfo& info) {
        if (format == AdFormat::Banner) engine::Log::Info("Banner ad loaded");
        if (self) self->OnLoaded(format);
        (void)info;
    };
    notices.loadFailed = [self](AdFormat format, const std::string& unit, engine::AdErrorCode code) {
        if (self) self->OnLoadFailed(format, unit, code);
    };
    notices.displayed = [self](AdFormat format, const engine::AdInfo&) {
        if (self) self->OnDisplayed(format);
    };
    notices.displayFailed = [self](AdFormat format, const engine::AdInfo&) {
        if (self) self->OnDisplayFailed(format);
    };
    notices.clicked = [](AdFormat format, const engine::AdInfo&) {
        if (format == AdFormat::Banner) engine::Log::Info("Banner ad clicked");
    };
    notices.hidden = [self](AdFormat format, const engine::AdInfo&) {
        if (self) self->OnHidden(format);
    };
    notices.rewardReceived = [self](const engine::AdInfo&) {
        if (self) self->rewardedDidGiven = true;
    };
    notices.revenuePaid = [self](AdFormat format, const engine::AdInfo& info) {
        if (self) self->OnRevenuePaid(format, info);
    };
    // Notices and key go in before Initialize, because the initialized notice is what starts the
    // first loads and creates the banner.
    engine::Ads::SetNotices(std::move(notices));
    engine::Ads::SetSdkKey(engine::RemoteConfig::GetString(SdkKeySetting));
    engine::Ads::Initialize();
}

void MaxController::Update() {
    // The V key takes the same path as any other caller, so the switch and level checks in
    // ShowBannerAds still apply.
    if (engine::Input::GetKeyDown(engine::KeyCode::V)) ShowBannerAds();
}

void MaxController::InitializeInterstitialAds() { LoadInterstitial(); }

void MaxController::InitializeRewardedAds() { LoadRewardedAd(); }

// The banner sits at the bottom centre on tablets and at the right edge elsewhere. It needs
// BannerAdUnitId, which Awake has filled before the service starts.
void MaxController::InitializeBannerAds() {
    engine::Ads::CreateBanner(BannerAdUnitId, engine::Ads::IsTablet() ? engine::BannerPosition::BottomCenter
                                                                      : engine::BannerPosition::CenterRight);
}

void MaxController::LoadInterstitial() { engine::Ads::Load(AdFormat::Interstitial, InterstitialAdUnitId); }

void MaxController::LoadRewardedAd() { engine::Ads::Load(AdFormat::Rewarded, RewardedAdUnitId); }

void MaxController::ScheduleLoad(AdFormat format, float seconds) {
    // Every format other than Rewarded gets the interstitial unit, so banners must not come
    // through here; OnLoadFailed returns early for them.
    StartRoutine(LoadAfter(format, seconds, format == AdFormat::Rewarded ? RewardedAdUnitId : InterstitialAdUnitId));
}

void MaxController::OnLoaded(AdFormat format) {
    // A successful load ends the run of failures, so the next failure waits 2 seconds again.
    if (format == AdFormat::Interstitial) interstitialRetryAttempt = 0;
    if (format == AdFormat::Rewarded) rewardedRetryAttempt = 0;
}

void MaxController::OnLoadFailed(AdFormat format, const std::string& /*adUnit*/, engine::AdErrorCode code) {
    if (format == AdFormat::Banner) {
        engine::Log::Info(std::string("Banner ad failed to load with error code: ") + engine::Ads::ErrorName(code));
        return;
    }
    int& attempts = format == AdFormat::Rewarded ? rewardedRetryAttempt : interstitialRetryAttempt;
    // Counted before the delay is worked out, so the first failure passes 1 to RetryDelay, not 0.
    ++attempts;
    ScheduleLoad(format, RetryDelay(attempts));
}

void MaxController::OnDisplayed(AdFormat format) {
    if (format != AdFormat::Rewarded) return;
    // The volume is saved before it is silenced, and OnHidden puts it back. Interstitials leave
    // the volume alone.
    cacheVolume = engine::AudioListener::volume;
    engine::AudioListener::volume = 0.f;
}

void MaxController::OnDisplayFailed(AdFormat format) {
    if (format == AdFormat::Rewarded) {
        // No hidden notice is relied on after a failed display, so the flag is cleared here; left
        // set, it would make ShowRewardedVideoFor refuse every later request.
        rewardedOnScreen_ = false;
        LoadRewardedAd();
    } else if (format == AdFormat::Interstitial) {
        LoadInterstitial();
    }
}

void MaxController::OnHidden(AdFormat format) {
    if (format == AdFormat::Interstitial) {
        LoadInterstitial();
        // The notice carries no location, so the one remembered by ShowInterstitial is reported.
        ByteBrewTracking::TrackCompleteAdsInter({{"Location", LocationInster}});
        return;
    }
    if (format != AdFormat::Rewarded) return;
    engine::AudioListener::volume = cacheVolume;
    // Cleared before the callback runs, so a callback that asks ShowRewardedVideoFor for another
    // video is not turned away by the on-screen check.
    rewardedOnScreen_ = false;
    const bool rewarded = rewardedDidGiven;
    if (m_OnVideoFinish) {
        // The callback is moved out and the member emptied before the call, so it runs once and
        // anything it stores in m_OnVideoFinish is not wiped afterwards.
        auto finish = std::move(m_OnVideoFinish);
        m_OnVideoFinish = nullptr;
        finish(rewarded);
    }
    // Every placement's completed video is reported here, once, after its callback.
    if (rewarded) ByteBrewTracking::TrackAdsRewardComplete({}, shownLocation_);
    // The flag belongs to one viewing; left set, it would credit the next video even if that one
    // were closed early.
    rewardedDidGiven = false;
    LoadRewardedAd();
}

void MaxController::ShowRewardedVideo(std::function<void(bool)> action, std::string_view AdPlace, std::string_view location) {
    ByteBrewTracking::TrackClickAdsReward({}, location);
    // An empty action leaves the callback stored earlier in place.
    if (action) m_OnVideoFinish = std::move(action);
    RewardVideAdPlace = std::string(AdPlace);
    // The click has been reported by now, but the show event and the on-screen flag wait until a
    // video is known to be ready.
    if (!engine::Ads::IsReady(AdFormat::Rewarded, RewardedAdUnitId)) return;
    ByteBrewTracking::TrackShowAdsReward({}, location);
    rewardedOnScreen_ = true;
    shownLocation_ = std::string(location);
    engine::Ads::Show(AdFormat::Rewarded, RewardedAdUnitId, AdPlace, location);
}

bool MaxController::IsRewardedAdReady() { return engine::Ads::IsReady(AdFormat::Rewarded, RewardedAdUnitId); }

bool MaxController::IsInterstitialReady() { return engine::Ads::IsReady(AdFormat::Interstitial, InterstitialAdUnitId); }

bool MaxController::ShowRewardedVideoFor(const engine::Behaviour* owner, std::function<void(bool)> done,
                                         std::string_view AdPlace, std::string_view location, std::function<void()> offline) {
    if (rewardedOnScreen_) return false;
    if (!GameConstan::HasInternet()) {
        if (offline) {
            offline();
        } else if (UIController* ui = UIController::Instance()) {
            ui->InitUINoInternetEvent();
        }
        return false;
    }
    if (!IsRewardedAdReady()) {
        // ShowRewardedVideo reports the click itself on the normal path, so only this early return
        // has to do it.
        ByteBrewTracking::TrackClickAdsReward({}, location);
        return false;
    }
    // The handle lets the callback see whether the screen that asked still exists when the video
    // closes. The const_cast is there because the handle type is built from a non-const pointer.
    engine::Handle<engine::Behaviour> keep(const_cast<engine::Behaviour*>(owner));
    ShowRewardedVideo(
        [keep, done = std::move(done)](bool rewarded) {
            if (keep && done) done(rewarded);
        },
        AdPlace, location);
    return true;
}

void MaxController::ShowInterstitial(std::string_view location) {
    ByteBrewTracking::TrackClickAdsInter({}, location);
    if (!IsInterstitialReady()) return;
    // Kept until the interstitial closes, when OnHidden reports the completion under this
    // location.
    LocationInster = std::string(location);
    engine::Ads::Show(AdFormat::Interstitial, InterstitialAdUnitId, location, "");
    ByteBrewTracking::TrackShowAdsInter({}, location);
}

void MaxController::ShowBannerAds() {
    const TableGameConfig& config = ConnectDB::tableGameConfig;
    DataManager* data = DataManager::GetInstance();
    if (config.ShowAllAdsBanner == 0 || !data) return;
    // The threshold itself is enough: with LevelUnlockAdsBanner at 5, an unlock state of 4 shows
    // nothing and 5 shows the banner.
    if (data->GetDataWorldmapManager(1).UnlockState() < config.LevelUnlockAdsBanner) return;
    engine::Ads::ShowBanner(BannerAdUnitId);
}

void MaxController::HideBannerAds() { engine::Ads::HideBanner(BannerAdUnitId); }

void MaxController::HideBannerAdsShopAI() { engine::Ads::HideBanner(BannerAdUnitId); }

void MaxController::OnRevenuePaid(AdFormat format, const engine::AdInfo& info) {
    // Each format sends its own event in addition to the shared ones from TrackAdRevenue, so one
    // paid impression produces two ByteBrew events: "RevenueAds" and the format's own.
    switch (format) {
        case AdFormat::Interstitial:
            ByteBrewTracking::TrackCustom("RevenueAdsInter", RevenueParams(info));
            TrackAdRevenue(info);
            break;
        case AdFormat::Rewarded:
            TrackAdRevenue(info);
            ByteBrewTracking::TrackCustom("RevenueAdsReward", RevenueParams(info));
            break;
        case AdFormat::Banner:
            TrackAdRevenue(info);
            ByteBrewTracking::TrackCustom("RevenueAdsBanner", RevenueParams(info));
            break;
    }
}

// Sends one payment to attribution, Firebase and ByteBrew. Firebase is skipped when it has no
// instance, and the other two are still told.
void MaxController::TrackAdRevenue(const engine::AdInfo& info) {
    engine::Attribution::TrackAdRevenue({AttributionAdSource, info.revenue, "USD", info.networkName, info.adUnitIdentifier,
                                         info.placement});
    if (MyFirebase* firebase = MyFirebase::getInstance()) {
        const nlohmann::json params = {{"ad_source", info.networkName}, {"ad_unit_name", info.adUnitIdentifier},
                                       {"ad_format", info.adFormat},    {"ad_placement", RewardVideAdPlace},
                                       {"currency", "USD"},             {"value", info.revenue}};
        firebase->TrackEvent("ad_impression", params);
    }
    ByteBrewTracking::TrackCustom("RevenueAds", RevenueParams(info));
}
