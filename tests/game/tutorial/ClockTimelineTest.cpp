// The cook and burn clock on the frame loop: cooking, the done window, the burn warning, the burn,
// and everything that holds or bends that timeline.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/state/GameSetting.h"
#include "effects/ClockEffect.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "level/kitchen/ClockBase.h"
#include "support/EngineTest.h"
#include "tutorial/TutorialManage.h"

namespace {

// A kind with fixed times whose food is done on the first frame of its done window.
class FixedClock : public ClockBase {
public:
    float cook = 1.f, burnt = 2.f;
    int starts = 0, dones = 0, burns = 0;
    void SetData() override {
        ++starts;
        TimeCook = cook;
        TimeBurnt = burnt;
    }
    void Cooking() override {
        ++dones;
        isComplete = true;
    }
    void CookingBurn() override {
        ClockBase::CookingBurn();
        ++burns;
    }
};

enum class State { Cooking, Done, DoneHidden, Burnt };

const char* Name(State s) {
    switch (s) {
    case State::Cooking: return "cooking";
    case State::Done: return "done";
    case State::DoneHidden: return "done, clock hidden";
    case State::Burnt: return "burnt";
    }
    return "?";
}

struct Checkpoint {
    double at;  // seconds since the clock started
    State state;
    bool warned;
};

struct TimelineCase {
    const char* name;
    float cook, burnt;
    bool noFire, tutorial, fastCook, waitingForTime;
    std::vector<Checkpoint> checkpoints;
};

class ClockTimeline : public testsupport::EngineTest, public ::testing::WithParamInterface<TimelineCase> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameSetting::isStartGame = true;
        GameSetting::isOnPause = false;
        GameSetting::isNeedTimer = false;
        GameSetting::isNofire = false;
        GameSetting::isUsingFaskcook = false;
        GameSetting::isItemFire = false;
        GameSetting::BurnDaily = false;
        GameSetting::valueBoost_6 = 0.25f;
        GameSetting::IDRestaurant = 1;
        tutorial = Make<TutorialManage>("Tutorial");
    }

    // A clock with an icon and a fill, inactive like an idle station's.
    FixedClock* IdleClock() {
        engine::GameObject* go = Object("Clock", nullptr, true);
        go->SetActive(false);
        auto* clock = go->AddComponent<FixedClock>();
        engine::GameObject* icon = Object("Icon", go, true);
        clock->_clockEffect = engine::Handle<ClockEffect>(icon->AddComponent<ClockEffect>());
        clock->ImgClockFull = engine::Handle<engine::Image>(Object("Full", go, true)->AddComponent<engine::Image>());
        return clock;
    }

    static State StateOf(const FixedClock* c) {
        if (c->Burn) return State::Burnt;
        if (c->isComplete) return c->gameObject()->activeSelf() ? State::Done : State::DoneHidden;
        return State::Cooking;
    }

    TutorialManage* tutorial = nullptr;
};

TEST_P(ClockTimeline, FollowsItsTimes) {
    const TimelineCase& tc = GetParam();
    GameSetting::isNofire = tc.noFire;
    GameSetting::isUsingFaskcook = tc.fastCook;
    GameSetting::isNeedTimer = tc.waitingForTime;
    tutorial->isTutorial = tc.tutorial;
    FixedClock* clock = IdleClock();
    clock->cook = tc.cook;
    clock->burnt = tc.burnt;
    clock->gameObject()->SetActive(true);
    EXPECT_TRUE(clock->isNull);
    EXPECT_TRUE(clock->isOpenClock);

    double now = 0;
    for (const Checkpoint& cp : tc.checkpoints) {
        RunFor(cp.at - now);
        now = cp.at;
        SCOPED_TRACE(std::string(tc.name) + " at " + std::to_string(cp.at) + " s");
        EXPECT_STREQ(Name(StateOf(clock)), Name(cp.state));
        EXPECT_EQ(clock->OpenEffectBurn, cp.warned);
        EXPECT_EQ(clock->_clockEffect->isWarning(), cp.warned && cp.state == State::Done);
    }
    EXPECT_LE(clock->dones, 1);
    EXPECT_EQ(GameSetting::isItemFire, StateOf(clock) == State::Burnt);
    EXPECT_EQ(GameSetting::BurnDaily, StateOf(clock) == State::Burnt);
}

INSTANTIATE_TEST_SUITE_P(
    Kitchen, ClockTimeline,
    ::testing::Values(
        // Done at 1 s; the warning at 75 % of the 2 s window (2.5 s); burnt at 3 s.
        TimelineCase{"plain", 1.f, 2.f, false, false, false, false,
                     {{0.9, State::Cooking, false}, {1.1, State::Done, false}, {2.45, State::Done, false},
                      {2.6, State::Done, true}, {2.95, State::Done, true}, {3.1, State::Burnt, true}}},
        // An empty window burns on the first frame at the cook time.
        TimelineCase{"no window", 1.f, 0.f, false, false, false, false, {{0.9, State::Cooking, false}, {1.1, State::Burnt, false}}},
        // No fire: the clock vanishes as the food is done, and nothing ever burns.
        TimelineCase{"no-fire booster", 1.f, 2.f, true, false, false, false,
                     {{1.1, State::DoneHidden, false}, {30.0, State::DoneHidden, false}}},
        // Tutorials cook for half a second and wait in the done window for good.
        TimelineCase{"tutorial", 5.f, 2.f, false, true, false, false,
                     {{0.45, State::Cooking, false}, {0.6, State::Done, false}, {60.0, State::Done, false}}},
        // Fast cooking replaces the cook time; the window keeps its length.
        TimelineCase{"fast cooking", 5.f, 2.f, false, false, true, false,
                     {{0.2, State::Cooking, false}, {0.3, State::Done, false}, {2.4, State::Burnt, true}}},
        // While the more-time offer is open the kitchen stands still.
        TimelineCase{"waiting for more time", 1.f, 2.f, false, false, false, true, {{10.0, State::Cooking, false}}}),
    [](const ::testing::TestParamInfo<TimelineCase>& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

class ClockLife : public ClockTimeline {};

// A pause freezes the clock where it is; it resumes with the same time left.
TEST_F(ClockLife, PauseHoldsTheClock) {
    FixedClock* clock = IdleClock();
    clock->gameObject()->SetActive(true);
    RunFor(0.5);
    GameSetting::isOnPause = true;
    const float held = clock->time;
    RunFor(5.0);
    EXPECT_FLOAT_EQ(clock->time, held);
    GameSetting::isOnPause = false;
    RunFor(0.6);
    EXPECT_TRUE(clock->isComplete);
}

// The warning belongs to the clock object: a second cooking on the same pan gives none.
TEST_F(ClockLife, WarnsOncePerClock) {
    FixedClock* clock = IdleClock();
    clock->gameObject()->SetActive(true);
    RunFor(2.6);
    ASSERT_TRUE(clock->_clockEffect->isWarning());
    clock->GetFood();
    EXPECT_FALSE(clock->gameObject()->activeSelf());
    EXPECT_FALSE(clock->isNull);

    clock->gameObject()->SetActive(true);
    RunFor(2.8);
    EXPECT_TRUE(clock->isComplete);
    EXPECT_FALSE(clock->_clockEffect->isWarning());
    EXPECT_EQ(clock->starts, 2);
}

// Switching fast cooking on mid-cook cuts the time cooked to the booster's time, but a clock
// already in its done window keeps its times.
TEST_F(ClockLife, FastCookingReachesRunningClocks) {
    FixedClock* cooking = IdleClock();
    cooking->cook = 5.f;
    FixedClock* done = IdleClock();
    done->cook = 0.5f;
    cooking->gameObject()->SetActive(true);
    done->gameObject()->SetActive(true);
    RunFor(1.0);
    ASSERT_TRUE(done->isComplete);
    GameSetting::isUsingFaskcook = true;
    Frame();
    Frame();
    EXPECT_TRUE(cooking->isComplete);
    EXPECT_FLOAT_EQ(cooking->TimeCook, 0.25f);
    EXPECT_FLOAT_EQ(done->TimeCook, 0.5f);
}

// The rescue restore brings burnt food back freshly done, with a full window and no new warning.
TEST_F(ClockLife, RescueRestoresBurntFood) {
    FixedClock* clock = IdleClock();
    clock->gameObject()->SetActive(true);
    RunFor(3.1);
    ASSERT_TRUE(clock->Burn);
    ASSERT_FALSE(clock->gameObject()->activeSelf());
    ASSERT_TRUE(GameSetting::isItemFire);

    ClockBase::RestoreKitchen();
    EXPECT_FALSE(clock->Burn);
    EXPECT_TRUE(clock->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(clock->time, clock->TimeCook);
    EXPECT_FALSE(GameSetting::isItemFire);
    EXPECT_FALSE(GameSetting::BurnDaily);
    EXPECT_EQ(clock->starts, 2);

    RunFor(0.1);
    EXPECT_TRUE(clock->isComplete);
    RunFor(1.7);
    EXPECT_FALSE(clock->Burn);
    EXPECT_FALSE(clock->_clockEffect->isWarning());
    RunFor(0.3);
    EXPECT_TRUE(clock->Burn);
}

// A pan resting in its done window starts the window over after a rescue.
TEST_F(ClockLife, RescueStartsADoneWindowOver) {
    FixedClock* clock = IdleClock();
    clock->_typeClock = TypeClock::PAN2;
    clock->gameObject()->SetActive(true);
    RunFor(2.0);
    ClockBase::RestoreKitchen();
    EXPECT_FLOAT_EQ(clock->time, clock->TimeCook);
    RunFor(1.9);
    EXPECT_FALSE(clock->Burn);
    RunFor(0.2);
    EXPECT_TRUE(clock->Burn);
}

}  // namespace
