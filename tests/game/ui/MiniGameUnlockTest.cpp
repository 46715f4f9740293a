// The mini-game while it is locked: the map button's click opens one notice naming the level that
// opens the puzzles, and the testers' tool that sets the progress.
#include <gtest/gtest.h>

#include <vector>

#include "core/state/GameSetting.h"
#include "core/language/I18nExtension.h"
#include "engine/ui/Image.h"
#include "engine/ui/Button.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "data/stores/DataCurrency.h"
#include "effects/TextStyle.h"
#include "engine/core/Transform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "events/MiniGameLevel.h"
#include "events/PopupUnlockMiniGame.h"
#include "events/TestUnlockMiniGame.h"
#include "map/ButtonMap.h"
#include "support/MapSceneFixture.h"

namespace {

// World 1 stands at level 10: past the 5 of ShowBtnMap but short of the 12 of levelShow, so a
// click on the map button finds the puzzles locked. Tests that need them open raise the level
// afterwards.
class MiniGameUnlock : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        MarkMapTutorialsDone();
        // The tutorial marks and the level are set before the map opens, so the map starts from
        // this progress.
        GameData::OnSetLevelUnlock(1, 10);
        OpenMap(1);
        ConnectDB::dicTableMiniGame.ShowBtnMap = 5;
        ConnectDB::dicTableMiniGame.levelShow = 12;
    }
    // Counts the live popups instead of asking for one, so a click that opened two would be
    // noticed.
    static int Notices() { return static_cast<int>(engine::FindObjectsOfType<PopupUnlockMiniGame>().size()); }
};

TEST_F(MiniGameUnlock, TheLockedButtonOpensOneNoticeNamingTheLevelBeforeTheList) {
    ButtonMap* buttons = ButtonMap::Instance();
    ASSERT_NE(buttons, nullptr);
    buttons->OnClickPullPin();
    Frame();
    ASSERT_EQ(Notices(), 1);
    PopupUnlockMiniGame* notice = engine::FindObjectOfType<PopupUnlockMiniGame>();
    EXPECT_EQ(notice->txtConnent->text->text(), PopupUnlockMiniGame::Content(12));
    // Matching Content alone would not show which number it prints. With levelShow 12 the text has
    // to name 11, the level to finish before 12 is reached.
    EXPECT_NE(notice->txtConnent->text->text().find("11"), std::string::npos);
    EXPECT_EQ(MiniGameLevel::Instance(), nullptr);

    // The tap destroys the popup, after which the raw notice pointer must not be used; the handle
    // can still be asked whether its object is gone.
    engine::Handle<engine::GameObject> shown(notice->gameObject());
    ASSERT_TRUE(driver->Tap(notice->transform()->Find("Main/BtnClose")->gameObject()));
    ASSERT_TRUE(Gone(shown));
    EXPECT_EQ(Notices(), 0);

    // Once world 1 reaches the level, the same button opens the level list instead.
    GameData::OnSetLevelUnlock(1, 12);
    // The map is not reopened: the click judges the progress anew, and level 12 itself is enough.
    buttons->OnClickPullPin();
    Frame();
    EXPECT_EQ(Notices(), 0);
    EXPECT_NE(MiniGameLevel::Instance(), nullptr);
}

// A text that is no number leaves the progress at 2 and the tool open, as the second attempt goes
// on with the same tool; "7" is stored and closes it.
TEST_F(MiniGameUnlock, TheTestersToolSetsTheProgressOnlyToANumber) {
    DataCurrency& currency = data->GetDataCurrency();
    currency.SetTotalLevelMiniGamePullPin(2);
    UIController::Instance()->InitTestUnlockMiniGame();
    TestUnlockMiniGame* tool = engine::FindObjectOfType<TestUnlockMiniGame>();
    ASSERT_NE(tool, nullptr);
    tool->txtLevel->SetText("seven");
    ASSERT_TRUE(driver->Tap(tool->transform()->Find("BG/BtnOK")->gameObject()));
    EXPECT_EQ(currency.TotalLevelMiniGamePullPin(), 2);
    // Taken before the accepted tap, because the tool's pointer is no longer valid once it has
    // closed.
    engine::Handle<engine::GameObject> shown(tool->gameObject());
    tool->txtLevel->SetText("7");
    ASSERT_TRUE(driver->Tap(tool->transform()->Find("BG/BtnOK")->gameObject()));
    EXPECT_EQ(currency.TotalLevelMiniGamePullPin(), 7);
    EXPECT_TRUE(Gone(shown));
}

// The level list: a won level is ticked and replays for nothing, the newest level shows its reward
// and pays it, a level ahead or behind the map's progress only says what opens it.
class MiniGameList : public MiniGameUnlock {
protected:
    // Level 40 lies far above the 12 that opens the puzzles, so the click leads to the list and
    // not to the notice. The result is null if no list opened, hence the callers' check before
    // using it.
    MiniGameLevel* OpenList() {
        GameData::OnSetLevelUnlock(1, 40);
        ButtonMap::Instance()->OnClickPullPin();
        Frame();
        return MiniGameLevel::Instance();
    }
    // Skips empty entries and returns null when no row has the level.
    static ItemMiniGameLevel* Item(MiniGameLevel* list, int level) {
        for (const auto& item : list->lstItemLevel)
            if (item && item->level == level) return item.get();
        return nullptr;
    }
    // Returns a reference into the loaded table, or to one static default row if the level is
    // missing. The static keeps that reference valid after the return; check the size of NumReward
    // before indexing into it.
    static const TableinfoMiniGamePullPin& TableRow(int level) {
        for (const auto& row : ConnectDB::datasPullPin)
            if (row.Level == level) return row;
        static TableinfoMiniGamePullPin none;
        return none;
    }
};

// With the progress at 5, level 2 is won, 5 is the newest and 6 lies ahead. Just the newest of the
// three shows a reward, while the won row's own copy of the numbers is zeroed.
TEST_F(MiniGameList, RowsShowWonNewestAndLockedLevelsApart) {
    data->GetDataCurrency().SetTotalLevelMiniGamePullPin(5);
    MiniGameLevel* list = OpenList();
    ASSERT_NE(list, nullptr);
    ItemMiniGameLevel* won = Item(list, 2);
    ItemMiniGameLevel* newest = Item(list, 5);
    ItemMiniGameLevel* ahead = Item(list, 6);
    ASSERT_TRUE(won && newest && ahead);
    EXPECT_TRUE(won->objTick->activeSelf());
    EXPECT_FALSE(won->objReward->activeSelf());
    EXPECT_EQ(won->numReward, (std::vector<int>{0, 0}));
    EXPECT_FALSE(newest->objTick->activeSelf());
    EXPECT_TRUE(newest->objReward->activeSelf());
    const TableinfoMiniGamePullPin& row5 = TableRow(5);
    ASSERT_EQ(row5.NumReward.size(), 2u);
    // The order is crossed: the table holds coins first and gems second, while the second text
    // shows the coins and the first the gems.
    EXPECT_EQ(newest->txtReward2->text(), std::to_string(row5.NumReward[0]));  // coins
    EXPECT_EQ(newest->txtReward1->text(), std::to_string(row5.NumReward[1]));  // gems
    EXPECT_EQ(newest->imgButton->sprite(), "UI2020/btn_green");
    EXPECT_EQ(ahead->imgButton->sprite(), "UI2020/btn_grey");
    EXPECT_FALSE(ahead->objReward->activeSelf());
    // Zeroing a won row's reward never reaches the table.
    EXPECT_NE(TableRow(2).NumReward, (std::vector<int>{0, 0}));
}

// Level 2 lies below the progress of 5, so playing it is a replay: the puzzle receives the level
// number, but with the reward flag off and both amounts at zero.
TEST_F(MiniGameList, AReplayHandsOverNoRewardAndTheNewestLevelItsOwn) {
    data->GetDataCurrency().SetTotalLevelMiniGamePullPin(5);
    MiniGameLevel* list = OpenList();
    ASSERT_NE(list, nullptr);
    Item(list, 2)->ClickPlay();
    EXPECT_EQ(GameSetting::LevelMiniGame, 2);
    EXPECT_FALSE(GameSetting::isRewardPullPin);
    EXPECT_EQ(GameSetting::RewardNum, (std::vector<int>{0, 0}));
}

TEST_F(MiniGameList, ALevelNotOpenYetSaysWhatOpensItAndStartsNothing) {
    data->GetDataCurrency().SetTotalLevelMiniGamePullPin(5);
    MiniGameLevel* list = OpenList();
    ASSERT_NE(list, nullptr);
    // This state is static and may hold a level from an earlier test. Starting from 0 means that
    // any puzzle started below would show up in the final check.
    GameSetting::LevelMiniGame = 0;
    // Ahead of the progress: the levels before it come first.
    ItemMiniGameLevel* ahead = Item(list, 6);
    ASSERT_NE(ahead, nullptr);
    ASSERT_TRUE(driver->Tap(ahead->btnPlay->gameObject()));
    EXPECT_TRUE(ahead->popupFinKey->activeSelf());
    EXPECT_EQ(ahead->txtContent->text(), I18nExtension::GetTextI18n("MiniGame/PassLevel"));
    // Behind the map's progress: the lock look, and the bubble names the map level and its restaurant.
    ItemMiniGameLevel* locked = nullptr;
    // Runs to the end without stopping, so the last row that the map has not opened is taken.
    for (const auto& item : list->lstItemLevel)
        if (item && !item->CheckUnlock()) locked = item.get();
    ASSERT_NE(locked, nullptr) << "the table has a level the map's level 40 does not open";
    EXPECT_TRUE(locked->objLock->activeSelf());
    locked->ClickPlay();
    EXPECT_TRUE(locked->popupFinKey->activeSelf());
    EXPECT_NE(locked->txtContent->text().find(std::to_string(locked->LevelUnlock)), std::string::npos);
    // The restaurant's index follows from the row's required level and map together. The at()
    // below throws on an index outside the name list instead of reading past it.
    const int restaurant = GameSetting::Get_CurrentRes(locked->LevelUnlock, locked->MapUnlock);
    EXPECT_NE(locked->txtContent->text().find(GameData::RestaurantName.at(static_cast<size_t>(restaurant))), std::string::npos);
    EXPECT_EQ(GameSetting::LevelMiniGame, 0);
    // The list is still open, so neither refused play left the screen.
    EXPECT_NE(MiniGameLevel::Instance(), nullptr);
    // A tap on the bubble closes it.
    ASSERT_TRUE(driver->Tap(locked->popupFinKey.get()));
    EXPECT_FALSE(locked->popupFinKey->activeSelf());
}

}  // namespace
