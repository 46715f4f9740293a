// The info popup of the next pull-pin level, opened from the level list: its reward, its character,
// its buttons, and the bot that plays the level from it to the map.
#include <gtest/gtest.h>

#include <string>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/GameData.h"
#include "data/stores/DataCurrency.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/MiniGameAutoPlay.h"
#include "events/MiniGameLevel.h"
#include "events/MiniGameScreens.h"
#include "map/ButtonMap.h"
#include "support/MapSceneFixture.h"

namespace {

class MiniGameInfo : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        OpenMapReached(20);
        ConnectDB::dicTableMiniGame.levelShow = 12;
    }
    UIInfoMinigame* OpenInfo() {
        ButtonMap::Instance()->OnClickPullPin();
        Frame();
        MiniGameLevel* list = MiniGameLevel::Instance();
        if (!list) return nullptr;
        EXPECT_TRUE(driver->Tap(list->transform()->Find("Main/BtnInfo")->gameObject()));
        Frame();
        return UIInfoMinigame::Instance.get();
    }
};

TEST_F(MiniGameInfo, TheListsInfoButtonShowsTheNextLevelsRewardAndTheCharacterComesIn) {
    data->GetDataCurrency().SetTotalLevelMiniGamePullPin(2);
    UIInfoMinigame* info = OpenInfo();
    ASSERT_TRUE(info);
    // Level 2 is next: its coins and gems, and its numbers handed over for the puzzle.
    EXPECT_EQ(info->txtRewardCoins->text(), "70");
    EXPECT_EQ(info->txtRewardGems->text(), "1");
    EXPECT_EQ(GameSetting::LevelMiniGame, 2);
    EXPECT_TRUE(GameSetting::isRewardPullPin);
    EXPECT_FALSE(info->_bb->activeSelf());
    EXPECT_EQ(info->_mc->animationName(), "active");
    RunFor(0.35);
    EXPECT_TRUE(info->_bb->activeSelf());
    RunFor(0.7);
    EXPECT_EQ(info->_mc->animationName(), "popup win");
    RunFor(0.5);
    EXPECT_EQ(info->_mc->animationName(), "popup win_loop");
    // The close control only notes the click; the skip button closes the popup.
    engine::Handle<engine::GameObject> shown(info->gameObject());
    ASSERT_TRUE(driver->Tap(info->btnClose->gameObject()));
    EXPECT_TRUE(Logged("Mini-game info: close tapped", engine::LogLevel::Info));
    RunFor(0.5);
    ASSERT_TRUE(shown);
    ASSERT_TRUE(driver->Tap(info->btnSkip->gameObject()));
    EXPECT_TRUE(Gone(shown));
}

// Opened by itself (nothing has loaded a puzzle yet), it still names the next puzzle's reward.
TEST_F(MiniGameInfo, OpenedAloneItShowsTheNextLevelsReward) {
    data->GetDataCurrency().SetTotalLevelMiniGamePullPin(2);
    GameSetting::RewardNum.clear();
    ASSERT_TRUE(PopupRegistry::Open("UIInfoMinigame", *UIController::Instance()));
    Frame();
    UIInfoMinigame* info = UIInfoMinigame::Instance.get();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->txtRewardCoins->text(), "70");
    EXPECT_EQ(info->txtRewardGems->text(), "1");
}

TEST_F(MiniGameInfo, TheBotPlaysTheNextLevelFromTheInfoPopupBackToTheMap) {
    const int coins = GameConstan::GetCoin(false, 0);
    ASSERT_TRUE(OpenInfo());
    const MiniGameAutoPlay::Outcome out = MiniGameAutoPlay::PlayToTheMap(*driver, 30);
    EXPECT_TRUE(out.laidOut);
    EXPECT_TRUE(out.won);
    EXPECT_TRUE(out.backOnMap);
    EXPECT_EQ(data->GetDataCurrency().TotalLevelMiniGamePullPin(), 2);
    EXPECT_EQ(GameConstan::GetCoin(false, 0), coins + 60);
}

}  // namespace
