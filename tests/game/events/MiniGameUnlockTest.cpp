// The mini-game while it is locked: the map button's click opens one notice naming the level that
// opens the puzzles, and the testers' tool that sets the progress.
#include <gtest/gtest.h>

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

// Opens the map of world 1 with progress at 10: past ShowBtnMap, which is 5, but short of
// levelShow, which is 12. That is the state in which the button answers with a notice.
class MiniGameUnlock : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        MarkMapTutorialsDone();
        GameData::OnSetLevelUnlock(1, 10);
        OpenMap(1);
        ConnectDB::dicTableMiniGame.ShowBtnMap = 5;
        ConnectDB::dicTableMiniGame.levelShow = 12;
    }
    // Counts every open notice instead of looking for one, so a click that opened two would be
    // caught.
    static int Notices() { return static_cast<int>(engine::FindObjectsOfType<PopupUnlockMiniGame>().size()); }
};

TEST_F(MiniGameUnlock, TheLockedButtonOpensOneNoticeNamingTheLevelBeforeTheList) {
    ButtonMap* buttons = ButtonMap::Instance();
    ASSERT_NE(buttons, nullptr);
    buttons->OnClickPullPin();
    Frame();
    ASSERT_EQ(Notices(), 1);
    PopupUnlockMiniGame* notice = engine::FindObjectOfType<PopupUnlockMiniGame>();
    EXPECT_EQ(notice->txtConnent->text->text, PopupUnlockMiniGame::Content(12));
    // The text names level 11, one below the levelShow of 12: the level to finish, not the one it
    // opens.
    EXPECT_NE(notice->txtConnent->text->text.find("11"), std::string::npos);
    EXPECT_EQ(MiniGameLevel::Instance(), nullptr);

    // The handle is taken before the tap because the raw notice pointer must not be used once the
    // popup is destroyed.
    engine::Handle<engine::GameObject> shown(notice->gameObject());
    ASSERT_TRUE(driver->Tap(notice->transform()->Find("Main/BtnClose")->gameObject()));
    ASSERT_TRUE(Gone(shown));
    EXPECT_EQ(Notices(), 0);

    // Once world 1 reaches the level, the same button opens the level list instead.
    GameData::OnSetLevelUnlock(1, 12);
    buttons->OnClickPullPin();
    Frame();
    EXPECT_EQ(Notices(), 0);
    // Progress of 12 equals levelShow, so reaching the level is enough and it need not be passed.
    EXPECT_NE(MiniGameLevel::Instance(), nullptr);
}

TEST_F(MiniGameUnlock, TheTestersToolSetsTheProgressOnlyToANumber) {
    DataCurrency& currency = data->GetDataCurrency();
    // Starting from 2 makes a refused entry visible: a word that was read as zero would change the
    // value.
    currency.SetTotalLevelMiniGamePullPin(2);
    UIController::Instance()->InitTestUnlockMiniGame();
    TestUnlockMiniGame* tool = engine::FindObjectOfType<TestUnlockMiniGame>();
    ASSERT_NE(tool, nullptr);
    tool->txtLevel->SetText("seven");
    ASSERT_TRUE(driver->Tap(tool->transform()->Find("BG/BtnOK")->gameObject()));
    EXPECT_EQ(currency.TotalLevelMiniGamePullPin(), 2);
    // The refused word has left the tool open, so the same one is used again. A valid number both
    // stores the progress and closes the tool.
    engine::Handle<engine::GameObject> shown(tool->gameObject());
    tool->txtLevel->SetText("7");
    ASSERT_TRUE(driver->Tap(tool->transform()->Find("BG/BtnOK")->gameObject()));
    EXPECT_EQ(currency.TotalLevelMiniGamePullPin(), 7);
    EXPECT_TRUE(Gone(shown));
}

}  // namespace
