/*
 * Drives the world-complete popup on world 1's map and checks what it records, what it pays and
 * when it asks for the move onward. Each test sets the world's keys through Open, acts on the
 * popup by taps or direct calls, then lets time run and compares the wallet and the move count
 * with values read beforehand. The listener added in SetUp counts the moves and copies the reward
 * flag and gem balance at the moment of the event, because readings taken afterwards could not
 * show which came first.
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
        engine::MarkPersistent(watcher);
        EventDispatcher::Instance().AddListener<EventName::clickBtnNextWorld>(EventHandlerFor<EventName::clickBtnNextWorld>::Of(watcher, "move", [this]() {
                                                    ++moves;
                                                    rewardAtMove = data->GetDataWorld(1).RewardWorld();
                                                    gemsAtMove = GameConstan::GetGem();
                                                }), -100);
    }

    // The keys are written before the popup is created, and one frame runs before its instance is
    // fetched. The result is null without a UI controller, so callers assert on it before going
    // on.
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
    // -1 means that no move was seen; an unrecorded world reads 0 and a recorded one 1, so neither
    // can be mistaken for it.
    int rewardAtMove = -1;
    int gemsAtMove = -1;
};

}  // namespace

TEST_F(WorldUnlock, RecordsThenGrantsThenMoves) {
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
    // Compared as a total, so three boosters of whatever kind satisfy it.
    EXPECT_EQ(data->m_DataCurrency().TotalBoost(), boosters + 3);
    // With a reward of zero the gem checks would hold even if nothing had been granted.
    EXPECT_GT(GameSetting::World_RewardGem, 0);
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
    // Calls the handler directly, so the second activation arrives whether or not the button still
    // takes taps. The popup must still exist at this point of the wait.
    UnlockNewWorld::Instance()->ClickUnlock();
    ASSERT_TRUE(driver->Tap("Canvas/Popups/UnlockNewWorld/BG/BtnClose"));
    RunFor(1.5);
    EXPECT_EQ(GameConstan::GetGem(), gems + GameSetting::World_RewardGem);
    EXPECT_EQ(moves, 1);
}

TEST_F(WorldUnlock, AnIncompleteWorldGrantsNothing) {
    const int gems = GameConstan::GetGem();
    // Three keys short of the 90 needed, so the popup offers ObjFind in place of ObjUnlock.
    UnlockNewWorld* popup = Open(87);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->maxKeyWorld, 90);
    EXPECT_TRUE(popup->transform()->Find("BG/ObjFind")->gameObject()->activeSelf());
    EXPECT_FALSE(popup->transform()->Find("BG/ObjUnlock")->gameObject()->activeSelf());
    // The unlock button is hidden here, so the claim is forced past it; the key count alone has to
    // stop it.
    popup->Claim();
    EXPECT_EQ(data->GetDataWorld(1).RewardWorld(), 0);
    ASSERT_TRUE(driver->Tap("Canvas/Popups/UnlockNewWorld/BG/BtnClose"));
    RunFor(1.5);
    EXPECT_EQ(GameConstan::GetGem(), gems);
    EXPECT_EQ(moves, 0);
}

TEST_F(WorldUnlock, AClaimedWorldOnlyMovesOn) {
    data->GetDataWorld(1).SetRewardWorld(1);
    const int gems = GameConstan::GetGem();
    ASSERT_NE(Open(90), nullptr);
    ASSERT_TRUE(driver->Tap("Canvas/Popups/UnlockNewWorld/BG/ObjUnlock/BtnUnlock"));
    // One frame is enough, because with nothing left to grant the move does not wait as it does
    // after a first claim.
    Frame();
    EXPECT_EQ(GameConstan::GetGem(), gems);
    EXPECT_EQ(moves, 1);
}
