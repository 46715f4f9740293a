/*
 * Loads the shipped build settings and the scene at build index 0, then checks what the start
 * screen shows and how it counts taps sent through the test driver. The fixture sets the data path
 * before the build settings are read, and runs one frame before a test looks at the scene.
 */
#include "boot/StartupScreen.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Plays the shipped start-up scene, as the program does.
class StartupScene : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Application::SetDataPath(GRILLMOOR_SOURCE_ASSETS);
        ASSERT_TRUE(SceneManager::LoadBuildSettings());
        SceneManager::LoadScene(0);
        Frame();
    }
};

}  // namespace

TEST_F(StartupScene, ShowsTheTitleAndAnswersTapsOnTheStartButton) {
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "DownloadData");
    auto* screen = FindObjectOfType<StartupScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->bindingFailed());
    EXPECT_EQ(GameObject::Find("Canvas/StartupScreen/Title")->GetComponent<Text>()->text, "Grillmoor");

    ASSERT_TRUE(driver->Tap("Canvas/StartupScreen/BtnStart"));
    // A second tap makes the label follow the running count, so 2 taps must read "Tapped 2 times".
    ASSERT_TRUE(driver->Tap("Canvas/StartupScreen/BtnStart"));
    EXPECT_EQ(screen->taps(), 2);
    EXPECT_EQ(GameObject::Find("Canvas/StartupScreen/BtnStart/Label")->GetComponent<Text>()->text, "Tapped 2 times");
    EXPECT_FALSE(Logged("Template"));
}

TEST_F(StartupScene, TapOutsideTheButtonDoesNothing) {
    auto* screen = FindObjectOfType<StartupScreen>();
    ASSERT_NE(screen, nullptr);
    driver->PointerDown(20, 20);
    driver->PointerUp(20, 20);
    EXPECT_EQ(screen->taps(), 0);
}
