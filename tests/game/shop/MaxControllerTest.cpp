/*
 * Plays rewarded advertisements through MaxController with a forced outcome and checks which
 * completion events reach analytics. Each round sets the outcome on engine::Ads, shows the
 * advertisement and runs the loop briefly so the result callback can fire. The recorded events are
 * then read back as JSON and compared with the stored running total. Analytics and Ads are reached
 * through static calls, so both are cleared before each test.
 */
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/Prefs.h"
#include "engine/services/Ads.h"
#include "engine/services/Analytics.h"
#include "data/ads/MaxController.h"
#include "support/AnalyticsReady.h"
#include "support/EngineTest.h"

namespace {

class RewardedReport : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Analytics::Clear();
        engine::Ads::Clear();
        testsupport::StartAnalytics(*driver);
    }

    // The completed-advertisement reports so far, oldest first.
    static std::vector<nlohmann::json> Reports() {
        std::vector<nlohmann::json> out;
        for (const auto& e : engine::Analytics::Recent())
            if (e.name == "CompleteAdsReward") out.push_back(nlohmann::json::parse(e.params));
        return out;
    }
};

// Each watched advertisement is reported once, after its reward, with its location and the
// running total; one that was not watched to the end reports nothing.
TEST_F(RewardedReport, OnlyAWatchedAdvertisementIsReportedAfterItsReward) {
    int rewards = 0;
    // No report count here reaches 99, so a reward callback that never ran cannot pass the check
    // for 1.
    size_t reportsAtReward = 99;
    auto show = [&](engine::AdOutcome outcome, const char* location) {
        engine::Ads::SetOutcome(outcome);
        MaxController::Instance()->ShowRewardedVideo(
            [&](bool watched) {
                if (!watched) return;
                ++rewards;
                reportsAtReward = Reports().size();
            },
            "Convert", location);
        RunFor(0.1);
    };
    show(engine::AdOutcome::Skipped, "AdsConvert");
    show(engine::AdOutcome::Failed, "AdsConvert");
    EXPECT_TRUE(Reports().empty());
    show(engine::AdOutcome::Complete, "AdsConvert");
    show(engine::AdOutcome::Complete, "AdsGamewin");
    ASSERT_EQ(rewards, 2);
    // At the second reward only the first report exists, so the count is 1; reporting before
    // rewarding would make it 2.
    EXPECT_EQ(reportsAtReward, 1u) << "the report follows the reward";
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0]["Location"], "AdsConvert");
    EXPECT_EQ(reports[1]["Location"], "AdsGamewin");
    // Totals are sent as strings, and the first is "1" because the skipped and failed showings did
    // not count.
    EXPECT_EQ(reports[0]["TotalAds"], "1");
    EXPECT_EQ(reports[1]["TotalAds"], "2");
    EXPECT_EQ(engine::Prefs::GetInt("totalAdsReward"), 2);
}

}  // namespace
