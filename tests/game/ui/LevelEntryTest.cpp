/*
 * Checks how a text such as "1:12:2" becomes a world, level and tier, and what a level started
 * from such numbers does when nobody plays it. The parsing cases run on a plain test fixture, one
 * per table row. The level tests load the game's assets, call LevelEntry::Start directly and let
 * time run. They then read the customer list and counters that GameSetting and GameManage hold as
 * static state.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "core/state/GameSetting.h"
#include "engine/platform/Application.h"
#include "engine/render/ArtCatalog.h"
#include "engine/scene/SceneManager.h"
#include "level/flow/UIGameplayManager.h"
#include "level/play/CustomerObject.h"
#include "level/play/GameManage.h"
#include "level/play/LevelEntry.h"
#include "support/EngineTest.h"
#include "support/GameAssets.h"
#include "support/LevelBot.h"

namespace {

// For a refused text the three numbers are placeholders and are not compared.
struct ParseCase {
    const char* text;
    bool ok;
    int world, level, tier;
};
class LevelArgument : public ::testing::TestWithParam<ParseCase> {};

TEST_P(LevelArgument, ReadsWorldLevelAndTier) {
    const ParseCase& p = GetParam();
    int world = 0, level = 0, tier = 0;
    ASSERT_EQ(LevelEntry::Parse(p.text, world, level, tier), p.ok);
    if (!p.ok) return;
    EXPECT_EQ(world, p.world);
    EXPECT_EQ(level, p.level);
    EXPECT_EQ(tier, p.tier);
}

// The tier may be left out and is then 1, so "1:1" reads as 1, 1, 1. Tier 4 is accepted and 5
// refused; world 0, a missing level, a letter and a trailing colon are refused too.
INSTANTIATE_TEST_SUITE_P(Texts, LevelArgument,
                         ::testing::Values(ParseCase{"1:1", true, 1, 1, 1}, ParseCase{"1:12:2", true, 1, 12, 2},
                                           ParseCase{"1:12:4", true, 1, 12, 4}, ParseCase{"1:12:5", false, 0, 0, 0}, ParseCase{"1", false, 0, 0, 0},
                                           ParseCase{"1:x", false, 0, 0, 0}, ParseCase{"0:3", false, 0, 0, 0},
                                           ParseCase{"2:5:", false, 0, 0, 0}));

class LevelFromCommandLine : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fatal failure in the set-up keeps the test body from running, so no level starts
        // without its assets.
        ASSERT_TRUE(testsupport::UseGameAssets());
        testsupport::PassTutorials();
    }
    // Returns the first customer that has an order, products and a bar spot, or null while there
    // is none. The list keeps ownership of the pointer.
    static CustomerObject* SeatedOrdering() {
        for (const auto& c : GameSetting::LstCustomerCreate)
            if (c && c->isOrder && !c->ProductID.empty() && c->_barClick) return c.get();
        return nullptr;
    }
};

// Level 1 of restaurant 1: customers come, sit and order. The first three levels of world 1 are
// learning levels whose patience never runs down.
TEST_F(LevelFromCommandLine, LevelOneOfRestaurantOneSeatsOrderingCustomers) {
    ASSERT_TRUE(LevelEntry::Start(1, 1, 1));
    EXPECT_EQ(GameSetting::IDRestaurant, 1);
    ASSERT_TRUE(RunUntil([] { return SeatedOrdering() != nullptr; }, 20.0));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->buildIndex(), 6);
    EXPECT_TRUE(GameSetting::isStartGame);
    // Nobody is served in these 40 s, yet the count stays at three and all three remain in the
    // list.
    RunFor(40.0);
    EXPECT_EQ(GameManage::totalCusInit, 3);
    EXPECT_EQ(GameSetting::LstCustomerCreate.size(), 3u);
}

// Level 4: a timed level whose unserved customers lose patience and leave; when the time is up
// with the goal missed, the level offers more time.
TEST_F(LevelFromCommandLine, UnservedCustomersLeaveAndTheTimeRunsOut) {
    ASSERT_TRUE(LevelEntry::Start(1, 4, 1));
    ASSERT_TRUE(RunUntil([] { return SeatedOrdering() != nullptr; }, 20.0));
    bool someoneLeftHungry = false;
    UIGameplayManager* ui = UIGameplayManager::Instance();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(RunUntil(
        [&] {
            // Sampled at every poll and never reset, because a hungry customer may be gone from
            // the list by the time the popup appears.
            for (const auto& c : GameSetting::LstCustomerCreate)
                if (c && c->isHungry) someoneLeftHungry = true;
            return ui->popupsShown() > 0;
        },
        120.0));
    EXPECT_TRUE(someoneLeftHungry);
    EXPECT_EQ(ui->lastPopup(), "NeedBuyTime");
    EXPECT_GT(GameManage::totalCusInit, 4);
    EXPECT_EQ(GameManage::totalCusServe, 0);
    EXPECT_EQ(GameSetting::CUS_NUM, 0);
}

TEST_F(LevelFromCommandLine, UnknownLevelIsRefused) {
    // The refusal has to show twice: in the return value and in a log line naming the level.
    EXPECT_FALSE(LevelEntry::Start(1, 91, 1));
    EXPECT_TRUE(Logged("has no level 91"));
}

}  // namespace
