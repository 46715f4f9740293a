// Daily tasks: a won level counts for the tasks a win counts, a finished task pays once however it
// is tapped or reopened, a refresh takes its price only with the task it swaps in, and the chests
// pay from today's gift set.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "effects/BoxReward2020.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "features/DailyTaskController.h"
#include "engine/ui/Text.h"
#include "map/ManageLevel.h"
#include "upgrades/UpgradeController.h"
#include "support/LevelBot.h"
#include "support/MapSceneFixture.h"

namespace {

// Shows, in each group, the task at `position` (1-based) and rebuilds today's list.
void ShowTasks(int position) {
    if (ConnectDB::_tableDailyTask.empty()) ConnectDB::LoadDataDailyTask();
    for (const auto& [group, tasks] : ConnectDB::_tableDailyTask)
        DataUtils::SetInt("SHOW_DAILY_TASK" + std::to_string(group), std::min(position, static_cast<int>(tasks.size())));
    DataUtils::SetString("RANDOM_DAILY_1", "Ok");
    GameSetting::OnSetdataDailyTask();
}

class DailyTaskLevel : public testsupport::LevelTest {};

TEST_F(DailyTaskLevel, AWonLevelCountsForTheWinTasks) {
    ShowTasks(3);  // task 19 (levels won) is shown today
    ASSERT_TRUE(StartLevel(1, 1, 1));
    const AutoPlayer::Result r = bot->Play();
    ASSERT_TRUE(r.win) << AutoPlayer::ResultLine(r);
    ASSERT_TRUE(bot->FinishWin());
    // Counted whether or not the task is shown: 19 is, 28 is not.
    EXPECT_EQ(GameSetting::GetScoreDailyTask(19), 1);
    EXPECT_EQ(GameSetting::GetScoreDailyTask(28), 1);
    const auto shown = std::find_if(GameSetting::LstDailyObj.begin(), GameSetting::LstDailyObj.end(),
                                    [](const DailyTaskObj& t) { return t.idTask == 19; });
    ASSERT_NE(shown, GameSetting::LstDailyObj.end());
    EXPECT_EQ(shown->scoreCurrent, 1);
}

class DailyTaskScreen : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        OpenMap(1);
        data->SetTutorial("TUTORIAL_DAILYTASK", 1);  // its lesson would cover the chests
        ShowTasks(3);
        DataUtils::SetInt("DAILY_TASK_GIFT", 1);
    }

    DailyTaskController* Open() {
        UIController::Instance()->InitDailyTask();
        Frame();
        return DailyTaskController::intance();
    }

    void Close(DailyTaskController* popup) {
        engine::Handle<engine::GameObject> object(popup->gameObject());
        popup->ClosedPopup();
        ASSERT_TRUE(Gone(object));
    }

    static DailyTaskItem* Row(DailyTaskController* popup, int idTask) {
        for (auto& row : popup->rows)
            if (row && row->gameObject()->activeInHierarchy() && row->idTask == idTask) return row.get();
        return nullptr;
    }
};

TEST_F(DailyTaskScreen, AFinishedTaskPaysOnceHoweverOftenItIsClaimed) {
    GameSetting::AddScoreDailyTask(19, 3);  // goal 3, reward 3 gems
    const int gems = GameConstan::GetGem();
    DailyTaskController* popup = Open();
    ASSERT_NE(popup, nullptr);
    DailyTaskItem* row = Row(popup, 19);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(driver->Tap(row->btnClaim->gameObject()));
    row->ClickBtnClaim();
    EXPECT_EQ(GameConstan::GetGem(), gems + 3);
    // The reward flies to the small top bar; on landing the bar counts it and the row goes last.
    EXPECT_TRUE(popup->is_collecting_reward);
    ASSERT_TRUE(RunUntil([popup] { return !popup->is_collecting_reward; }, 5));
    EXPECT_EQ(popup->totalComplete, 1);
    RunFor(1.1);  // the row's slide to the end of the list
    DailyTaskItem* last = nullptr;
    for (auto& r : popup->rows)
        if (r && r->gameObject()->activeInHierarchy()) last = r.get();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->idTask, 19);
    EXPECT_EQ(GameConstan::GetGem(), gems + 3);
    Close(popup);

    popup = Open();
    ASSERT_NE(popup, nullptr);
    row = Row(popup, 19);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->btnClaim->gameObject()->activeSelf());
    EXPECT_TRUE(row->objDone->activeSelf());
    row->ClickBtnClaim();
    EXPECT_EQ(GameConstan::GetGem(), gems + 3);
}

// A claimed row shrinks away while each row below it slides up one place, then it comes back, done,
// behind the last shown row.
TEST_F(DailyTaskScreen, AClaimedRowShrinksWhileTheRowsBelowSlideUpOnePlace) {
    GameSetting::AddScoreDailyTask(19, 3);
    DailyTaskController* popup = Open();
    ASSERT_NE(popup, nullptr);
    DailyTaskItem* claimed = Row(popup, 19);
    ASSERT_NE(claimed, nullptr);
    std::vector<engine::Vec2> slots;
    for (auto& r : popup->rows) slots.push_back(r->gameObject()->rectTransform()->anchoredPosition());
    const auto place = [popup](DailyTaskItem* row) {
        for (size_t i = 0; i < popup->rows.size(); ++i)
            if (popup->rows[i].get() == row) return static_cast<int>(i);
        return -1;
    };
    const int from = place(claimed);
    int shown = 0;
    for (auto& r : popup->rows) shown += r->gameObject()->activeSelf() ? 1 : 0;
    ASSERT_LT(from, shown - 2) << "the claimed task needs at least two rows below it";
    std::vector<engine::Handle<DailyTaskItem>> below(popup->rows.begin() + from + 1, popup->rows.begin() + shown);
    const auto y = [](const engine::Handle<DailyTaskItem>& row) { return row->gameObject()->rectTransform()->anchoredPosition().y; };

    claimed->ClickBtnClaim();
    ASSERT_TRUE(RunUntil([popup] { return !popup->is_collecting_reward; }, 5));
    RunFor(0.3);  // the slide waits half a second before it starts
    for (size_t k = 0; k < below.size(); ++k) EXPECT_FLOAT_EQ(y(below[k]), slots[static_cast<size_t>(from) + 1 + k].y);
    EXPECT_FLOAT_EQ(claimed->transform()->localScale().x, 1.f);
    RunFor(0.45);  // halfway through the slide
    for (size_t k = 0; k < below.size(); ++k) {
        EXPECT_GT(y(below[k]), slots[static_cast<size_t>(from) + 1 + k].y) << "row " << k << " below has not moved";
        EXPECT_LT(y(below[k]), slots[static_cast<size_t>(from) + k].y) << "row " << k << " below went past its new place";
    }
    EXPECT_GT(claimed->transform()->localScale().x, 0.f);
    EXPECT_LT(claimed->transform()->localScale().x, 1.f);
    EXPECT_TRUE(claimed->isClaim);

    RunFor(0.4);
    for (size_t k = 0; k < below.size(); ++k) {
        EXPECT_FLOAT_EQ(y(below[k]), slots[static_cast<size_t>(from) + k].y);
        EXPECT_EQ(place(below[k].get()), from + static_cast<int>(k));
    }
    EXPECT_EQ(place(claimed), shown - 1);
    EXPECT_FLOAT_EQ(y(engine::Handle<DailyTaskItem>(claimed)), slots[static_cast<size_t>(shown) - 1].y);
    EXPECT_FLOAT_EQ(claimed->transform()->localScale().x, 1.f);
    EXPECT_FALSE(claimed->isClaim);
    EXPECT_TRUE(claimed->objDone->activeSelf());
    EXPECT_FALSE(claimed->btnClaim->gameObject()->activeSelf());
}

TEST_F(DailyTaskScreen, ARefreshIsPaidOnlyWithTheTaskItBrings) {
    DataUtils::SetInt("DAILYTASK_NUM_WATCHED_F5", 99);  // the videos are used up: gems pay
    data->m_DataCurrency().SetGems(100);
    // Group 8 keeps a single task: there is nothing to swap it for.
    struct Restore {
        decltype(ConnectDB::_tableDailyTask) table = ConnectDB::_tableDailyTask;
        ~Restore() { ConnectDB::_tableDailyTask = table; }
    } restore;
    ConnectDB::_tableDailyTask[8].resize(1);
    DataUtils::SetInt("SHOW_DAILY_TASK8", 1);
    GameSetting::OnSetdataDailyTask();
    DailyTaskController* popup = Open();
    ASSERT_NE(popup, nullptr);

    DailyTaskItem* lone = Row(popup, 29);
    ASSERT_NE(lone, nullptr);
    EXPECT_FALSE(lone->btnRefresh->gameObject()->activeSelf());
    lone->ClickbtnRefesh();
    EXPECT_EQ(GameConstan::GetGem(), 100);
    EXPECT_EQ(lone->idTask, 29);

    GameSetting::AddScoreDailyTask(19, 1);
    DailyTaskItem* row = Row(popup, 19);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->btnRefresh->gameObject()->activeInHierarchy());
    ASSERT_TRUE(driver->Tap(row->btnRefresh->gameObject()));
    EXPECT_EQ(GameConstan::GetGem(), 95);
    EXPECT_EQ(row->idTask, 20);
    EXPECT_EQ(row->scoreCurrent, 0);
    EXPECT_EQ(DataUtils::GetInt("SHOW_DAILY_TASK5", 0), 4);
}

TEST_F(DailyTaskScreen, AChestOpensAtItsCountAndPaysFromTodaysGiftSet) {
    struct Case { int claimed; bool first, second, third; };
    const Case cases[] = {{1, false, false, false}, {2, true, false, false}, {7, true, true, false}, {8, true, true, true}};
    for (const Case& c : cases) {
        ShowTasks(1);
        for (int n = 0; n < 3; ++n) DataUtils::DeleteKey(DailyTaskController::ClaimKey(n));
        int marked = 0;
        for (const DailyTaskObj& task : GameSetting::LstDailyObj)
            if (marked++ < c.claimed) DataUtils::SetString("DONE_DAILY_TASK" + std::to_string(task.idTask), "ok");
            else DataUtils::DeleteKey("DONE_DAILY_TASK" + std::to_string(task.idTask));
        DailyTaskController* popup = Open();
        ASSERT_NE(popup, nullptr);
        const bool expected[] = {c.first, c.second, c.third};
        for (int n = 0; n < 3; ++n) {
            ASSERT_TRUE(driver->Tap(popup->ButtonClaimGift[static_cast<size_t>(n)].get()));
            EXPECT_EQ(DailyTaskController::Claimed(n), expected[n]) << c.claimed << " claimed, chest " << n;
            if (BoxReward2020* box = BoxReward2020::Instance()) {
                engine::Handle<engine::GameObject> object(box->gameObject());
                engine::Destroy(box->gameObject());
                ASSERT_TRUE(Gone(object));
            }
        }
        Close(popup);
    }
}

TEST_F(DailyTaskScreen, AGiftSetTheTableLacksPaysNothing) {
    DataUtils::SetInt("DAILY_TASK_GIFT", 42);
    DailyTaskController* popup = Open();
    ASSERT_NE(popup, nullptr);
    const int coins = GameConstan::GetCoin(false, 1);
    popup->ClaimGift(0);
    EXPECT_FALSE(DailyTaskController::Claimed(0));
    EXPECT_EQ(GameConstan::GetCoin(false, 1), coins);
    EXPECT_TRUE(Logged("no chest 1 in gift set 42", engine::LogLevel::Warning));
}

// A task in progress leads to where it is counted: a kitchen task to the restaurant's upgrades, a
// level task to the map's choice of the next level, a spending task only closes the screen.
TEST_F(DailyTaskScreen, ATaskInProgressLeadsToWhereItIsCounted) {
    enum Where { Upgrades, NextLevel, Nowhere };
    struct Case { int position, idTask; Where where; };
    for (const Case& c : {Case{3, 7, Nowhere}, Case{3, 19, NextLevel}, Case{1, 5, Upgrades}}) {
        ShowTasks(c.position);
        DailyTaskController* popup = Open();
        ASSERT_NE(popup, nullptr);
        DailyTaskItem* row = Row(popup, c.idTask);
        ASSERT_NE(row, nullptr) << "task " << c.idTask;
        ManageLevel* levels = ManageLevel::Instance();
        const int chosenBefore = levels->lastAutoLevel();
        engine::Handle<engine::GameObject> object(popup->gameObject());
        ASSERT_TRUE(driver->Tap(row->btnClaim->gameObject()));
        ASSERT_TRUE(Gone(object)) << "task " << c.idTask << " left the screen open";
        RunFor(1.0);
        UpgradeController* upgrades = UpgradeController::Instance();
        EXPECT_EQ(upgrades != nullptr, c.where == Upgrades) << "task " << c.idTask;
        EXPECT_EQ(levels->lastAutoLevel() != chosenBefore, c.where == NextLevel) << "task " << c.idTask;
        if (c.where == Upgrades) EXPECT_EQ(GameSetting::IDRestaurant, 1);
        testsupport::HoldAutoLevelScreen();
    }
}

// A chest not yet earned shows what it holds, for 3 s or until tapped again, and pays nothing.
TEST_F(DailyTaskScreen, ALockedChestShowsItsRewardsInABubbleAndPaysNothing) {
    DailyTaskController* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->objBubble.get(), nullptr);
    const int coins = GameConstan::GetCoin(false, 1);
    // Gift set 1, chest 2: 400 coins, one booster 3 and 5 gems.
    ASSERT_TRUE(driver->Tap(popup->ButtonClaimGift[1].get()));
    ASSERT_TRUE(popup->objBubble->activeInHierarchy());
    std::string shown;
    for (auto& slot : popup->bubbleSlots)
        if (slot && slot->activeSelf()) shown += slot->transform()->Find("Label")->gameObject()->GetComponent<engine::Text>()->text() + " ";
    EXPECT_EQ(shown, "400 1 5 ");
    EXPECT_FALSE(DailyTaskController::Claimed(1));
    EXPECT_EQ(GameConstan::GetCoin(false, 1), coins);
    ASSERT_TRUE(driver->Tap(popup->ButtonClaimGift[1].get()));
    EXPECT_FALSE(popup->objBubble->activeSelf()) << "a second tap on the same chest hides it";
    // Chest 1 has an empty third slot; its bubble goes by itself.
    ASSERT_TRUE(driver->Tap(popup->ButtonClaimGift[0].get()));
    EXPECT_FALSE(popup->bubbleSlots[2]->activeSelf());
    RunFor(3.5);
    EXPECT_FALSE(popup->objBubble->activeSelf());
}

}  // namespace
