/*
 * Checks which tutorial a level start brings up, and how the daily task list is ordered. Each
 * tutorial case sets the level state, the finished tutorial keys and a JSON table of tutorial
 * levels, calls LoadTutorials, then looks at the component that landed on the holder object. The
 * daily task test fills the task table and the saved choices, adds scores and reads the list that
 * results.
 */
#include <ostream>
#include <string>
#include <vector>

#include "core/state/GameSetting.h"
#include "core/state/GameSettingTutorial.h"
#include "data/database/ConnectDB.h"
#include "engine/platform/Prefs.h"
#include "engine/services/Analytics.h"
#include "game/data/store/StoreFixture.h"
#include "level/flow/UIGameplayManager.h"
#include "tutorial/BaseTutorial.h"
#include "tutorial/MoreTutorialBase.h"

namespace {

// Level is a tutorial from the table, Burn and Condition are the two feature tutorials told apart
// here; anything else counts as None.
enum class Started { None, Level, Burn, Condition };

// A stage of 0 leaves the saved stage untouched; finished holds the keys marked as seen before the
// start.
struct TutorialCase {
    const char* name;
    int world, level, restaurant, stage, condition;
    std::vector<const char*> finished;
    std::vector<int> tableLevels;
    Started expected;
};

// GoogleTest finds this by argument lookup and prints the case name in failures instead of raw
// bytes.
void PrintTo(const TutorialCase& c, std::ostream* os) { *os << c.name; }

class TutorialStart : public DataManagerTest, public ::testing::WithParamInterface<TutorialCase> {
protected:
    // LoadTutorials puts its component on ObjectTut, so the holder must be in place before the
    // call. Analytics is cleared so that only this case's events are counted.
    void SetUp() override {
        DataManagerTest::SetUp();
        holder = Object("ObjectTut");
        Make<UIGameplayManager>("UIGameplayManager")->ObjectTut = engine::Handle<engine::GameObject>(holder);
        engine::Analytics::Clear();
    }
    // A level tutorial is looked for first and counts only while it stands at step 0.
    Started WhatStarted() {
        if (auto* level = holder->GetComponent<BaseTutorial>()) return level->step == 0 ? Started::Level : Started::None;
        auto* feature = holder->GetComponent<MoreTutorialBase>();
        if (!feature) return Started::None;
        if (feature->type == TypeMoreTutorial::TutorialBurnLevel) return Started::Burn;
        if (feature->type == TypeMoreTutorial::TutorialCondition) return Started::Condition;
        return Started::None;
    }
    engine::GameObject* holder = nullptr;
};

TEST_P(TutorialStart, FollowsTheRules) {
    const TutorialCase& c = GetParam();
    GameSetting::IDWorldMap = c.world;
    GameSetting::Num_Levels = c.level;
    GameSetting::IDRestaurant = c.restaurant;
    GameSetting::Condition_Level = c.condition;
    if (c.stage > 0) manager->SetLevelStage(c.world, c.level, c.stage);
    for (const char* key : c.finished) GameSettingTutorial::SetTutorial(key, 1);
    // Levels { 5, 1 } become an array of two entries with two empty steps each; an empty list
    // becomes "[]".
    std::string table = "[";
    for (int level : c.tableLevels)
        table += (table.size() > 1 ? "," : "") + std::string("{\"Level\":") + std::to_string(level) +
                 ",\"StepTutorialLevel\":[{},{}]}";
    GameSettingTutorial::LoadJsonTutorials(table + "]");

    GameSettingTutorial::LoadTutorials();
    EXPECT_EQ(WhatStarted(), c.expected);
    // The event is expected for level tutorials in restaurant 1 only, so World2AddsNinety starts
    // its tutorial with no event.
    const bool tracked = c.expected == Started::Level && c.restaurant == 1;
    size_t levelEvents = 0;
    for (const auto& event : engine::Analytics::Recent()) levelEvents += event.name == "TutorialLevel";
    EXPECT_EQ(levelEvents, tracked ? 1u : 0u);
}

// The table numbers levels across worlds: level 5 is looked up as 5 + 90 = 95 in world 2 and 5 +
// 220 = 225 in world 3. A seen key blocks just its own condition, so "tut_notrash" does not hold
// back condition 2. Names become test names and must stay alphanumeric and unique.
INSTANTIATE_TEST_SUITE_P(
    Rules, TutorialStart,
    ::testing::Values(
        TutorialCase{ "World1Level", 1, 1, 1, 0, 0, {}, { 5, 1 }, Started::Level },
        TutorialCase{ "FinishedLevelNotAgain", 1, 1, 1, 0, 0, { "Tutorial11" }, { 1 }, Started::None },
        TutorialCase{ "World2AddsNinety", 2, 5, 5, 0, 0, {}, { 5, 95 }, Started::Level },
        TutorialCase{ "World2SkipsWorld1Entry", 2, 5, 5, 0, 0, {}, { 5 }, Started::None },
        TutorialCase{ "World3Adds220", 3, 5, 9, 0, 0, {}, { 225 }, Started::Level },
        TutorialCase{ "BurnAtLevel9", 1, 9, 1, 0, 0, {}, {}, Started::Burn },
        TutorialCase{ "NoBurnOnceWon", 1, 9, 1, 1, 0, {}, {}, Started::None },
        TutorialCase{ "NoBurnInOtherRestaurants", 1, 9, 2, 0, 0, {}, {}, Started::None },
        TutorialCase{ "NoTrashCondition", 1, 4, 1, 0, 1, {}, {}, Started::Condition },
        TutorialCase{ "NoTrashAlreadySeen", 1, 4, 1, 0, 1, { "tut_notrash" }, {}, Started::None },
        TutorialCase{ "NoBurnCondition", 1, 4, 1, 0, 2, { "tut_notrash" }, {}, Started::Condition },
        TutorialCase{ "NoLeaveAlreadySeen", 1, 4, 1, 0, 3, { "tut_nocusleave" }, {}, Started::None },
        TutorialCase{ "PlainLevel", 1, 4, 1, 0, 0, {}, { 3 }, Started::None }),
    [](const auto& info) { return std::string(info.param.name); });

class DailyTasks : public DataManagerTest {
protected:
    static TableDailyTask Row(int id, int goal) {
        TableDailyTask row;
        row.IdTask = id;
        row.Goal = goal;
        return row;
    }
};

// The list shows one task per group, the closest to done first and claimed ones last.
TEST_F(DailyTasks, TodaysListSortsByProgress) {
    ConnectDB::_tableDailyTask = { { 1, { Row(11, 10), Row(12, 4) } },
                                   { 2, { Row(21, 5) } },
                                   { 3, { Row(31, 2) } },
                                   { 4, { Row(41, 2) } } };
    // The saved number is the row's place in its group, counted from 1: 2 in group 1 picks task
    // 12. These must be set before the scores are added, since AddScoreDailyTask is what refreshes
    // the list.
    engine::Prefs::SetInt("SHOW_DAILY_TASK1", 2);
    engine::Prefs::SetInt("SHOW_DAILY_TASK2", 1);
    engine::Prefs::SetInt("SHOW_DAILY_TASK3", 1);
    engine::Prefs::SetInt("SHOW_DAILY_TASK4", 9);  // no such row: skipped
    engine::Prefs::SetInt("DONE_DAILY_TASK31", 1);
    GameSettingTutorial::AddScoreDailyTask(21, 1);
    GameSettingTutorial::AddScoreDailyTask(12, 2);

    std::vector<int> order;
    for (const DailyTaskObj& task : GameSetting::LstDailyObj) order.push_back(task.idTask);
    // Task 12 is at 2 / 4 = 0.5 and task 21 at 1 / 5 = 0.2; the claimed task 31 gets -1, which
    // sorts it last.
    EXPECT_EQ(order, (std::vector<int>{ 12, 21, 31 }));
    EXPECT_FLOAT_EQ(GameSetting::LstDailyObj[0].perDone, 0.5f);
    EXPECT_FLOAT_EQ(GameSetting::LstDailyObj[2].perDone, -1.f);
    EXPECT_TRUE(Logged("SHOW_DAILY_TASK4", engine::LogLevel::Warning));

    // Task 5 is in no group, yet its score still adds up: 2 + 2 = 4.
    GameSettingTutorial::AddScoreDailyTask(5, 2);
    GameSettingTutorial::AddScoreDailyTask(5, 2);
    EXPECT_EQ(GameSettingTutorial::GetScoreDailyTask(5), 4);
}

}  // namespace
