// The idle hint hand of the first two restaurants: when it shows, where it points and what takes it away.
#include "core/state/GameSetting.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Time.h"
#include "level/kitchen/ItemClickBase.h"
#include "level/play/BarClick.h"
#include "level/play/GameManage.h"
#include "support/LevelBot.h"
#include "tutorial/AutoTutorial.h"

namespace {

class IdleHint : public testsupport::LevelTest {
protected:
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
    EXPECT_EQ(hint->timeShowAT, AutoTutorial::IdleSeconds);
}

// In restaurant 2's kitchen, with nothing cooked and nothing stored, the hand sends the player to
// the start of the ordered food's chain: the egg station, the flour station or the yogurt machine.
class IdleHintRestaurant2 : public testsupport::LevelTest {};

TEST_F(IdleHintRestaurant2, PointsAtTheStartOfTheOrderedFoodsChain) {
    testsupport::PassTutorials();
    ASSERT_TRUE(StartLevel(1, 11, 1));
    AutoTutorial* hint = AutoTutorial::Instance();
    ASSERT_NE(hint, nullptr);
    auto seatTaken = [] {
        for (const auto& bar : GameManage::Instance()->lstBar)
            if (bar && bar->ObjCustomerCurrent) return true;
        return false;
    };
    ASSERT_TRUE(RunUntil(seatTaken, 20));
    ASSERT_TRUE(RunUntil([&] { return hint->hand.get() != nullptr; }, 10)) << "no hint for food " << hint->idFood;
    const int food = hint->idFood;
    int station = -1;
    if (food >= 2 && food <= 5) station = 7;
    else if (food >= 6 && food <= 9) station = 10;
    else if (food == 10) station = 13;
    else if (food == 1) station = 0;
    ASSERT_GE(station, 0) << "restaurant 2 has no food " << food;
    ItemClickBase* expected = GameManage::Instance()->LstItemClick[static_cast<size_t>(station)].get();
    ASSERT_NE(expected, nullptr);
    bool under = false;
    for (engine::Transform* t = hint->hand->transform()->parent(); t && !under; t = t->parent()) under = t == expected->transform();
    EXPECT_TRUE(under) << "food " << food << ": the hand is not on station " << station;
    EXPECT_EQ(hint->itemclick.get(), expected);
}

}  // namespace
