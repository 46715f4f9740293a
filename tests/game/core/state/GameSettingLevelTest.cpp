/*
 * Pins the level arithmetic of GameSetting, its test for coin goals, the pause flag and the goal
 * notes. Much of the input is static state: a case writes the world, restaurant, level or goal
 * type first and then makes the call that reads it. Tests must therefore set what they depend on
 * instead of relying on an earlier one.
 */
#include <string>

#include "core/state/GameSetting.h"
#include "support/EngineTest.h"

namespace {

using GameSettingLevelTest = testsupport::EngineTest;

TEST_F(GameSettingLevelTest, LevelWithinTheRestaurant) {
    // The result is the level counted within its restaurant. In world 1, level 15 of restaurant 2
    // expects 5, as ten levels come before it; the pairs 1/5, 3/11 and 4/1 expect 0.
    struct Case { int world, restaurant, level, expected; };
    for (const Case& c : {Case{1, 1, 7, 7}, Case{1, 2, 15, 5}, Case{1, 3, 45, 15}, Case{1, 4, 90, 30},
                          Case{1, 5, 95, 0}, Case{2, 5, 12, 12}, Case{2, 8, 100, 100}, Case{2, 6, 40, 10},
                          Case{3, 9, 40, 10}, Case{3, 7, 70, 10}, Case{3, 10, 75, 15}, Case{3, 11, 90, 0},
                          Case{4, 1, 5, 0}}) {
        GameSetting::IDWorldMap = c.world;
        GameSetting::IDRestaurant = c.restaurant;
        GameSetting::Num_Levels = c.level;
        EXPECT_EQ(GameSetting::CheckLevelRest(), c.expected) << c.world << " " << c.restaurant << " " << c.level;
    }
}

TEST_F(GameSettingLevelTest, TrackedLevelRunsOnAcrossWorldsAndStages) {
    // Worlds 1, 2 and 3 have 90, 130 and 120 levels per stage, with three stages each. World 2,
    // level 5, stage 3 gives 270 + 2 * 130 + 5 = 535. An unknown stage or world returns the level
    // unchanged.
    struct Case { int world, level, stage, expected; };
    for (const Case& c : {Case{1, 5, 1, 5}, Case{1, 5, 2, 95}, Case{1, 90, 3, 270}, Case{1, 5, 0, 5},
                          Case{2, 1, 1, 271}, Case{2, 5, 3, 535}, Case{2, 130, 2, 530}, Case{2, 5, 4, 5},
                          Case{3, 1, 1, 661}, Case{3, 120, 3, 1020}, Case{3, 10, 2, 790}, Case{4, 8, 2, 8}}) {
        GameSetting::IDWorldMap = c.world;
        EXPECT_EQ(GameSetting::SetCurrentLevelTracking(c.level, c.stage), c.expected)
            << c.world << " " << c.level << " " << c.stage;
    }
    EXPECT_EQ(GameSetting::GetLevelTrackingFormat(535), "535");
    EXPECT_EQ(GameSetting::GetLevelTrackingFormat(-3), "-3");
}

TEST_F(GameSettingLevelTest, CoinGoalIsAnyKindButLikeAndDish) {
    struct Case { int type; bool coin; };
    for (const Case& c : {Case{1, true}, Case{2, false}, Case{3, false}, Case{0, true}, Case{4, true}}) {
        GameSetting::Type_Level = c.type;
        EXPECT_EQ(GameSetting::CheckTypeLevel(), c.coin) << c.type;
    }
}

TEST_F(GameSettingLevelTest, PauseTogglesOnceWithoutCustomers) {
    // Both are static, so they are put into a known state first. The repeated calls below must
    // leave the flag as it is, not flip it back.
    GameSetting::LstCustomerCreate.clear();
    GameSetting::isOnPause = false;
    GameSetting::OnPauseGame();
    EXPECT_TRUE(GameSetting::isOnPause);
    GameSetting::OnPauseGame();
    EXPECT_TRUE(GameSetting::isOnPause);
    GameSetting::UnPauseGame();
    EXPECT_FALSE(GameSetting::isOnPause);
    GameSetting::UnPauseGame();
    EXPECT_FALSE(GameSetting::isOnPause);
}

TEST_F(GameSettingLevelTest, GoalNotesOutsideTheKnownKindsAreEmpty) {
    for (int type : {0, 7, -1, 100}) EXPECT_EQ(GameSetting::OnGetGoalDescription(type), "") << type;
}

}  // namespace
