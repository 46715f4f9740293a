#pragma once
// A shipped world map scene over fresh player stores, past the first tutorial, with its start-up
// chain run to its end, as the game reaches it after the start-up; the internet switch starts online.
#include <gtest/gtest.h>

#include "core/rows/DailyTaskObj.h"
#include "core/state/GameSetting.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/render/ArtCatalog.h"
#include "engine/scene/SceneManager.h"
#include "boot/bot/AutoPlayerMap.h"
#include "map/LevelScreen.h"
#include "map/ManageLevel.h"
#include "map/UIMapHandle.h"
#include "online/APIServerManager.h"
#include "shop/RewardIAP2020.h"
#include "data/store/DataLoginUtils.h"
#include "support/LocalGameServer.h"
#include "support/EngineTest.h"
#include "support/GameAssets.h"
#include "support/InternetSwitch.h"

namespace testsupport {

// Tests that tap the map itself keep the next level's start screen, which the map opens on its own
// once its chain ends, from covering it. Call it once the map scene is loaded.
inline void HoldAutoLevelScreen() {
    if (ManageLevel* levels = ManageLevel::Instance()) levels->isAutoShowLevel = false;
}

// Four daily tasks of which the first `done` are complete.
inline void SetDailyTasksDone(int done) {
    GameSetting::LstDailyObj.clear();
    for (int i = 0; i < 4; ++i) {
        DailyTaskObj task;
        task.idTask = i + 1;
        task.Goal = 5;
        task.scoreCurrent = i < done ? 5 : 1;
        GameSetting::LstDailyObj.push_back(task);
    }
}

class MapSceneFixture : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(UseGameAssets());
        engine::Log::StartCapture(true);
        SetUtcNow("2026/12/27 10:00:00");
        engine::GameObject* holder = engine::GameObject::Create("DataManager");
        data = holder->AddComponent<DataManager>();
        engine::MarkPersistent(holder);
        ConnectDB::LoadDataGame();
        data->SetTutorial("Tutorial11", 1);
        GameSetting::isCheckUpdateAvailable = false;
        // No prize of an earlier test's win is still on its way.
        GameSetting::isShowKey = GameSetting::isShowCard = GameSetting::isShowRacing = GameSetting::isEffectKeyCard = false;
        GameSetting::isUnBoxGiftByNewKey = false;
        // Nor a claim or a piggy bank's collection an earlier test's map was still waiting for.
        GameSetting::checkClaimLastEvent = GameSetting::checkClaimMysteryGift = GameSetting::CollectPiggy = false;
    }

    // Loads world `world`'s map scene and lets its objects wake; its start-up chain is still running.
    void LoadMap(int world = 1) {
        GameSetting::IDWorldMap = world;
        ASSERT_TRUE(engine::SceneManager::LoadScene(world == 1 ? 1 : world == 2 ? 2 : 10));
        Frame();
        Frame();
    }

    // Opens world `world`'s map and runs its start-up chain to its end.
    void OpenMap(int world = 1) {
        LoadMap(world);
        HoldAutoLevelScreen();
        UIMapHandle* map = UIMapHandle::Instance();
        ASSERT_NE(map, nullptr);
        ASSERT_TRUE(RunUntil([map] { return map->chainRunsDone() > 0 && !map->is_check_show_something; }, 10));
        if (!internetPlaced_) internet.Place(*driver);
        internetPlaced_ = true;
    }

    // World 1's map with its feature tutorials done and its levels open up to `level`.
    void OpenMapReached(int level) {
        MarkMapTutorialsDone();
        GameData::OnSetLevelUnlock(1, level);
        OpenMap(1);
    }

    // The map's feature tutorials are the tutorial player's; tests of the map itself mark them done.
    void MarkMapTutorialsDone() {
        for (const char* flag : {"UNLOCKGIFT", "TUTORIAL_NEXT_LEVEL", "TUTORIAL_MINIGAME", "TUTORIAL_NEW_COIN", "TUTORIAL_BOOST_1",
                                 "TUTORIAL_BOOST_3", "TUTORIAL_BOOST_5", "TUTORIAL_BOOST_6", "TUTORIAL_BOOST_10",
                                 "TUTORIAL_BOOST_11", "TUTORIAL_BOOST_26", "TUTORIAL_SOCIAL", "TUTORIAL_DECORATE"})
            data->SetTutorial(flag, 1);
    }

    // Runs until the object is gone, not only hidden; take the handle before the step that removes it.
    bool Gone(const engine::Handle<engine::GameObject>& object) {
        return RunUntil([object] { return !object; }, 10);
    }

    // The player waits for the reward reveal's continue button and taps it; true once the reveal is gone.
    bool ContinuePastTheReveal() {
        RewardIAP2020* reveal = RewardIAP2020::Instance();
        if (!reveal) return false;
        engine::Handle<engine::GameObject> popup(reveal->gameObject());
        engine::GameObject* next = reveal->btnTaptocontinue.get();
        if (!RunUntil([next] { return next->activeInHierarchy(); }, 5) || !driver->Tap(next)) return false;
        return Gone(popup);
    }

    // Logs in on `server` as the device `deviceId` from the map of world 1, levels up to 14 open and
    // the map's lessons done; null (with the test failed) when the server or the login is missing.
    APIServerManager* LogInOnTheMap(LocalGameServer& server, const std::string& deviceId) {
        if (!server.Running()) {
            ADD_FAILURE() << server.Error();
            return nullptr;
        }
        GameSetting::SERVER_API_BASE_URL = server.BaseUrl();
        DataLoginUtils::SetSyncDeviceId(deviceId);
        auto* api = engine::GameObject::Create("APIServerManager")->AddComponent<APIServerManager>();
        GameData::OnSetLevelUnlock(1, 14);
        MarkMapTutorialsDone();
        OpenMap(1);
        if (!RunUntil([api] { return api->isLogin; }, 10)) {
            ADD_FAILURE() << "the login did not come";
            return nullptr;
        }
        return api;
    }

    // Lets the map's bot open the start screen of the level the map proposes; null when none shows.
    LevelScreen* WaitForStartScreen(double seconds = 20) {
        EXPECT_TRUE(RunUntil([&] {
            if (!LevelScreen::instance) AutoPlayerMap::Step(*driver);
            return LevelScreen::instance && LevelScreen::instance->gameObject()->activeInHierarchy();
        }, seconds));
        return LevelScreen::instance.get();
    }

    DataManager* data = nullptr;
    InternetSwitch internet;

private:
    bool internetPlaced_ = false;
};

}  // namespace testsupport
