#pragma once
// The game's only door to the advertising service: keeps one rewarded video and one full-screen
// advertisement loaded (retrying failed loads with a growing wait), holds the callback of the
// rewarded video on screen and tells it whether the reward was earned, silences the game while a
// video plays, and reports clicks, shows, completions and revenue to analytics. When to show an
// advertisement is its callers' decision.
#include <functional>
#include <string>
#include <string_view>

#include "core/events/SingletonPersistent.h"
#include "engine/services/Ads.h"

class MaxController : public SingletonPersistent<MaxController> {
public:
    // Settings keys of the service's account key and placements; their values are never logged.
    static constexpr const char* SdkKeySetting = "ads_sdk_key";
    static constexpr const char* InterstitialUnitSetting = "ads_interstitial_unit";
    static constexpr const char* RewardedUnitSetting = "ads_rewarded_unit";
    static constexpr const char* BannerUnitSetting = "ads_banner_unit";

    // The one instance; created on first use when the start-up scene has not made it yet.
    static MaxController* Instance();

    std::function<void(bool)> m_OnVideoFinish;
    bool rewardedDidGiven = false;
    std::string RewardVideAdPlace = "Default";
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    std::string LocationInster;
    float cacheVolume = 1.f;

    void Awake() override;
    void Update() override;

    // `action` replaces the stored callback when given; it is called once, when the next rewarded
    // video shown closes. With no video loaded nothing is shown and nothing is called.
    void ShowRewardedVideo(std::function<void(bool)> action, std::string_view AdPlace, std::string_view location);
    bool IsRewardedAdReady();
    bool IsInterstitialReady();
    void ShowInterstitial(std::string_view location);
    void ShowBannerAds();
    void HideBannerAds();
    void HideBannerAdsShopAI();

    // A screen's video button: ignored while a rewarded video is on screen; offline it calls
    // `offline` (the in-level no-internet notice when none is given) and asks for nothing; with no
    // video loaded it asks for nothing. `done` runs only while `owner` lives. True when a video was
    // asked for.
    bool ShowRewardedVideoFor(const engine::Behaviour* owner, std::function<void(bool)> done, std::string_view AdPlace,
                              std::string_view location, std::function<void()> offline = {});
    // A rewarded video is on screen and its callback has not run yet.
    bool RewardedOnScreen() const { return rewardedOnScreen_; }

    // Seconds before the next load after `failures` failed loads in a row.
    static float RetryDelay(int failures);

private:
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeBannerAds();
    void LoadInterstitial();
    void LoadRewardedAd();
    void ScheduleLoad(engine::AdFormat format, float seconds);
    void OnLoaded(engine::AdFormat format);
    void OnLoadFailed(engine::AdFormat format, const std::string& adUnit, engine::AdErrorCode code);
    void OnDisplayed(engine::AdFormat format);
    void OnDisplayFailed(engine::AdFormat format);
    void OnHidden(engine::AdFormat format);
    void OnRevenuePaid(engine::AdFormat format, const engine::AdInfo& info);
    void TrackAdRevenue(const engine::AdInfo& info);

    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string BannerAdUnitId;
    bool rewardedOnScreen_ = false;
    std::string shownLocation_;
};
