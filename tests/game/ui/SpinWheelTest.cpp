// The spin wheel: where a draw lands by the table's shares, the seeded draw by weight, the segments
// that wait for their boosters' unlock levels, and the popup's free spin through to a prize that is
// granted exactly once, also across a restart between the spin and the claim.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "data/database/Common.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Text.h"
#include "features/SpinWheel.h"
#include "support/EffectCanvasTest.h"

namespace {

// Shares of segments 1..7 (segment 0 takes what they leave).
void SetShares(std::array<int, 7> s) {
    // The packs count from 1 and the segments from 0, so s[0] is segment 1 and goes to SpinPack2,
    // and s[6] is segment 7 and goes to SpinPack8. These are statics that keep their values, so
    // each test sets its own shares before it draws.
    Common::SpinPack2 = s[0];
    Common::SpinPack3 = s[1];
    Common::SpinPack4 = s[2];
    Common::SpinPack5 = s[3];
    Common::SpinPack6 = s[4];
    Common::SpinPack7 = s[5];
    Common::SpinPack8 = s[6];
}

struct DrawCase {
    const char* what;
    std::array<int, 7> shares;
    // The draw to place, from 1 to 100 in these cases.
    int r;
    int segment;
};

class SpinDraw : public ::testing::TestWithParam<DrawCase> {};

TEST_P(SpinDraw, FallsInTheSegmentOfItsBand) {
    SetShares(GetParam().shares);
    // Segment 0 holds the lowest draws and the others follow in order, each including its upper
    // bound. The shipped shares add up to 80, so segment 0 has 1 to 20, segment 1 has 21 to 28,
    // segment 2 has 29 to 53 and segment 3 starts at 54. At the end segment 7 has 96 to 100.
    EXPECT_EQ(SpinWheel::SegmentFor(GetParam().r), GetParam().segment);
}

INSTANTIATE_TEST_SUITE_P(
    Bands, SpinDraw,
    ::testing::Values(DrawCase{"AllSharesZeroTop", {0, 0, 0, 0, 0, 0, 0}, 100, 0},
                      DrawCase{"AllSharesZeroBottom", {0, 0, 0, 0, 0, 0, 0}, 1, 0},
                      DrawCase{"OnTheHeartsBoundFallsLower", {0, 0, 0, 0, 0, 0, 10}, 90, 0},
                      DrawCase{"AboveTheHeartsBound", {0, 0, 0, 0, 0, 0, 10}, 91, 7},
                      // The shipped row: gems 8, coins 25, boosters 12, 12, 10, 8, hearts 5.
                      DrawCase{"ShippedRowGems1Top", {8, 25, 12, 12, 10, 8, 5}, 20, 0},
                      DrawCase{"ShippedRowGems2", {8, 25, 12, 12, 10, 8, 5}, 21, 1},
                      DrawCase{"ShippedRowCoinsTop", {8, 25, 12, 12, 10, 8, 5}, 53, 2},
                      DrawCase{"ShippedRowBooster1", {8, 25, 12, 12, 10, 8, 5}, 54, 3},
                      DrawCase{"ShippedRowBooster4Top", {8, 25, 12, 12, 10, 8, 5}, 95, 6},
                      DrawCase{"ShippedRowHearts", {8, 25, 12, 12, 10, 8, 5}, 96, 7}),
    [](const auto& info) { return std::string(info.param.what); });

class SpinRoll : public ::testing::Test {
protected:
    void SetUp() override {
        // Level 50 is past both unlock levels, so all segments are open unless a test lowers it.
        GameSetting::Num_Levels = 50;
        GameSetting::lvUnlockBoost_1 = 10;
        GameSetting::lvUnlockBoost_3 = 20;
    }
    // Tallies the draws by segment; the index is the segment number, and the sum is the number of
    // draws.
    std::array<int, 8> Counts(int draws) {
        std::array<int, 8> counts{};
        for (int i = 0; i < draws; ++i) ++counts[static_cast<size_t>(SpinWheel::RollSegment())];
        return counts;
    }
};

TEST_F(SpinRoll, DrawsEachSegmentByItsShareOnTheSeededSource) {
    SetShares({10, 20, 10, 10, 10, 10, 10});  // segment 0 keeps 20
    engine::Random::Seed(7);
    const std::array<int, 8> counts = Counts(20000);
    const std::array<int, 8> shares{20, 10, 20, 10, 10, 10, 10, 10};
    // Dividing 20000 draws by 200 gives percent: a share of 20 expects about 4000 hits, and 3800
    // to 4200 pass.
    for (size_t s = 0; s < 8; ++s) EXPECT_NEAR(counts[s] / 200.0, shares[s], 1.0) << "segment " << s;
    // The same seed gives the same spins.
    engine::Random::Seed(7);
    EXPECT_EQ(Counts(20000), counts);
}

TEST_F(SpinRoll, APlayerBelowTheUnlockLevelsNeverDrawsTheirSegments) {
    // The remaining 20 belong to segment 0, the only open segment with a share at level 5. A draw
    // that lands on a locked segment must therefore end up there, which makes all 2000 come out as
    // 0.
    SetShares({0, 0, 40, 40, 0, 0, 0});  // segments 3 and 4 hold 80 of 100
    GameSetting::Num_Levels = 5;
    engine::Random::Seed(3);
    const std::array<int, 8> counts = Counts(2000);
    EXPECT_EQ(counts[3], 0);
    EXPECT_EQ(counts[4], 0);
    EXPECT_EQ(counts[0], 2000);
    // Past the first unlock level segment 3 comes up, segment 4 still waits.
    GameSetting::Num_Levels = 15;
    // Level 15 lies between the two unlock levels, 10 and 20. The random source simply runs on, so
    // only presence and absence are checked, not exact counts.
    const std::array<int, 8> later = Counts(2000);
    EXPECT_GT(later[3], 0);
    EXPECT_EQ(later[4], 0);
}

TEST_F(SpinRoll, SharesThatLeaveNoOpenSegmentGiveSegmentZeroInsteadOfDrawingForever) {
    // The two shares use up all 100, so segment 0 keeps nothing, and at level 1 both holders are
    // locked. Drawing again could never succeed, so the roll has to give up with a warning.
    SetShares({0, 0, 50, 50, 0, 0, 0});
    GameSetting::Num_Levels = 1;
    engine::Log::StartCapture(true);
    // Starting at -1 proves that RollSegment writes the draw itself, since 0 is the expected
    // value.
    int drawn = -1;
    EXPECT_EQ(SpinWheel::RollSegment(&drawn), 0);
    EXPECT_EQ(drawn, 0);
    EXPECT_TRUE(engine::Log::CapturedContains("SpinWheel", engine::LogLevel::Warning));
}

TEST(SpinLabels, BoosterSecondsReadAsMinutesAndSeconds) {
    EXPECT_EQ(SpinWheel::AmountLabel(6, 3), "3");
    // 900 seconds are 15 full minutes and drop the seconds; 930 leave 30 over. Kind 6 above is a
    // plain count.
    EXPECT_EQ(SpinWheel::AmountLabel(28, 900), "15m");
    EXPECT_EQ(SpinWheel::AmountLabel(32, 930), "15m30");
}

class SpinWheelPopup : public testsupport::EffectCanvasTest {
protected:
    void SetUp() override {
        EffectCanvasTest::SetUp();
        data = Make<DataManager>("DataManager");
        SetUtcNow("2026/12/27 10:00:00");
        // Every draw gives segment 1: 7 gems.
        SetShares({100, 0, 0, 0, 0, 0, 0});
        Common::SpinRewardPack1 = 2;
        // Reward packs count from 1 as well, so segment 1 pays SpinRewardPack2. With 100 gems at
        // the start, one claim makes 107.
        Common::SpinRewardPack2 = 7;
        Common::maxFreeSpin = 1;
        Common::SpinWheelGems = 10;
        Common::adsSpin = 0;
        data->m_DataCurrency().SetGems(100);
    }
    // Each call builds a new popup over the same stored data, which is how the tests play a
    // restart. The frame lets it start up before it is read.
    SpinWheel* Open() {
        engine::GameObject* go = engine::Prefabs::Instantiate("Prefabs/SpinWheel", canvas->transform());
        Frame();
        return go ? go->GetComponent<SpinWheel>() : nullptr;
    }
    bool Tap(SpinWheel* wheel, const char* path) {
        engine::Transform* t = wheel->transform()->Find(path);
        // A missing or hidden button counts as not tapped, so a test can't press something the
        // player doesn't see.
        if (!t || !t->gameObject()->activeInHierarchy()) return false;
        const bool tapped = driver->Tap(t->gameObject());
        Frame();
        return tapped;
    }
    // Spins and waits for the prize to show.
    void SpinToPrize(SpinWheel* wheel) {
        ASSERT_TRUE(Tap(wheel, "Main/GroupButton/BtnSpin"));
        // The OK button becoming visible marks the end of the spin; the fatal checks end only this
        // helper.
        ASSERT_TRUE(RunUntil([wheel] { return wheel->btnOK->activeInHierarchy(); }, 10));
    }
    DataManager* data = nullptr;
};

TEST_F(SpinWheelPopup, TheDaysFreeSpinIsUsedOnceAndItsPrizeLandsOnceForADoubleTap) {
    SpinWheel* wheel = Open();
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->txtFree->text(), "Free (1/1)");
    SpinToPrize(wheel);
    // The free spin is used up when the wheel turns, not when the prize is claimed.
    EXPECT_EQ(DataUtils::GetInt("FREE_SPIN"), 1);
    EXPECT_TRUE(DataUtils::HasKey("FREE_SPIN_DAILY"));
    EXPECT_EQ(GameConstan::GetGem(), 100);  // gems wait for the claim
    ASSERT_TRUE(Tap(wheel, "PopupRewardIAP/BtnClam"));
    // The call goes past the button and its visibility, so the claim itself has to refuse it; a
    // second payment would give 114.
    wheel->Clam();  // a second tap that slips through
    RunFor(2);
    EXPECT_EQ(GameConstan::GetGem(), 107);
    // The pending key stands for an unpaid prize and must be gone once it is paid.
    EXPECT_FALSE(DataUtils::HasKey(SpinWheel::PendingKey));
    // The free spin is gone for the day: the next spin costs gems.
    EXPECT_FALSE(wheel->FreeSpinOffered());
    EXPECT_EQ(wheel->txtCoins->text(), "10");
}

TEST_F(SpinWheelPopup, APrizeLeftBeforeARestartIsShownAgainAndPaidOnce) {
    SpinWheel* wheel = Open();
    ASSERT_NE(wheel, nullptr);
    SpinToPrize(wheel);
    // The game goes before the claim.
    engine::DestroyImmediate(wheel->gameObject());
    Frame();
    EXPECT_EQ(GameConstan::GetGem(), 100);

    SpinWheel* again = Open();
    ASSERT_NE(again, nullptr);
    // The popup is already in its spinning state with segment 1 chosen, before any tap, because it
    // picks up the stored prize.
    EXPECT_TRUE(again->Spin);
    EXPECT_EQ(again->index, 1);
    ASSERT_TRUE(RunUntil([again] { return again->btnOK->activeInHierarchy(); }, 5));
    EXPECT_EQ(DataUtils::GetInt("FREE_SPIN"), 1);  // no second free spin was taken
    ASSERT_TRUE(Tap(again, "PopupRewardIAP/BtnClam"));
    RunFor(2);
    EXPECT_EQ(GameConstan::GetGem(), 107);
    engine::DestroyImmediate(again->gameObject());
    Frame();

    // A third popup shows that the claim left nothing behind to pay again.
    SpinWheel* third = Open();
    ASSERT_NE(third, nullptr);
    EXPECT_FALSE(third->Spin);
    EXPECT_FALSE(third->PopupRewardIAP->activeSelf());
    EXPECT_EQ(GameConstan::GetGem(), 107);
}

TEST_F(SpinWheelPopup, AStoredPrizeOutsideTheWheelIsDroppedWithALogLine) {
    // The wheel has segments 0 to 7, so 12 can't be a prize.
    DataUtils::SetInt(SpinWheel::PendingKey, 12);
    engine::Log::StartCapture(true);
    SpinWheel* wheel = Open();
    ASSERT_NE(wheel, nullptr);
    EXPECT_FALSE(wheel->Spin);
    EXPECT_FALSE(DataUtils::HasKey(SpinWheel::PendingKey));
    EXPECT_TRUE(Logged("SpinWheel"));
    // Dropping the entry doesn't cost the player the free spin.
    EXPECT_TRUE(wheel->FreeSpinOffered());
}

TEST_F(SpinWheelPopup, AGemSpinWithTooFewGemsSpendsNothing) {
    // With this key present the day's free spin counts as taken, so the tap below asks for 10 gems
    // while only 4 are there.
    DataUtils::SetString("FREE_SPIN_DAILY", "Ok");
    data->m_DataCurrency().SetGems(4);
    SpinWheel* wheel = Open();
    ASSERT_NE(wheel, nullptr);
    ASSERT_FALSE(wheel->FreeSpinOffered());
    // The tap itself succeeds; it is the spin behind it that must not start.
    ASSERT_TRUE(Tap(wheel, "Main/GroupButton/BtnSpin"));
    EXPECT_FALSE(wheel->Spin);
    EXPECT_EQ(GameConstan::GetGem(), 4);
    EXPECT_FALSE(DataUtils::HasKey(SpinWheel::PendingKey));
}

}  // namespace
