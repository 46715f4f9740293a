// The idle hint hand of the first restaurant: when it shows, and what takes it away.
#include "core/state/GameSetting.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Time.h"
#include "level/play/BarClick.h"
#include "level/play/GameManage.h"
#include "support/LevelBot.h"
#include "tutorial/AutoTutorial.h"

namespace {

class IdleHint : public testsupport::LevelTest {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so the tests can use hint without
    // a null check. The instance is fetched after StartLevel because it belongs to the running
    // level.
    void SetUp() override {
        LevelTest::SetUp();
        ASSERT_TRUE(StartLevel(1, 1, 2));
        hint = AutoTutorial::Instance();
        ASSERT_NE(hint, nullptr);
    }
    static bool SeatTaken() {
        for (const auto& bar : GameManage::Instance()->lstBar)
            if (bar && bar->ObjCustomerCurrent) return true;
        return false;
    }
    bool HandShown() const { return hint->hand.get() != nullptr; }
    // Game seconds from now until the hand shows.
    double SecondsUntilHand(double limit) {
        // Measured in game time, which is what the hint counts. If the limit passes first the
        // result is -1, which the callers catch by asserting a wait above 0.
        const double from = engine::Time::timeAsDouble;
        if (!RunUntil([&] { return HandShown(); }, limit)) return -1;
        return engine::Time::timeAsDouble - from;
    }
    AutoTutorial* hint = nullptr;
};

TEST_F(IdleHint, ShowsAfterFiveIdleSecondsWithACustomerSeated) {
    ASSERT_TRUE(RunUntil(SeatTaken, 20));
    const double waited = SecondsUntilHand(10);
    ASSERT_GT(waited, 0) << "no hint at all";
    EXPECT_NEAR(waited, AutoTutorial::IdleSeconds, 0.2);
    EXPECT_TRUE(hint->showAT);
}

TEST_F(IdleHint, TouchResetsTheIdleTime) {
    ASSERT_TRUE(RunUntil(SeatTaken, 20));
    // Three of the five seconds are used up, so a count that was not reset would show the hand two
    // seconds after the touch.
    RunFor(3.0);
    EXPECT_FALSE(HandShown());
    // A touch on the background, where it does nothing else.
    driver->PointerDown(5, 5);
    driver->PointerUp(5, 5);
    EXPECT_NEAR(hint->timeShowAT, AutoTutorial::IdleSeconds, 0.05) << "the count starts over";
    const double waited = SecondsUntilHand(10);
    ASSERT_GT(waited, 0);
    EXPECT_NEAR(waited, AutoTutorial::IdleSeconds, 0.2) << "five seconds after the touch, not two";
    driver->PointerDown(5, 5);
    driver->PointerUp(5, 5);
    EXPECT_FALSE(HandShown()) << "a touch takes the hand away";
}

TEST_F(IdleHint, NoCountWhileNoSeatIsTaken) {
    ASSERT_FALSE(SeatTaken()) << "the level starts with its counter empty";
    RunFor(1.0);
    ASSERT_FALSE(SeatTaken()) << "no customer has sat down within the first second";
    // timeShowAT counts down from IdleSeconds, so exact equality shows that not one frame was
    // taken off it while the seats were empty.
    EXPECT_EQ(hint->timeShowAT, AutoTutorial::IdleSeconds);
}

}  // namespace
