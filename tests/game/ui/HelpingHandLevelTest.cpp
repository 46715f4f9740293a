// The helping hand in the real kitchens: it serves what is done wherever each kitchen keeps its cups
// and machines, never taps a bin or a pan, and the bot wins with it the levels it wins without it.
#include <string>

#include "core/state/GameSetting.h"
#include "engine/core/GameObject.h"
#include "level/kitchen/ClockBase.h"
#include "level/kitchen/ItemClickBase.h"
#include "level/kitchen/KitchenLevel.h"
#include "level/play/CustomerObject.h"
#include "support/BuildHostLevelTest.h"
#include "support/LevelBot.h"

namespace {

class HelpingHandLevel : public testsupport::BuildHostLevelTest {
protected:
    // A level rule's explainer would hold the kitchen until a tap no idle test gives.
    void SetUp() override {
        BuildHostLevelTest::SetUp();
        testsupport::PassTutorials();
    }
    void TearDown() override {
        GameSetting::useBoost26 = false;
        BuildHostLevelTest::TearDown();
    }
    // Pans cooking now.
    static int PansCooking() {
        int cooking = 0;
        for (int i = 0; i < KitchenLevel::StationCount(); ++i) {
            ItemClickBase* station = KitchenLevel::Station(i);
            if (!station || station->Rule().kind != StationRule::Kind::Pan) continue;
            station->Bind();
            if (station->_clock && station->_clock->gameObject()->activeSelf()) ++cooking;
        }
        return cooking;
    }
};

struct KitchenCase {
    int world, level, restaurant;
};

class HandAlone : public HelpingHandLevel, public ::testing::WithParamInterface<KitchenCase> {};

// Nobody cooks: with customers waiting, the hand alone starts no pan, as no tap of a player would.
TEST_P(HandAlone, StartsNoPan) {
    const KitchenCase c = GetParam();
    ASSERT_TRUE(StartLevel(c.world, c.level, 1));
    ASSERT_EQ(GameSetting::IDRestaurant, c.restaurant);
    GameSetting::useBoost26 = true;
    ASSERT_TRUE(RunUntil([] {
        for (const auto& customer : GameSetting::LstCustomerCreate)
            if (customer && customer->isOrder) return true;
        return false;
    }, 30));
    for (int second = 0; second < 10; ++second) {
        RunFor(1.0);
        ASSERT_EQ(PansCooking(), 0) << "after " << second + 1 << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(Kitchens, HandAlone,
                         ::testing::Values(KitchenCase{1, 12, 2}, KitchenCase{1, 32, 3}, KitchenCase{1, 64, 4}),
                         [](const auto& info) { return "Restaurant" + std::to_string(info.param.restaurant); });

class WinsWithTheHand : public HelpingHandLevel, public ::testing::WithParamInterface<KitchenCase> {};

// Levels the bot wins alone, won as well with an unlimited hand serving beside it.
TEST_P(WinsWithTheHand, Level) {
    const KitchenCase c = GetParam();
    ASSERT_TRUE(StartLevel(c.world, c.level, 1));
    ASSERT_EQ(GameSetting::IDRestaurant, c.restaurant);
    GameSetting::useBoost26 = true;
    const AutoPlayer::Result r = bot->Play();
    EXPECT_TRUE(r.finished) << AutoPlayer::ResultLine(r);
    EXPECT_TRUE(r.win) << AutoPlayer::ResultLine(r);
}

INSTANTIATE_TEST_SUITE_P(Kitchens, WinsWithTheHand,
                         ::testing::Values(KitchenCase{1, 24, 2}, KitchenCase{1, 32, 3}, KitchenCase{1, 64, 4}),
                         [](const auto& info) { return "Level1_" + std::to_string(info.param.level); });

}  // namespace
