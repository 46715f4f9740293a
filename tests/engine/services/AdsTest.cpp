#include <string>
#include <vector>

#include "engine/platform/Prefs.h"
#include "engine/services/Ads.h"
#include "support/EngineTest.h"

using engine::AdKind;
using engine::AdOutcome;
using engine::Ads;

namespace {

struct OutcomeCase {
    const char* name;
    AdOutcome outcome;
    bool rewarded;
    bool ready;
};
class AdsOutcome : public testsupport::EngineTest, public ::testing::WithParamInterface<OutcomeCase> {};

// Only an advertisement watched to its end pays, and only after the call that asked has returned.
TEST_P(AdsOutcome, RewardOnlyForACompletedAdvertisement) {
    const OutcomeCase& c = GetParam();
    Ads::SetOutcome(c.outcome);
    EXPECT_EQ(Ads::IsRewardedReady(), c.ready);
    std::vector<bool> answers;
    Ads::ShowRewarded("NeedMoreCus", "AdsNMC", [&](bool rewarded) { answers.push_back(rewarded); });
    EXPECT_TRUE(answers.empty());
    Frame();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], c.rewarded);
    ASSERT_EQ(Ads::Shown().size(), 1u);
    EXPECT_EQ(Ads::Shown()[0].kind, AdKind::Rewarded);
    EXPECT_EQ(Ads::Shown()[0].placement, "NeedMoreCus");
    EXPECT_EQ(Ads::Shown()[0].location, "AdsNMC");
    EXPECT_EQ(Ads::Shown()[0].outcome, c.outcome);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, AdsOutcome,
                         ::testing::Values(OutcomeCase{"Complete", AdOutcome::Complete, true, true},
                                           OutcomeCase{"Skipped", AdOutcome::Skipped, false, true},
                                           OutcomeCase{"Failed", AdOutcome::Failed, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class AdsTest : public testsupport::EngineTest {};

TEST_F(AdsTest, PreferenceSetsTheOutcomeUntilCodeDoes) {
    EXPECT_EQ(Ads::Outcome(), AdOutcome::Complete);
    engine::Prefs::SetString("AdsStandInOutcome", "skip");
    EXPECT_EQ(Ads::Outcome(), AdOutcome::Skipped);
    engine::Prefs::SetString("AdsStandInOutcome", "sometimes");
    EXPECT_EQ(Ads::Outcome(), AdOutcome::Complete);
    EXPECT_TRUE(Logged("AdsStandInOutcome", engine::LogLevel::Warning));
    Ads::SetOutcome(AdOutcome::Failed);
    EXPECT_EQ(Ads::Outcome(), AdOutcome::Failed);
}

TEST_F(AdsTest, FullScreenAdvertisementIsRecordedAndClosesOnce) {
    Ads::SetOutcome(AdOutcome::Failed);
    int closed = 0;
    Ads::ShowFullScreen("AdsInterGamewin", [&] { ++closed; });
    Frame();
    Frame();
    EXPECT_EQ(closed, 1);
    ASSERT_EQ(Ads::Shown().size(), 1u);
    EXPECT_EQ(Ads::Shown()[0].kind, AdKind::FullScreen);
    EXPECT_EQ(Ads::Shown()[0].placement, "AdsInterGamewin");
}

}  // namespace
