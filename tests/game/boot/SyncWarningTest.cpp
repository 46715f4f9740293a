// The sync request flags and the sync warning screen's OK button.
#include <gtest/gtest.h>

#include "boot/ProcessLoading.h"
#include "boot/WarningSynData.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "data/store/SyncDataServer.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineTest.h"

namespace {

// Registers two empty scenes at build indices 5 and 2 and starts in 5, so an active index of 2
// shows that the OK button opened the map.
class SyncWarning : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteAsset("scenes/Empty.json", R"({ "roots": [] })");
        engine::SceneManager::RegisterScene(5, "MainScene", "Empty");
        engine::SceneManager::RegisterScene(2, "SceneMap2", "Empty");
        ASSERT_TRUE(engine::SceneManager::LoadScene(5));
        Frame();
        audio = Make<AudioManage>("Audio");
        // Paused beforehand, so finding it false later shows that the OK handler cleared it.
        GameSetting::isOnPause = true;
    }
    int ActiveBuildIndex() const { return engine::SceneManager::GetActiveScene()->buildIndex(); }
    AudioManage* audio = nullptr;
};

TEST_F(SyncWarning, FlagsAreWrittenAsGiven) {
    SyncDataServer* sync = SyncDataServer::Instance();
    ASSERT_NE(sync, nullptr);
    sync->SetNeedCheckDataSync(1);
    // A value other than 0 or 1 shows that the number is stored as given and not reduced to a
    // flag.
    sync->SetNeedDoRequestForceSetupUserInfo(7);
    EXPECT_EQ(engine::Prefs::GetInt("NEED_CHECK_DATA_SYNC"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("NeedDoRequestForceSetupUserInfo"), 7);
    sync->SetNeedCheckDataSync(0);
    // A missing key would give the fallback of -1, so reading 0 proves that the zero was really
    // written.
    EXPECT_EQ(engine::Prefs::GetInt("NEED_CHECK_DATA_SYNC", -1), 0);
}

TEST_F(SyncWarning, OkWithoutALoadingScreenOpensTheMapAtOnce) {
    auto* warning = Make<WarningSynData>("Warning");
    warning->btnOKClick();
    Frame();
    EXPECT_FALSE(GameSetting::isOnPause);
    EXPECT_EQ(ActiveBuildIndex(), 2);
    EXPECT_EQ(audio->requestedSounds(), std::vector<std::string>{"Sounds/snd_BtnNormal"});
}

TEST_F(SyncWarning, OkWithALoadingScreenLoadsTheMapBehindIt) {
    engine::GameObject* loadingObject = Object("Loading");
    auto* loading = loadingObject->AddComponent<ProcessLoading>();
    // Hidden before the click, so that being active afterwards is the handler's doing.
    loadingObject->SetActive(false);
    auto* warning = Make<WarningSynData>("Warning");
    warning->loading = engine::Handle<ProcessLoading>(loading);
    warning->btnOKClick();
    EXPECT_FALSE(GameSetting::isOnPause);
    EXPECT_TRUE(loadingObject->activeSelf());
    EXPECT_TRUE(loading->isLoading());
    EXPECT_EQ(loading->sceneLeft(), "MainScene");
    EXPECT_EQ(ActiveBuildIndex(), 5);  // not at once
    // The change of scene comes some frames later, so the test steps until the index turns from 5
    // to 2.
    ASSERT_TRUE(RunUntil([&] { return ActiveBuildIndex() == 2; }, 5.0));
}

}  // namespace
