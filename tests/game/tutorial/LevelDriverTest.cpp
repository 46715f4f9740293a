#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/state/GameSetting.h"
#include "engine/platform/Prefs.h"
#include "level/kitchen/ClockBase.h"
#include "level/kitchen/ItemClickBase.h"
#include "level/flow/TopBar.h"
#include "level/flow/UIGameplayManager.h"
#include "level/play/CustomerObject.h"
#include "level/play/GameManage.h"
#include "support/LevelFixture.h"

namespace {

class LevelClock : public testsupport::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        GameSetting::Mode_Level = 1;
        GameSetting::CUS_NUM = 60;
        Build();
    }
};

// Ten ticks of 0.1 s make one second exactly; the timed end starts on the tick that reaches 0.
TEST_F(LevelClock, SixtySecondsRunOutOnTheSixHundredthTick) {
    for (int tick = 1; tick < 600; ++tick) gm->CountDownTimer();
    EXPECT_EQ(GameSetting::CUS_NUM, 1);
    EXPECT_FALSE(GameSetting::isNeedTimer);
    EXPECT_FALSE(gm->IsInvoking("CheckEndGame"));

    gm->CountDownTimer();
    EXPECT_EQ(GameSetting::CUS_NUM, 0);
    EXPECT_TRUE(GameSetting::isNeedTimer);
    EXPECT_TRUE(gm->IsInvoking("CheckEndGame"));
    EXPECT_TRUE(ui->lockClickShown());
    const std::set<int> shown(bar->shownTimes.begin(), bar->shownTimes.end());
    EXPECT_EQ(shown.size(), 61u);
    EXPECT_EQ(*shown.begin(), 0);
    EXPECT_EQ(*shown.rbegin(), 60);
}

TEST_F(LevelClock, RunsOnTheRepeatingCheckInGameTime) {
    Started();
    RunFor(10.05);
    EXPECT_EQ(GameSetting::CUS_NUM, 50);
}

TEST_F(LevelClock, PausedTicksChangeNothing) {
    Started();
    for (int tick = 0; tick < 15; ++tick) gm->CountDownTimer();
    const int seconds = GameSetting::CUS_NUM, tenths = gm->countSeconds, created = GameManage::totalCusInit;
    const int clock = gm->timeTenths;
    GameSetting::OnPauseGame();
    for (int tick = 0; tick < 50; ++tick) {
        gm->CountDownTimer();
        gm->CheckInitCus();
    }
    EXPECT_EQ(GameSetting::CUS_NUM, seconds);
    EXPECT_EQ(gm->countSeconds, tenths);
    EXPECT_EQ(gm->timeTenths, clock);
    EXPECT_EQ(GameManage::totalCusInit, created);
}

class CustomerLimit : public testsupport::LevelFixture {};

// At most three in play before a creation: four customers, one per seat; the clock keeps running
// meanwhile, so a freed seat is filled on the next check.
TEST_F(CustomerLimit, NeverMoreThanFourInPlay) {
    GameSetting::TimeCreateCustomer = 1;
    GameSetting::CUS_NUM = 20;
    Build();
    GameSetting::isStartGame = true;
    for (int tick = 0; tick < 100; ++tick) gm->CheckInitCus();
    EXPECT_EQ(gm->CountCusInit, 4);
    EXPECT_EQ(GameSetting::LstCustomerCreate.size(), 4u);
    EXPECT_EQ(gm->timeTenths, 70);  // 100 ticks, three gaps of 10 used

    gm->CountCusInit = 3;  // a customer left its seat
    gm->CheckInitCus();
    EXPECT_EQ(GameManage::totalCusInit, 5);
}

struct TimeLeftCase {
    int secondsLeft;
    bool creates;
};
class TimeLeftRule : public testsupport::LevelFixture, public ::testing::WithParamInterface<TimeLeftCase> {};

TEST_P(TimeLeftRule, TimedLevelsStopCreatingAtFiveSecondsLeft) {
    GameSetting::Mode_Level = 1;
    GameSetting::CUS_NUM = GetParam().secondsLeft;
    Build();
    gm->CreateCustomer();
    EXPECT_EQ(GameManage::totalCusInit, GetParam().creates ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Seconds, TimeLeftRule, ::testing::Values(TimeLeftCase{6, true}, TimeLeftCase{5, false}));

// The first check, timeDelayInitCus after the level started, creates the first customer at once.
TEST_F(CustomerLimit, FirstCustomerComesWithTheFirstCheck) {
    GameSetting::TimeCreateCustomer = 4;
    Build();
    Started();
    RunFor(1.4);
    EXPECT_EQ(GameManage::totalCusInit, 0);
    RunFor(0.2);
    EXPECT_EQ(GameManage::totalCusInit, 1);
    RunFor(3.5);
    EXPECT_EQ(GameManage::totalCusInit, 1);
    RunFor(0.6);
    EXPECT_EQ(GameManage::totalCusInit, 2);
}

}  // namespace


namespace {

// A no-burning level points at the first burnt station it has not pointed at before.
class BurnCondition : public testsupport::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        Build();
        for (int i = 0; i < 2; ++i) {
            auto* station = Make<ItemClickBase>("Station" + std::to_string(i));
            auto* clock = Make<ClockBase>("Clock" + std::to_string(i));
            station->_clock = engine::Handle<ClockBase>(clock);
            clocks.push_back(clock);
            gm->LstItemClick.emplace_back(station);
        }
    }
    std::vector<ClockBase*> clocks;
};

TEST_F(BurnCondition, SkipsTheStationItPointedAtBefore) {
    clocks[0]->Burn = clocks[1]->Burn = true;
    engine::Prefs::SetInt("BurnCondition", 0);
    gm->ConditionBurn();
    EXPECT_EQ(engine::Prefs::GetInt("BurnCondition", 1000), 1);
}

TEST_F(BurnCondition, OnlyTheStationPointedAtBeforeShowsNothing) {
    clocks[0]->Burn = true;
    engine::Prefs::SetInt("BurnCondition", 0);
    gm->ConditionBurn();
    EXPECT_EQ(engine::Prefs::GetInt("BurnCondition", 1000), 0);
    EXPECT_FALSE(Logged("burnt station", engine::LogLevel::Info));
}

// In restaurant 1 before the burn tutorial, a burn in a no-burning level goes straight to the
// second-chance offer: no focus, no failure effect, no note.
TEST_F(BurnCondition, FirstRestaurantBeforeTheBurnTutorialExplainsNothing) {
    GameSetting::Condition_Level = 2;
    clocks[0]->Burn = true;
    Started();
    GameSetting::isItemFire = true;
    gm->CountDownTimer();
    EXPECT_TRUE(GameSetting::isOnPause);
    EXPECT_EQ(bar->failureEffects, 0);
    EXPECT_FALSE(engine::Prefs::HasKey("BurnCondition"));
}

}  // namespace
