/*
 * Plays rewarded videos, interstitials and banners through the MaxController singleton against an
 * ad service whose outcome is set by hand, then reads the results from callbacks, ad counters and
 * recorded analytics events. A scenario sets the outcome first, makes its request, and runs frames
 * so that loads, closes and callbacks arrive. Outcome, volume, event list and banner configuration
 * are static state, so the fixture or the scenario sets what it relies on. The banner cases reuse
 * the same fixture and add a configuration row and a world 1 level.
 */
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/tracking/MyFirebase.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/services/Ads.h"
#include "engine/services/Analytics.h"
#include "engine/services/Attribution.h"
#include "data/ads/MaxController.h"
#include "support/AnalyticsReady.h"
#include "support/EngineTest.h"
#include "support/InternetSwitch.h"

namespace {

using engine::AdFormat;
using engine::AdOutcome;
using engine::Ads;

class Wrapper : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        testsupport::StartAnalytics(*driver);
        // Clearing after the start drops the events recorded so far, so the counts below cover
        // just what the test itself causes.
        engine::Analytics::Clear();
        engine::AudioListener::volume = 1.f;
    }
    // Adds one per exact name match, so "RevenueAds" does not also count "RevenueAdsInter" or
    // "RevenueAdsReward".
    static int Events(const std::string& name) {
        int n = 0;
        for (const auto& e : engine::Analytics::Recent()) n += e.name == name;
        return n;
    }
    // Keeps the order of recording, which lets a test tie an index to a request. Text that is not
    // valid JSON makes parse throw, which fails the test.
    static std::vector<nlohmann::json> Params(const std::string& name) {
        std::vector<nlohmann::json> out;
        for (const auto& e : engine::Analytics::Recent())
            if (e.name == name) out.push_back(nlohmann::json::parse(e.params));
        return out;
    }
    MaxController& max() { return *MaxController::Instance(); }
};

// The reward flag decides the callback's answer; the volume saved when the video appears comes back
// at its close, whatever the player set meanwhile, and the next video is loaded.
TEST_F(Wrapper, CallbackTellsWhetherTheRewardCameAndTheVolumeReturns) {
    std::vector<bool> answers;
    // Creating the controller already requests a rewarded video. Doing it before the loop keeps
    // that request out of the first round's count, which would otherwise grow by more than one.
    max();
    for (AdOutcome outcome : {AdOutcome::Complete, AdOutcome::Skipped}) {
        Ads::SetOutcome(outcome);
        // A value other than the fixture's 1 tells a restored volume from a reset one.
        engine::AudioListener::volume = 0.6f;
        const int loads = Ads::LoadRequests(AdFormat::Rewarded);
        max().ShowRewardedVideo([&](bool r) { answers.push_back(r); }, "CustomerAds", "CustomerAds");
        // The video counts as on screen from the request until the next frame delivers its close.
        EXPECT_TRUE(max().RewardedOnScreen());
        Frame();
        EXPECT_FLOAT_EQ(engine::AudioListener::volume, 0.6f);
        EXPECT_EQ(Ads::LoadRequests(AdFormat::Rewarded), loads + 1);
        EXPECT_TRUE(max().IsRewardedAdReady());
        EXPECT_FALSE(max().RewardedOnScreen());
    }
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(Events("ClickAdsReward"), 2);
    EXPECT_EQ(Events("ShowAdsReward"), 2);
    // Both rounds count a click and a show, but the skipped one adds no completion.
    EXPECT_EQ(Events("CompleteAdsReward"), 1);
}

// With nothing loaded nothing is shown and the callback waits; a later request that brings its own
// callback replaces it, and a request without one keeps the stored callback.
TEST_F(Wrapper, NoVideoMeansNoCallbackAndTheLatestCallbackWins) {
    int first = 0, second = 0;
    // Set before the first max(), so the controller's very first load fails as well.
    Ads::SetOutcome(AdOutcome::Failed);
    max().ShowRewardedVideo([&](bool) { ++first; }, "Free_Coins", "AdsFree_Coins");
    RunFor(0.5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(Events("ClickAdsReward"), 1);
    EXPECT_EQ(Events("ShowAdsReward"), 0);
    Ads::SetOutcome(AdOutcome::Complete);
    // 0.5 s have passed and the first retry waits 2 s, so 3 more seconds take the clock beyond it.
    RunFor(3);  // the retry after the failed load
    max().ShowRewardedVideo([&](bool r) { second += r; }, "IAPAds", "AdsIAP");
    Frame();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    max().ShowRewardedVideo({}, "TopBarMap", "AdsMap");
    Frame();
    EXPECT_EQ(second, 1) << "a dropped callback is not called again";
    int kept = 0;
    Ads::SetOutcome(AdOutcome::Failed);
    max().ShowRewardedVideo([&](bool r) { kept += r; }, "GameWin", "AdsGamewin");
    // No frame runs between the two requests. A count of 1 means the callback given with the first
    // one ran for the second, with the reward.
    Ads::SetOutcome(AdOutcome::Complete);
    max().ShowRewardedVideo({}, "GameWin", "AdsGamewin");
    Frame();
    EXPECT_EQ(kept, 1) << "a request without a callback calls the stored one";
}

// Failed loads wait 2, 4, 8, 16, 32 and then 64 s for every further failure; a success resets it.
TEST_F(Wrapper, FailedLoadsBackOffAndASuccessResets) {
    Ads::SetOutcome(AdOutcome::Failed);
    MaxController::Instance();
    std::vector<double> at;
    int seen = Ads::LoadRequests(AdFormat::Rewarded);
    ASSERT_EQ(seen, 1);
    double t = 0;
    // Samples every half second, so a retry is noticed up to 0.5 s late; the 0.6 tolerance below
    // allows for that.
    while (at.size() < 7) {
        RunFor(0.5);
        t += 0.5;
        if (Ads::LoadRequests(AdFormat::Rewarded) != seen) {
            seen = Ads::LoadRequests(AdFormat::Rewarded);
            at.push_back(t);
        }
        // Ends the loop if retries stop coming. The seven expected waits add up to 190 s, well
        // below the limit.
        ASSERT_LT(t, 400);
    }
    std::vector<double> gaps;
    double last = 0;
    // Turns moments into waits: loads seen at 2, 6 and 14 s give gaps of 2, 4 and 8.
    for (double x : at) gaps.push_back(x - last), last = x;
    const std::vector<double> expected{2, 4, 8, 16, 32, 64, 64};
    for (size_t i = 0; i < gaps.size(); ++i) EXPECT_NEAR(gaps[i], expected[i], 0.6) << "retry " << i + 1;
    Ads::SetOutcome(AdOutcome::Complete);
    // One second more than the longest wait, so the pending retry falls inside it and succeeds.
    RunFor(65);
    EXPECT_EQ(max().rewardedRetryAttempt, 0);
    EXPECT_TRUE(max().IsRewardedAdReady());
    EXPECT_FLOAT_EQ(MaxController::RetryDelay(1), 2.f);
}

// Only a loaded interstitial shows; its close reports the placement of the call that showed it.
TEST_F(Wrapper, InterstitialReportsThePlacementOfItsShowAtTheClose) {
    Ads::SetOutcome(AdOutcome::Failed);
    max().ShowInterstitial("AdsInterMap");
    Frame();
    // The click is counted even though no interstitial was there to show.
    EXPECT_EQ(Events("ClickAdsInter"), 1);
    EXPECT_EQ(Events("ShowAdsInter"), 0);
    EXPECT_EQ(Events("CompleteAdsInter"), 0);
    Ads::SetOutcome(AdOutcome::Complete);
    RunFor(3);
    max().ShowInterstitial("AdsGameWin");
    Frame();
    const auto done = Params("CompleteAdsInter");
    ASSERT_EQ(done.size(), 1u);
    // The earlier request that showed nothing used "AdsInterMap", so this also proves that its
    // placement was not kept.
    EXPECT_EQ(done[0]["Location"], "AdsGameWin");
    EXPECT_EQ(Events("ShowAdsInter"), 1);
}

// Every impression names the ad place of the last rewarded request, "Default" before the first.
TEST_F(Wrapper, ImpressionsCarryTheLastRewardedAdPlace) {
    MyFirebase::getInstance();
    // The fixture started analytics before this instance was requested, so it is started once more
    // now that it exists.
    testsupport::StartAnalytics(*driver);
    max().ShowInterstitial("AdsInterMap");
    Frame();
    max().ShowRewardedVideo({}, "WatchAds_BtnMap", "WatchAds_BtnMap");
    Frame();
    max().ShowInterstitial("AdsInterMap");
    Frame();
    const auto impressions = Params("ad_impression");
    ASSERT_EQ(impressions.size(), 3u);
    EXPECT_EQ(impressions[0]["ad_placement"], "Default");
    EXPECT_EQ(impressions[1]["ad_placement"], "WatchAds_BtnMap");
    // This one is an interstitial asked for with "AdsInterMap", yet it carries the rewarded place:
    // interstitial requests do not change it.
    EXPECT_EQ(impressions[2]["ad_placement"], "WatchAds_BtnMap");
    EXPECT_EQ(impressions[2]["currency"], "USD");
    EXPECT_EQ(Events("RevenueAdsInter"), 2);
    EXPECT_EQ(Events("RevenueAdsReward"), 1);
    EXPECT_EQ(Events("RevenueAds"), 3);
    EXPECT_EQ(engine::Attribution::RecentAdRevenue().size(), 3u);
}

// One configuration and progress pair with the expected banner state; the name becomes the test's
// suffix.
struct BannerCase {
    const char* name;
    int showAll;
    int unlocked;
    bool shown;
};
class Banner : public Wrapper, public ::testing::WithParamInterface<BannerCase> {};

// The level to reach is 5 and counts as reached at 5 itself: 4 shows nothing, 5 shows the banner.
// The switched-off case uses level 9, so only the flag can hold the banner back.
TEST_P(Banner, ShowsByTheConfigurationAndWorldOneLevel) {
    const BannerCase& c = GetParam();
    Make<DataManager>("DataManager");
    ConnectDB::tableGameConfig.ShowAllAdsBanner = c.showAll;
    ConnectDB::tableGameConfig.LevelUnlockAdsBanner = 5;
    DataManager::GetInstance()->GetDataWorldmapManager(1).SetUnlockState(c.unlocked);
    max().ShowBannerAds();
    EXPECT_EQ(Ads::BannerShown(), c.shown);
    max().HideBannerAds();
    EXPECT_FALSE(Ads::BannerShown());
}

INSTANTIATE_TEST_SUITE_P(Cases, Banner,
                         ::testing::Values(BannerCase{"Off", 0, 9, false}, BannerCase{"BelowTheLevel", 1, 4, false},
                                           BannerCase{"AtTheLevel", 1, 5, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// An empty behaviour that stands for the screen asking for a video, so that the screen can be
// destroyed.
class Watcher : public engine::Behaviour {};

// The shared video-button guard: a second tap while a video plays asks for nothing, offline it
// opens the given notice, and a screen closed before the video ends gets no answer.
TEST_F(Wrapper, GuardIgnoresTapsInFlightOfflineAndForAGoneScreen) {
    testsupport::InternetSwitch internet;
    internet.Place(*driver);
    auto* screen = Make<Watcher>("Screen");
    int answers = 0, offline = 0;
    EXPECT_TRUE(max().ShowRewardedVideoFor(screen, [&](bool) { ++answers; }, "SpinWheel", "AdsSpinwheel"));
    // Adds 10 instead of 1, so an answer to the refused tap could not be mistaken for the first
    // one's.
    EXPECT_FALSE(max().ShowRewardedVideoFor(screen, [&](bool) { answers += 10; }, "SpinWheel", "AdsSpinwheel"));
    Frame();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(Ads::Shown().size(), 1u);

    EXPECT_TRUE(max().ShowRewardedVideoFor(screen, [&](bool) { ++answers; }, "SpinWheel", "AdsSpinwheel"));
    // The screen goes before the frame that ends the video. The video still closes, but the count
    // stays at 1.
    engine::DestroyImmediate(screen->gameObject());
    Frame();
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(max().RewardedOnScreen());

    internet.Set(false);
    auto* other = Make<Watcher>("Other");
    EXPECT_FALSE(max().ShowRewardedVideoFor(other, [&](bool) { ++answers; }, "SpinWheel", "AdsSpinwheel", [&] { ++offline; }));
    // The notice runs inside the call itself, as no frame has passed since.
    EXPECT_EQ(offline, 1);
    EXPECT_EQ(Ads::Shown().size(), 2u);
}

}  // namespace
