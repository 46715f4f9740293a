// The hearts' clock: what the time since the last refill is worth when the clock starts, the
// countdown while the game runs, a spell of unlimited hearts, and the clock's place in the shipped
// start-up scene, from which it outlives every scene change.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "engine/core/GameObject.h"
#include "engine/net/Reachability.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "features/ManagerHeart.h"
#include "support/EngineTest.h"

namespace {

constexpr const char* Now = "2026/12/26 10:00:00";

class HeartClock : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        data = Make<DataManager>("DataManager");
        SetUtcNow(Now);
        start_ = engine::Clock::UtcNow();
    }
    DataCurrency& currency() { return data->m_DataCurrency(); }
    // A stored time `seconds` from the test's start.
    std::string At(double seconds) const { return GameSetting::ConvertTimeToString(start_.AddSeconds(seconds)); }
    ManagerHeart* StartClock() {
        auto* clock = Make<ManagerHeart>("ManagerHeart");
        Frame();  // its first frame recomputes
        return clock;
    }
    DataManager* data = nullptr;

private:
    engine::DateTime start_;
};

constexpr double NoAnchor = NAN;

struct CatchUpCase {
    const char* what;
    int hearts;
    double anchor;              // seconds from now, or NoAnchor
    const char* storedText;     // stored instead of `anchor` when set
    int expectedHearts;
    double expectedAnchor;      // seconds from now, or NoAnchor
    const char* firstLabel;
};

class HeartCatchUp : public HeartClock, public ::testing::WithParamInterface<CatchUpCase> {};

TEST_P(HeartCatchUp, CreditsTheTimeSinceTheAnchorAndKeepsTheRestOfThePeriod) {
    const CatchUpCase& c = GetParam();
    GameConstan::SetHeart(c.hearts);
    currency().SetTimeHeart(c.storedText ? std::string(c.storedText) : std::isnan(c.anchor) ? std::string() : At(c.anchor));
    ManagerHeart* clock = StartClock();

    EXPECT_EQ(GameConstan::GetHeart(), c.expectedHearts);
    EXPECT_EQ(currency().TimeHeart(), std::isnan(c.expectedAnchor) ? std::string() : At(c.expectedAnchor));
    EXPECT_EQ(clock->strTimeHeart, c.firstLabel);
    EXPECT_EQ(clock->strNumHeart, std::to_string(c.expectedHearts));
    EXPECT_EQ(clock->NextHeartCounting(), c.expectedHearts < 5);
    EXPECT_EQ(clock->isActiveBtnAddHeart, c.expectedHearts < 5);
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, HeartCatchUp,
    ::testing::Values(
        CatchUpCase{"FullWithNoAnchor", 5, NoAnchor, nullptr, 5, NoAnchor, "Full"},
        // 45 minutes: one heart, the anchor 30 minutes on, 15 minutes to the next.
        CatchUpCase{"OneHeartAndAHalf", 3, -2700, nullptr, 4, -900, "14:59"},
        CatchUpCase{"LongerThanTheMissingHearts", 3, -7200, nullptr, 5, NoAnchor, "Full"},
        CatchUpCase{"ExactlyTheLastPeriod", 4, -1800, nullptr, 5, NoAnchor, "Full"},
        // The clock was set back before the anchor: nothing is paid, the period starts again now.
        CatchUpCase{"AnchorInTheFuture", 2, 600, nullptr, 2, 0, "29:59"},
        CatchUpCase{"UnreadableAnchorCountsAsLongAgo", 1, NoAnchor, "yesterday", 5, NoAnchor, "Full"},
        CatchUpCase{"AMomentAfterTheLoss", 4, -1, nullptr, 4, -1, "29:58"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(HeartClock, ALostHeartComesBackAfterThePeriodWhileTheGameRuns) {
    ManagerHeart* clock = StartClock();
    ASSERT_EQ(GameConstan::GetHeart(), 5);
    GameConstan::AddHeart(-2, false);
    EXPECT_EQ(currency().TimeHeart(), At(0));
    EXPECT_EQ(clock->strTimeHeart, "29:59");
    EXPECT_EQ(clock->strNumHeart, "3");

    RunFor(1798);
    EXPECT_EQ(GameConstan::GetHeart(), 3);
    RunFor(3);
    EXPECT_EQ(GameConstan::GetHeart(), 4);
    EXPECT_EQ(currency().TimeHeart(), At(1800));
    // The anchor moved on by the period, so a recomputation credits nothing twice.
    clock->updateHeart();
    EXPECT_EQ(GameConstan::GetHeart(), 4);
    EXPECT_TRUE(clock->NextHeartCounting());

    RunFor(1805);
    EXPECT_EQ(GameConstan::GetHeart(), 5);
    EXPECT_EQ(currency().TimeHeart(), "");
    EXPECT_EQ(clock->strTimeHeart, "Full");
    EXPECT_FALSE(clock->NextHeartCounting());
}

TEST_F(HeartClock, HeartsFilledByARewardStopTheCountdown) {
    ManagerHeart* clock = StartClock();
    GameConstan::AddHeart(-1, false);
    ASSERT_TRUE(clock->NextHeartCounting());
    GameConstan::AddHeart(5, false);
    EXPECT_FALSE(clock->NextHeartCounting());
    EXPECT_EQ(clock->strTimeHeart, "Full");
    EXPECT_EQ(currency().TimeHeart(), "");
}

TEST_F(HeartClock, ASpellHoldsTheCountdownAndItsEndCreditsWhatCameBackMeanwhile) {
    GameConstan::SetHeart(3);
    currency().SetTimeHeart(At(0));
    ManagerHeart* clock = StartClock();
    ASSERT_TRUE(clock->NextHeartCounting());
    GameConstan::AddInfinityHeart(40);
    EXPECT_TRUE(clock->isActiveinfinityHeart);
    EXPECT_FALSE(clock->isActivetxtHeart);
    EXPECT_FALSE(clock->NextHeartCounting());
    EXPECT_TRUE(clock->SpellCounting());
    EXPECT_EQ(clock->strTimeHeart, "39:59");

    RunFor(40 * 60 + 5);
    EXPECT_FALSE(clock->SpellCounting());
    EXPECT_FALSE(clock->isActiveinfinityHeart);
    EXPECT_EQ(GameConstan::GetHeart(), 4);  // one period passed during the spell
    EXPECT_TRUE(clock->NextHeartCounting());
}

TEST_F(HeartClock, ASecondClockLeavesTheFirstInCharge) {
    ManagerHeart* first = StartClock();
    engine::Handle<ManagerHeart> second(Make<ManagerHeart>("ManagerHeart"));
    Frame();
    EXPECT_EQ(ManagerHeart::Instance(), first);
    EXPECT_FALSE(second);
}

// The program closed across refill moments: the next start credits each whole period once, keeps
// the part of the running one, and never fills past the maximum.
// A headless run's clock runs ahead of the wall clock. Ending, it moves its stored times back by
// the lead, so a later run on the wall clock counts the time since then instead of reading a clock
// set back and restarting the countdown.
TEST_F(HeartClock, TimesMovedBackByARunsLeadCountOnInTheNextRun) {
    GameConstan::SetHeart(4);
    currency().SetTimeHeart(At(-600));  // ten minutes of the period gone when the run ended
    ManagerHeart::MoveStoredTimes(engine::TimeSpan::FromHours(-2));
    SetUtcNow("2026/12/26 08:05:00");  // the wall clock, five minutes after the run's end
    ManagerHeart* clock = StartClock();
    EXPECT_EQ(GameConstan::GetHeart(), 4);
    EXPECT_EQ(clock->strTimeHeart, "14:59");  // 15 minutes left, counted down once by the first frame
}

TEST_F(HeartClock, ARestartCreditsThePeriodsSpentClosedOnce) {
    struct Case { int hearts; double closedSeconds; int expected; double expectedAnchor; const char* label; };
    const Case cases[] = {
        {1, 2 * 1800 + 10, 3, 3600, "29:49"},
        {4, 2 * 1800 + 10, 5, NoAnchor, "Full"},
        {2, 1799, 2, 0, "00:00"},
    };
    for (const Case& c : cases) {
        SetUtcNow(Now);
        GameConstan::SetHeart(c.hearts);
        currency().SetTimeHeart(At(0));
        engine::Handle<ManagerHeart> first(StartClock());
        engine::Destroy(first->gameObject());
        Frame();
        ASSERT_FALSE(first);
        SetUtcNow(GameSetting::ConvertTimeToString(engine::Clock::UtcNow().AddSeconds(c.closedSeconds)));
        ManagerHeart* clock = StartClock();
        EXPECT_EQ(GameConstan::GetHeart(), c.expected) << c.hearts << " hearts, closed " << c.closedSeconds << " s";
        EXPECT_EQ(currency().TimeHeart(), std::isnan(c.expectedAnchor) ? std::string() : At(c.expectedAnchor));
        EXPECT_EQ(clock->strTimeHeart, c.label);
        // A second recomputation, as the return from the background makes, credits nothing again.
        clock->updateHeart();
        EXPECT_EQ(GameConstan::GetHeart(), c.expected);
        engine::Destroy(clock->gameObject());
        Frame();
    }
}

// The device clock moved on while the game slept in the background: the return credits the
// periods from the anchor, and the running countdown goes on from there without a heart of its own.
TEST_F(HeartClock, AClockMovedOnWhileRunningPaysEachPeriodOnce) {
    GameConstan::SetHeart(1);
    currency().SetTimeHeart(At(0));
    ManagerHeart* clock = StartClock();
    RunFor(600);
    ASSERT_EQ(GameConstan::GetHeart(), 1);
    SetUtcNow(At(600 + 2 * 1800));
    clock->updateHeart();
    EXPECT_EQ(GameConstan::GetHeart(), 3);
    EXPECT_EQ(currency().TimeHeart(), At(3600));
    RunFor(1195);
    EXPECT_EQ(GameConstan::GetHeart(), 3);
    RunFor(10);
    EXPECT_EQ(GameConstan::GetHeart(), 4);
    EXPECT_EQ(currency().TimeHeart(), At(5400));
}

// The device clock set back while the game runs: the return pays no heart for the jump, and the next
// heart comes a whole period after the new time, once.
TEST_F(HeartClock, AClockSetBackWhileRunningPaysNothingAndCountsFromTheNewTime) {
    GameConstan::SetHeart(1);
    currency().SetTimeHeart(At(0));
    ManagerHeart* clock = StartClock();
    RunFor(600);
    SetUtcNow(At(-3 * 3600));
    clock->updateHeart();
    EXPECT_EQ(GameConstan::GetHeart(), 1);
    EXPECT_EQ(currency().TimeHeart(), At(-3 * 3600));
    clock->updateHeart();  // a second return from the background pays nothing either
    EXPECT_EQ(GameConstan::GetHeart(), 1);
    RunFor(1795);
    EXPECT_EQ(GameConstan::GetHeart(), 1);
    RunFor(10);
    EXPECT_EQ(GameConstan::GetHeart(), 2);
    EXPECT_EQ(currency().TimeHeart(), At(-3 * 3600 + 1800));
}

// A heart reward that raised the maximum to 8: the clock refills up to the new maximum.
TEST_F(HeartClock, ARaisedMaximumRefillsToIt) {
    GameConstan::SetMaxHeart(8);
    ASSERT_EQ(GameConstan::GetHeart(), 8);  // no stored count reads as the new maximum
    DataUtils::SetInt("PlayerHeart", 6);  // SetHeart stops at the usual 5
    currency().SetTimeHeart(At(-2 * 1800 - 5));
    StartClock();
    EXPECT_EQ(GameConstan::GetHeart(), 8);
    EXPECT_EQ(currency().TimeHeart(), "");
}

// The shipped start-up scene starts the clock: a returning player's time away is credited at once,
// and the clock goes on in the scene the start-up leads to.
class HeartClockAtStartUp : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetDataPath(GRILLMOOR_SOURCE_ASSETS);
        engine::Reachability::SetProbe([](const engine::ProbeRequest&) { return engine::ProbeOutcome::Unreachable; });
        ASSERT_TRUE(engine::SceneManager::LoadBuildSettings());
        SetUtcNow(Now);
    }
};

TEST_F(HeartClockAtStartUp, CreditsTimeAwayAndOutlivesTheSceneChange) {
    engine::GameObject* holder = engine::GameObject::Create("DataManager");
    DataManager* data = holder->AddComponent<DataManager>();
    engine::MarkPersistent(holder);
    GameConstan::SetHeart(1);
    // Away for 59 minutes 40 seconds: one heart, and the next one 20 seconds away.
    data->m_DataCurrency().SetTimeHeart(
        GameSetting::ConvertTimeToString(engine::Clock::UtcNow().AddSeconds(-(2 * 1800 - 20))));
    engine::SceneManager::LoadScene(0);
    Frame();
    Frame();
    ASSERT_NE(ManagerHeart::Instance(), nullptr);
    EXPECT_EQ(GameConstan::GetHeart(), 2);

    engine::Handle<ManagerHeart> clock(ManagerHeart::Instance());
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene()->name() != "DownloadData"; }, 15.0));
    ASSERT_TRUE(clock);
    EXPECT_EQ(ManagerHeart::Instance(), clock.get());
    // In the scene the start-up led to, a lost heart is counted down by the same clock.
    GameConstan::AddHeart(-1, false);
    EXPECT_TRUE(clock->NextHeartCounting());
    EXPECT_EQ(clock->strNumHeart, std::to_string(GameConstan::GetHeart()));
}

}  // namespace
