/*
 * Checks the rules of GameSetting: level numbering, goal kinds, pausing, the fast cooking boost,
 * and how boosters are spent and counted. Inputs are largely static fields, so a test sets the
 * ones it depends on, makes the call, then reads the return value or the state it changed. The
 * tests on booster stock and daily task score run on DataManagerTest for its data manager; the
 * others need only the engine fixture.
 */
#include <iterator>
#include <string>

#include "core/state/GameSetting.h"
#include "data/database/ConnectDB.h"
#include "game/data/store/StoreFixture.h"
#include "level/kitchen/ClockBase.h"
#include "support/EngineTest.h"

namespace {

using GameSettingLevelTest = testsupport::EngineTest;

// World 1 takes off the levels of the restaurants before: level 15 in restaurant 2 gives 15 - 10 =
// 5, level 45 in restaurant 3 gives 45 - 30 = 15. Restaurant 5 in world 1 and the unknown world 4
// give 0.
TEST_F(GameSettingLevelTest, LevelWithinTheRestaurant) {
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

// A stage holds 90, 130 or 120 levels in worlds 1, 2 and 3. World 2 starts after 3 * 90 = 270, so
// its level 5 at stage 3 gives 270 + 2 * 130 + 5 = 535; world 3 starts after 660. Stages 0 and 4
// and world 4 return the level unchanged.
TEST_F(GameSettingLevelTest, TrackedLevelRunsOnAcrossWorldsAndStages) {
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

// The pause is a flag, not a count: one UnPauseGame ends it even after two calls to OnPauseGame.
TEST_F(GameSettingLevelTest, PauseTogglesOnceWithoutCustomers) {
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

// The boost value replaces both the cooking time and the time left, so 10 and 6 both become 2. An
// inactive object or a completed clock keeps its values.
TEST_F(GameSettingLevelTest, FastCookingReachesTheClocksOnActiveObjectsOnly) {
    GameSetting::valueBoost_6 = 2.f;
    auto* running = Make<ClockBase>("Running");
    auto* hidden = Make<ClockBase>("Hidden");
    auto* done = Make<ClockBase>("Done");
    for (ClockBase* clock : {running, hidden, done}) {
        clock->TimeCook = 10.f;
        clock->time = 6.f;
    }
    hidden->gameObject()->SetActive(false);
    done->isComplete = true;
    GameSetting::UsingBoostCook();
    EXPECT_EQ(running->TimeCook, 2.f);
    EXPECT_EQ(running->time, 2.f);
    EXPECT_EQ(hidden->TimeCook, 10.f);
    EXPECT_EQ(hidden->time, 6.f);
    EXPECT_EQ(done->TimeCook, 10.f);
}

using GameSettingLevelDataTest = DataManagerTest;

TEST_F(GameSettingLevelDataTest, LevelStartTakesOnlyChosenBoostersNotOnAnUnlimitedSpell) {
    DataCurrency& currency = manager->m_DataCurrency();
    const BOOST_TYPE types[]{BOOST_TYPE::BOOST1, BOOST_TYPE::BOOST6, BOOST_TYPE::BOOST3, BOOST_TYPE::BOOST11,
                             BOOST_TYPE::BOOST26, BOOST_TYPE::BOOST2};
    for (BOOST_TYPE type : types) currency.SetBooster(type, 5);
    GameSetting::isNofire = GameSetting::isUsingFaskcook = GameSetting::isDoubleCoin = true;
    GameSetting::useBoost11 = true;
    GameSetting::useBoost26 = false;
    GameSetting::isBoost6INF = true;
    GameSetting::isBoost1INF = GameSetting::isBoost3INF = GameSetting::isBoost11INF = false;
    GameSetting::OnUseBoostLevelscreen();
    // Matches types by index. BOOST6 stays at 5 although fast cooking is chosen, because its
    // unlimited flag is set; BOOST26 stays because it was not chosen.
    const int expected[]{4, 5, 4, 4, 5, 5};
    for (size_t i = 0; i < std::size(types); ++i)
        EXPECT_EQ(currency.GetBoost(types[i]), expected[i]) << static_cast<int>(types[i]);
}

TEST_F(GameSettingLevelDataTest, BoosterUseCreditsTheDailyTaskOnlyAtItsGoal) {
    ConnectDB::_tableDailyTask.clear();
    TableDailyTask row;
    row.Goal = 3;
    row.IdTask = 1;
    ConnectDB::_tableDailyTask[1] = {row};
    // The count must equal the goal: 4 is tried first, so a "goal or more" rule would show up here
    // as a score. Only 3 credits the task, with 3 points at once.
    GameSetting::numUseBoost = 4;
    GameSetting::CheckNumUseBoost();
    EXPECT_EQ(GameSetting::GetScoreDailyTask(1), 0);
    GameSetting::numUseBoost = 2;
    GameSetting::CheckNumUseBoost();
    EXPECT_EQ(GameSetting::GetScoreDailyTask(1), 0);
    GameSetting::numUseBoost = 3;
    GameSetting::CheckNumUseBoost();
    EXPECT_EQ(GameSetting::GetScoreDailyTask(1), 3);
}

}  // namespace
