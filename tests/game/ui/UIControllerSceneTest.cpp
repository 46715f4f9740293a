// The shipped start-up scene carries the popup factory, the settings button and the reachability
// watcher.
#include <gtest/gtest.h>

#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "engine/input/Input.h"
#include "engine/net/Reachability.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineTest.h"
#include "map/SkeletonIRVExample.h"

namespace {

// Loads build scene 0 from the source assets and checks what its controller, settings button and
// reachability watcher leave behind. SetUp does the shared work and runs one frame, so each test
// begins in a scene that has already started.
class StartupSceneController : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetDataPath(GRILLMOOR_SOURCE_ASSETS);
        // The stubbed probe keeps the tests off the real network, and the Offline status expected
        // later rests on it.
        engine::Reachability::SetProbe([](const engine::ProbeRequest&) { return engine::ProbeOutcome::Unreachable; });
        // Set to true first, so that finding it false afterwards shows the scene switched it off.
        engine::Input::multiTouchEnabled = true;
        ASSERT_TRUE(engine::SceneManager::LoadBuildSettings());
        engine::SceneManager::LoadScene(0);
        Frame();
    }
};

TEST_F(StartupSceneController, TheControllerRecordsTheDownloadSceneAndOpensTheSettingsFromItsButton) {
    UIController* ui = UIController::Instance();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(GameSetting::STATUSGAME, STATUSGAME::SceneDownload);
    EXPECT_FALSE(engine::Input::multiTouchEnabled);
    engine::Transform* popups = ui->_parent.get();
    ASSERT_NE(popups, nullptr);
    EXPECT_EQ(popups->gameObject()->name(), "Popups");

    ASSERT_TRUE(driver->Tap("Canvas/StartupScreen/BtnSetting"));
    ASSERT_EQ(popups->childCount(), 1);
    EXPECT_EQ(popups->GetChild(0)->gameObject()->name(), "Setting");
    EXPECT_FALSE(Logged("Template '"));
}

TEST_F(StartupSceneController, TheReachabilityWatcherIsPlacedBesideItsVerifier) {
    EXPECT_NE(engine::GameObject::Find("Reachability")->GetComponent<SkeletonIRVExample>(), nullptr);
    ASSERT_TRUE(SkeletonIRVExample::internetReachabilityVerifier);
    RunFor(0.2);
    // The probe's answer has to arrive, and a frame has to pass, before the status is read;
    // otherwise the result would depend on timing.
    SkeletonIRVExample::internetReachabilityVerifier->WaitForProbe();
    Frame();
    EXPECT_EQ(SkeletonIRVExample::internetReachabilityVerifier->status(), engine::NetStatus::Offline);
}

}  // namespace
