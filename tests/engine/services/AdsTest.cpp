/*
 * Checks the ad service by the notices it sends and by the state it reports. The fixture's
 * callbacks all append to one list, so a test can compare the order of notices as well as their
 * content. Loads are answered within the call, while the notices of a show wait for the next
 * Frame(). The outcome of a show comes from code or from a stored preference, and the
 * parameterised suite runs one show for each outcome.
 */
#include <string>
#include <vector>

#include "engine/platform/Prefs.h"
#include "engine/services/Ads.h"
#include "support/EngineTest.h"

using engine::AdFormat;
using engine::AdKind;
using engine::AdOutcome;
using engine::Ads;

namespace {

// Records every notice the service sends, as "format:notice".
class AdsService : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::AdsNotices n;
        n.initialized = [this] { notices.push_back("init"); };
        n.loaded = [this](AdFormat f, const engine::AdInfo&) { notices.push_back(Name(f) + ":loaded"); };
        n.loadFailed = [this](AdFormat f, const std::string&, engine::AdErrorCode) { notices.push_back(Name(f) + ":loadFailed"); };
        n.displayed = [this](AdFormat f, const engine::AdInfo&) { notices.push_back(Name(f) + ":displayed"); };
        n.displayFailed = [this](AdFormat f, const engine::AdInfo&) { notices.push_back(Name(f) + ":displayFailed"); };
        n.hidden = [this](AdFormat f, const engine::AdInfo&) { notices.push_back(Name(f) + ":hidden"); };
        n.rewardReceived = [this](const engine::AdInfo&) { notices.push_back("reward"); };
        // Besides being recorded, each revenue notice must carry an amount above zero, in
        // whichever test it arrives.
        n.revenuePaid = [this](AdFormat f, const engine::AdInfo& info) {
            notices.push_back(Name(f) + ":revenue");
            EXPECT_GT(info.revenue, 0.0);
        };
        Ads::SetNotices(n);
    }
    // Any format other than rewarded or interstitial is named "banner".
    static std::string Name(AdFormat f) { return f == AdFormat::Rewarded ? "rewarded" : f == AdFormat::Interstitial ? "inter" : "banner"; }
    std::vector<std::string> notices;
};

// afterShow is the exact sequence expected from the frame after Show; notices sent before the show
// are not part of it.
struct OutcomeCase {
    const char* name;
    AdOutcome outcome;
    std::vector<std::string> afterShow;
};
class AdsOutcome : public AdsService, public ::testing::WithParamInterface<OutcomeCase> {};

// A show ends one drain after the call that asked: the reward notice comes only for a video watched
// to its end, and a show with nothing loaded fails to display.
TEST_P(AdsOutcome, ShowEndsByTheSettingAfterTheCall) {
    const OutcomeCase& c = GetParam();
    // Chosen before the load because the outcome affects loading too: under Failed the video never
    // becomes ready, and Show is then called with nothing loaded.
    Ads::SetOutcome(c.outcome);
    Ads::Initialize();
    Ads::Load(AdFormat::Rewarded, "unit");
    EXPECT_EQ(Ads::IsReady(AdFormat::Rewarded, "unit"), c.outcome != AdOutcome::Failed);
    // Removes the notices of starting and loading, so that only those of the show are compared.
    notices.clear();
    Ads::Show(AdFormat::Rewarded, "unit", "NeedMoreCus", "AdsNMC");
    // Still empty when Show returns: a caller can finish its own work before any callback runs.
    EXPECT_TRUE(notices.empty());
    Frame();
    EXPECT_EQ(notices, c.afterShow);
    // A show that failed is recorded as well, with its placement, location and outcome.
    ASSERT_EQ(Ads::Shown().size(), 1u);
    EXPECT_EQ(Ads::Shown()[0].kind, AdKind::Rewarded);
    EXPECT_EQ(Ads::Shown()[0].placement, "NeedMoreCus");
    EXPECT_EQ(Ads::Shown()[0].location, "AdsNMC");
    EXPECT_EQ(Ads::Shown()[0].outcome, c.outcome);
    EXPECT_FALSE(Ads::IsReady(AdFormat::Rewarded, "unit")) << "a shown video is used up";
}

// Complete and Skipped differ only by "reward", which comes before the revenue and hidden notices.
// Revenue is reported for a skipped video too. The lambda names each test after its outcome.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, AdsOutcome,
    ::testing::Values(
        OutcomeCase{"Complete", AdOutcome::Complete, {"rewarded:displayed", "reward", "rewarded:revenue", "rewarded:hidden"}},
        OutcomeCase{"Skipped", AdOutcome::Skipped, {"rewarded:displayed", "rewarded:revenue", "rewarded:hidden"}},
        OutcomeCase{"Failed", AdOutcome::Failed, {"rewarded:displayFailed"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsService, NothingLoadsBeforeTheServiceStarts) {
    Ads::Load(AdFormat::Interstitial, "unit");
    EXPECT_FALSE(Ads::IsReady(AdFormat::Interstitial, "unit"));
    Ads::Initialize();
    Ads::Load(AdFormat::Interstitial, "unit");
    EXPECT_TRUE(Ads::IsReady(AdFormat::Interstitial, "unit"));
    // The load before the start is answered with a failure rather than kept for later, so a caller
    // has to ask again after Initialize. No frame runs here, so all three notices came during the
    // calls.
    EXPECT_EQ(notices, (std::vector<std::string>{"inter:loadFailed", "init", "inter:loaded"}));
    // The refused request counts as well, which makes 2.
    EXPECT_EQ(Ads::LoadRequests(AdFormat::Interstitial), 2);
}

TEST_F(AdsService, PreferenceSetsTheOutcomeUntilCodeDoes) {
    EXPECT_EQ(Ads::Outcome(), AdOutcome::Complete);
    // Takes effect at the next Outcome() call, with no restart of the service.
    engine::Prefs::SetString("AdsStandInOutcome", "skip");
    EXPECT_EQ(Ads::Outcome(), AdOutcome::Skipped);
    // An unknown word gives Complete again, not the earlier Skipped, and logs a warning that names
    // the preference.
    engine::Prefs::SetString("AdsStandInOutcome", "sometimes");
    EXPECT_EQ(Ads::Outcome(), AdOutcome::Complete);
    EXPECT_TRUE(Logged("AdsStandInOutcome", engine::LogLevel::Warning));
    // The preference still holds "sometimes" here, yet the value set by code wins.
    Ads::SetOutcome(AdOutcome::Failed);
    EXPECT_EQ(Ads::Outcome(), AdOutcome::Failed);
}

TEST_F(AdsService, BannerShowsOnlyOnceCreated) {
    // Showing a banner that was never created leaves the state unchanged.
    Ads::ShowBanner("b");
    EXPECT_FALSE(Ads::BannerShown());
    Ads::CreateBanner("b", engine::BannerPosition::CenterRight);
    Ads::ShowBanner("b");
    EXPECT_TRUE(Ads::BannerShown());
    Ads::HideBanner("b");
    EXPECT_FALSE(Ads::BannerShown());
}

}  // namespace
