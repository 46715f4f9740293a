// The shipped start-up scene, played as the program plays it: the title, the progress bar, and the
// way into the game that it takes by itself.
#include <gtest/gtest.h>

#include <string>

#include "boot/GameController.h"
#include "boot/StartupScreen.h"
#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "engine/net/Reachability.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Loads the first scene of the build list and lets it run without help until it hands over to
// "Level". The tests watch the progress bar, its text and the active scene as time passes. An open
// popup on the start-up canvas delays the handover, and closing it lets the same path go on.
class StartupScene : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Application::SetDataPath(GRILLMOOR_SOURCE_ASSETS);
        Reachability::SetProbe([](const ProbeRequest&) { return ProbeOutcome::Unreachable; });
        ASSERT_TRUE(SceneManager::LoadBuildSettings());
        SceneManager::LoadScene(0);
        Frame();
    }
    static std::string ActiveScene() { return SceneManager::GetActiveScene()->name(); }
    static std::string Progress() {
        GameObject* text = GameObject::Find("Canvas/Loading/Progress");
        return text ? text->GetComponent<Text>()->text() : "<none>";
    }
};

TEST_F(StartupScene, ANewPlayerIsTakenIntoLevelOneBehindTheProgressBarWithoutATap) {
    EXPECT_EQ(GameObject::Find("Canvas/StartupScreen/Title")->GetComponent<Text>()->text(), "Grillmoor");
    EXPECT_EQ(GameObject::Find("Canvas/StartupScreen/BtnStart"), nullptr);
    auto* bar = GameObject::Find("Canvas/Loading/Bar")->GetComponent<ProgressBar>();
    ASSERT_NE(bar, nullptr);
    RunFor(0.5);
    EXPECT_GT(bar->value(), 0.f);
    // Half a second in, the bar has moved but the start-up scene is still the active one.
    EXPECT_EQ(ActiveScene(), "DownloadData");

    ASSERT_TRUE(RunUntil([] { return ActiveScene() == "Level"; }, 10.0));
    EXPECT_EQ(GameSetting::IDRestaurant, 1);
    EXPECT_EQ(GameSetting::Num_Levels, 1);
    ASSERT_NE(GameController::Instance(), nullptr);  // outlives the start-up scene
    RunFor(2.0);
    // The controller survives the scene change, so its canvas reference must now point to the new
    // scene's canvas and not the old one.
    EXPECT_EQ(GameController::Instance()->canvas.get(), GameObject::Find("Canvas")->GetComponent<Canvas>());
    EXPECT_FALSE(Logged("Template"));
    EXPECT_FALSE(Logged("is not in the build list"));
}

TEST_F(StartupScene, TheProgressTextHasNoSpaceWhileRisingAndOneWhileFilling) {
    RunFor(0.5);
    const std::string rising = Progress();
    EXPECT_EQ(rising.rfind("Loading...", 0), 0u) << rising;
    // The character right after the dots tells the two phases apart: a digit or the like while
    // rising, a space once filling.
    EXPECT_NE(rising[std::string("Loading...").size()], ' ') << rising;
    ASSERT_TRUE(RunUntil([] { return Progress().find("... ") != std::string::npos; }, 6.0)) << Progress();
}

TEST_F(StartupScene, AnOpenSettingsPopupHoldsTheStartUntilItCloses) {
    ASSERT_TRUE(driver->Tap("Canvas/StartupScreen/BtnSetting"));
    // Six seconds of waiting must not start the game while the popup is open.
    RunFor(6.0);
    EXPECT_EQ(ActiveScene(), "DownloadData");
    EXPECT_FALSE(FindObjectOfType<StartupScreen>()->handedOver());
    ASSERT_TRUE(driver->Tap("Canvas/Popups/Setting/BG/BtnClose"));
    // No further tap is needed after closing; the start goes on by itself.
    EXPECT_TRUE(RunUntil([] { return ActiveScene() == "Level"; }, 10.0));
}

}  // namespace
