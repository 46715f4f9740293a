// The start-up loading screen: a first rise to a random 15 to 25 %, the fill to 100 % once the
// next scene waits at 90 %, and the switch when the bar is full.
#include <gtest/gtest.h>

#include <string>

#include "boot/ProcessLoading.h"
#include "support/WidgetLayout.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Time.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "game/boot/BootFixture.h"

namespace {

// Builds the real loading prefab under a canvas and lets one frame pass, so each test starts with
// the first rise just begun and no load asked for. Scene 6 is the one target registered for all
// tests.
class LoadingScreen : public bootsupport::BootTest {
protected:
    void SetUp() override {
        BootTest::SetUp();
        AddScene(6, "Level");
        engine::GameObject* canvas = Object("Canvas", nullptr, true);
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* root = engine::Prefabs::Instantiate("Prefabs/Boot/ProcessLoading", canvas->transform());
        ASSERT_NE(root, nullptr);
        screen = root->GetComponent<ProcessLoading>();
        Frame();
    }
    float Bar() const { return screen->progressBar->value(); }
    std::string Text() const { return screen->txtProgress->text(); }

    ProcessLoading* screen = nullptr;
};

// The bouncing dots follow the percentage instead of running over its "%".
TEST_F(LoadingScreen, TheDotsStandAfterThePercentage) {
    RunFor(2.0);
    engine::Transform* dots = screen->transform()->Find("Dots");
    ASSERT_NE(dots, nullptr);
    const engine::Rect text = screen->txtProgress->gameObject()->rectTransform()->WorldRect();
    const engine::Rect row = dots->gameObject()->rectTransform()->WorldRect();
    EXPECT_FALSE(testsupport::Overlap(text, row)) << testsupport::Describe(text) << " and " << testsupport::Describe(row);
    // One unit of overlap is tolerated at the edge where the text meets the dots.
    EXPECT_GE(row.x, text.xMax() - 1) << "the dots come after the text";
    EXPECT_EQ(screen->txtProgress->alignment(), engine::TextAnchor::MiddleRight) << "the text ends where the dots begin";
}

TEST_F(LoadingScreen, TheFirstRiseEndsAtItsRandomTargetAndStaysThere) {
    // Half of the three-second rise. The bar holds a fraction and the target is a whole
    // percentage, so halfway is target / 200: a target of 20 should read about 0.10 here and 0.20
    // at the end.
    RunFor(1.5);
    const float half = Bar();
    RunFor(1.6);
    const int target = screen->rand;
    ASSERT_GE(target, ProcessLoading::FirstTargetMin);
    ASSERT_LE(target, ProcessLoading::FirstTargetMax);
    EXPECT_NEAR(half, target / 200.f, 0.01f);
    EXPECT_FLOAT_EQ(Bar(), target / 100.f);
    EXPECT_EQ(Text(), "Loading..." + std::to_string(target) + "%");
    // No load was started, so nothing may move the bar on, however long the screen stays.
    RunFor(5.0);
    EXPECT_FLOAT_EQ(Bar(), target / 100.f);
}

TEST_F(LoadingScreen, TheSceneAppearsWhenTheFillIsFullAboutOneSecondAfterTheLoadWaits) {
    RunFor(3.1);  // the first rise is over
    const int target = screen->rand;
    screen->StartLoading(6, 1);
    // The operation does not exist at once after StartLoading, hence the null test before its
    // progress is read.
    ASSERT_TRUE(RunUntil([&] { return screen->loadingScene && screen->loadingScene->progress() >= 0.9f; }, 2.0));
    const double waiting = engine::Time::realtimeAsDouble;
    RunFor(0.5);
    EXPECT_EQ(ActiveBuildIndex(), -1);  // still filling
    EXPECT_GE(Bar(), target / 100.f);
    // The space after the dots tells the two texts apart: the first rise writes "Loading...20%"
    // without one, so finding it shows that the fill has taken over.
    EXPECT_NE(Text().find("... "), std::string::npos) << Text();
    ASSERT_TRUE(RunUntil([] { return ActiveBuildIndex() == 6; }, 2.0));
    // Measured from the moment the load began to wait, not from StartLoading, so the time the load
    // itself took does not count.
    EXPECT_NEAR(engine::Time::realtimeAsDouble - waiting, ProcessLoading::FinalPhaseSeconds, 0.1);
}

TEST_F(LoadingScreen, ALoadReadyBeforeTheFirstRiseEndsCutsItShort) {
    screen->StartLoading(6, 1);
    ASSERT_TRUE(RunUntil([] { return ActiveBuildIndex() == 6; }, 3.0));
    // The clock is read without subtracting a start time, so the bound also covers whatever passed
    // before the load was asked for.
    EXPECT_LT(engine::Time::realtimeAsDouble, ProcessLoading::FirstPhaseSeconds);
}

TEST_F(LoadingScreen, ASecondLoadWhileOneRunsIsIgnored) {
    // Scene 1 is registered so that the later requests are valid in themselves and can only be
    // turned down because a load is running. Both ways of asking, by index and by name, are tried.
    AddScene(1, "SceneMap1");
    screen->StartLoading(6, 1);
    screen->StartLoading(1, 1);
    screen->StartLoadingByName("SceneMap1", 1);
    EXPECT_TRUE(Logged("a load was asked for while one runs", engine::LogLevel::Warning));
    ASSERT_TRUE(RunUntil([] { return ActiveBuildIndex() != -1; }, 3.0));
    EXPECT_EQ(ActiveBuildIndex(), 6);
}

TEST_F(LoadingScreen, AnUnknownSceneLeavesTheScreenAsItIsAndCanBeTriedAgain) {
    screen->StartLoading(42, 1);
    RunFor(0.5);
    EXPECT_TRUE(Logged("build index 42 is not in the build list"));
    EXPECT_FALSE(screen->isLoading());
    // This works only if the failed request cleared the loading state; otherwise it would be
    // ignored as a second load, as in the test above.
    screen->StartLoading(6, 1);
    EXPECT_TRUE(RunUntil([] { return ActiveBuildIndex() == 6; }, 3.0));
}

}  // namespace
