/*
 * Checks the popup that ends world 1: what it shows, what a claim grants and when the move to the
 * next world is announced. The fixture loads the map and listens for the move event, counting it
 * and copying the world record and gem balance at that moment, which lets a test prove the order
 * of record, grant and move. Tests choose the key total when opening the popup, 90 being complete,
 * then tap its buttons and let time run, because a first claim moves on only after a delay.
 */
#include <gtest/gtest.h>

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/render/ArtCatalog.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/UnlockNewWorld.h"
#include "support/EngineTest.h"
#include "support/MapSceneFixture.h"

namespace {

// World 1's map with the world-complete popup open over it. The move to the next world is
// watched, not carried out.
class WorldUnlock : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        LoadMap(1);
        watcher = engine::GameObject::Create("Watcher");
        // Keeps the listener's owner alive if the scene changes during a test.
        engine::MarkPersistent(watcher);
        EventDispatcher::Instance().AddListener<EventName::clickBtnNextWorld>(EventHandlerFor<EventName::clickBtnNextWorld>::Of(watcher, "move", [this]() {
                                                    ++moves;
                                                    // The values are copied inside the event, since
                                                    // reading them after the wait could not tell whether
                                                    // the grant came before or after the move.
                                                    rewardAtMove = data->GetDataWorld(1).RewardWorld();
                                                    gemsAtMove = GameConstan::GetGem();
                                                }), -100);
    }

    // Sets the keys before the popup is created, so it opens in the matching state. Returns null
    // when there is no controller or no popup, which callers assert on.
    UnlockNewWorld* Open(int keys) {
        data->SetWorldMapKeys(1, keys);
        UIController* ui = UIController::Instance();
        if (!ui) return nullptr;
        ui->InitPopupUnlockNewWorld();
        Frame();
        return UnlockNewWorld::Instance();
    }

    engine::GameObject* watcher = nullptr;
    int moves = 0;
    // No real record or balance is expected to be -1, so it marks that no move has been seen.
    int rewardAtMove = -1;
    int gemsAtMove = -1;
};

}  // namespace

TEST_F(WorldUnlock, RecordsThenGrantsThenMoves) {
    // Balances are compared as differences from these starting values, so the test does not depend
    // on what the fixture hands out.
    const int gems = GameConstan::GetGem();
    const int coins = GameConstan::GetCoin(false, 1);
    const int boosters = data->m_DataCurrency().TotalBoost();
    UnlockNewWorld* popup = Open(90);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(driver->Tap("Canvas/Popups/UnlockNewWorld/BG/ObjUnlock/BtnUnlock"));
    // Recorded and granted at the tap; the move waits.
    EXPECT_EQ(data->GetDataWorld(1).RewardWorld(), 1);
    EXPECT_EQ(GameConstan::GetGem(), gems + GameSetting::World_RewardGem);
    EXPECT_EQ(GameConstan::GetCoin(false, 1), coins + GameSetting::World_RewardCoin);
    EXPECT_EQ(data->m_DataCurrency().TotalBoost(), boosters + 3);
    // Without this, a reward of zero would let the gem checks pass with nothing granted.
    EXPECT_GT(GameSetting::World_RewardGem, 0);
    // No time has run since the tap, so the grant is immediate while the event is still pending.
    EXPECT_EQ(moves, 0);
    RunFor(1.2);
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(rewardAtMove, 1) << "the world is recorded before the move";
    EXPECT_EQ(gemsAtMove, gems + GameSetting::World_RewardGem) << "the reward is granted before the move";
    EXPECT_EQ(UnlockNewWorld::Instance(), nullptr);
}

TEST_F(WorldUnlock, ADoubleTapOrACloseDuringTheWaitGrantsAndMovesOnce) {
    const int gems = GameConstan::GetGem();
    ASSERT_NE(Open(90), nullptr);
    ASSERT_TRUE(driver->Tap("Canvas/Popups/UnlockNewWorld/BG/ObjUnlock/BtnUnlock"));
    // A second press straight on the handler, while the first is still waiting; the close that
    // follows must neither cancel the pending move nor add another.
    UnlockNewWorld::Instance()->ClickUnlock();
    ASSERT_TRUE(driver->Tap("Canvas/Popups/UnlockNewWorld/BG/BtnClose"));
    RunFor(1.5);
    EXPECT_EQ(GameConstan::GetGem(), gems + GameSetting::World_RewardGem);
    EXPECT_EQ(moves, 1);
}

TEST_F(WorldUnlock, AnIncompleteWorldGrantsNothing) {
    const int gems = GameConstan::GetGem();
    // Three keys short of the 90 needed, so the popup opens on its search panel with the unlock
    // panel hidden.
    UnlockNewWorld* popup = Open(87);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->maxKeyWorld, 90);
    EXPECT_TRUE(popup->transform()->Find("BG/ObjFind")->gameObject()->activeSelf());
    EXPECT_FALSE(popup->transform()->Find("BG/ObjUnlock")->gameObject()->activeSelf());
    // The button is hidden, so Claim is called directly to show that it checks the keys itself.
    popup->Claim();
    EXPECT_EQ(data->GetDataWorld(1).RewardWorld(), 0);
    ASSERT_TRUE(driver->Tap("Canvas/Popups/UnlockNewWorld/BG/BtnClose"));
    // Longer than the 1.2 seconds that a successful claim is given elsewhere, so a late move would
    // be caught.
    RunFor(1.5);
    EXPECT_EQ(GameConstan::GetGem(), gems);
    EXPECT_EQ(moves, 0);
}

TEST_F(WorldUnlock, AClaimedWorldOnlyMovesOn) {
    data->GetDataWorld(1).SetRewardWorld(1);
    const int gems = GameConstan::GetGem();
    ASSERT_NE(Open(90), nullptr);
    ASSERT_TRUE(driver->Tap("Canvas/Popups/UnlockNewWorld/BG/ObjUnlock/BtnUnlock"));
    // One frame is enough here: with nothing left to grant, the move does not go through the
    // delay.
    Frame();
    EXPECT_EQ(GameConstan::GetGem(), gems);
    EXPECT_EQ(moves, 1);
}

// The popup names what the world gives in both of its panels, boosters pictured, the hearts in
// minutes, with the next world's picture and the texts of its terms.
TEST_F(WorldUnlock, ShowsTheRewardThePictureAndTheTexts) {
    UnlockNewWorld* popup = Open(90);
    ASSERT_NE(popup, nullptr);
    // The sprite names below depend on this value, so a changed table row stops the test here with
    // a clear message.
    ASSERT_EQ(GameSetting::World_RewardBoost1, 2) << "world 1's row of CompleteWorld";
    const std::string hearts = std::to_string(GameSetting::World_RewardHeart) + "<size=25>min</size>";
    for (engine::Text* label : {popup->txtHeart.get(), popup->txtHeartReward.get()}) EXPECT_EQ(label->text(), hearts);
    for (engine::Text* label : {popup->txtCoin.get(), popup->txtCoinReward.get()})
        EXPECT_EQ(label->text(), std::to_string(GameSetting::World_RewardCoin));
    for (engine::Text* label : {popup->txtGem.get(), popup->txtGemReward.get()})
        EXPECT_EQ(label->text(), std::to_string(GameSetting::World_RewardGem));
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(popup->lstImgBoost[i]->sprite(), "Booster/boost_2") << i;
        EXPECT_EQ(popup->lstimgBoostReward[i]->sprite(), "Booster/boost_2") << i;
    }
    // The list counts from zero, so index 1 is the picture of world 2, the one being opened.
    EXPECT_EQ(popup->imgWorldMap->sprite(), popup->lstWorldMap[1]) << "world 1 shows the second picture";
    EXPECT_EQ(popup->txtYouHave->text(), "You have:");
    EXPECT_EQ(popup->txtTitleReward->text(), "Claim");
    EXPECT_EQ(popup->txtThank->text(), "You finished World 1! World 2 is waiting for you.");
    EXPECT_EQ(popup->txtTeam->text(), "— The kitchen team");
    EXPECT_EQ(popup->txtDer->text(), "Collect every key of this world to open the next one.");
}

// The claim empties the claim panel's coin and gem, and hides its icons and boosters; the other
// panel keeps its figures.
TEST_F(WorldUnlock, ClaimEmptiesTheClaimPanel) {
    UnlockNewWorld* popup = Open(90);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(driver->Tap("Canvas/Popups/UnlockNewWorld/BG/ObjUnlock/BtnUnlock"));
    EXPECT_EQ(popup->txtCoinReward->text(), "");
    EXPECT_EQ(popup->txtGemReward->text(), "");
    EXPECT_FALSE(popup->Coin->enabled());
    EXPECT_FALSE(popup->Gem->enabled());
    // The names cross over: the claim panel owns the texts ending in Reward but the booster images
    // without it, so these are hidden while lstimgBoostReward stays visible.
    for (const auto& image : popup->lstImgBoost) EXPECT_FALSE(image->enabled());
    for (const auto& image : popup->lstimgBoostReward) EXPECT_TRUE(image->enabled());
    EXPECT_EQ(popup->txtCoin->text(), std::to_string(GameSetting::World_RewardCoin));
}
