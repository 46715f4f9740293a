// Scene changes behind the overlay: fade in, load held at 90 %, activation, fade out, SwitchScene.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <utility>
#include <vector>

#include "boot/GameController.h"
#include "boot/LoadingNew.h"
#include "core/events/EventDispatcher.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/boot/BootFixture.h"

namespace {

// Kept at file scope because the listener that raises it is added once and outlives each fixture;
// SetUp puts it back to 0.
int scenesLoaded = 0;

// Counts SwitchScene for the whole run, whatever scene is active, and notes every frame how far a
// watched load is and which scene shows meanwhile.
class SwitchCounter : public engine::Behaviour {
public:
    int count = 0;
    double lastAt = -1;
    std::shared_ptr<engine::AsyncOperation> watched;
    std::vector<std::pair<float, int>> seen;
    void Update() override {
        // Nothing is recorded until a test hands over a load to watch. Each sample pairs the
        // progress with the build index showing in the same frame, or -1 when no scene is active.
        if (!watched) return;
        engine::Scene* active = engine::SceneManager::GetActiveScene();
        seen.emplace_back(watched->progress(), active ? active->buildIndex() : -1);
    }
    void Awake() override {
        // The counter has to outlive the scene changes it measures; an object belonging to the
        // scene would go with it and miss the event sent after arrival.
        engine::MarkPersistent(gameObject());
        EventDispatcher::Instance().AddListener<EventName::SwitchScene>(EVENT_HANDLER(OnSwitch));
    }
    // The dispatcher is shared by all tests, so the listener is taken off with the object, or a
    // later event would call into a destroyed counter.
    void OnDestroy() override { EventDispatcher::Instance().RemoveListener<EventName::SwitchScene>(EVENT_HANDLER(OnSwitch)); }
    void OnSwitch() {
        ++count;
        lastAt = engine::Time::realtimeAsDouble;
    }
};

// Starts each test settled in scene 1, with the arrival there finished and both counters at 0, so
// what a test counts comes from its own change.
class SceneChange : public bootsupport::BootTest {
protected:
    void SetUp() override {
        BootTest::SetUp();
        // All three scenes share this layout, so wherever a change leads there is a new Canvas
        // with its own LoadingNew to play the arrival.
        WriteAsset("scenes/WithOverlay.json", R"({ "roots": [ { "name": "Canvas", "rect": { "size": [1920, 1080] },
            "components": [ { "type": "Canvas" } ],
            "children": [ { "name": "LoadingNew", "prefab": "Prefabs/Boot/LoadingNew" } ] } ] })");
        AddScene(0, "DownloadData", "WithOverlay");
        AddScene(1, "SceneMap1", "WithOverlay");
        AddScene(2, "SceneMap2", "WithOverlay");
        // A static local is initialised once per process, which adds the listener a single time.
        // Adding it in each SetUp would count one load several times from the second test on.
        static const bool counting = [] {
            engine::SceneManager::AddSceneLoadedListener([](engine::Scene&) { ++scenesLoaded; });
            return true;
        }();
        (void)counting;
        counter = Make<SwitchCounter>("Counter");
        controller = Make<GameController>("GameController");
        engine::SceneManager::LoadScene(1);
        RunFor(2.0);  // the arrival's own fade-out
        scenesLoaded = 0;
        counter->count = 0;
    }

    // Looked up afresh on each call, because each scene brings its own Canvas and a kept pointer
    // would refer to the one left behind.
    static engine::Canvas* SceneCanvas() {
        engine::GameObject* canvas = engine::GameObject::Find("Canvas");
        return canvas ? canvas->GetComponent<engine::Canvas>() : nullptr;
    }

    SwitchCounter* counter = nullptr;
    GameController* controller = nullptr;
};

TEST_F(SceneChange, TheOverlayHoldsTheLoadAtNinetyPercentAndSendsSwitchSceneOnce) {
    // The overlay belongs to the scene being left and goes with it, so it is held by a handle that
    // can be tested before use.
    engine::Handle<LoadingNew> overlay(LoadingNew::Instance());
    ASSERT_TRUE(overlay);
    const double began = engine::Time::realtimeAsDouble;
    overlay->LoadingData(2);
    LoadingNew::ChangeScene(0);  // asked for while the first change runs
    EXPECT_TRUE(LoadingNew::isStartLoading);
    EXPECT_TRUE(Logged("was asked for while another runs", engine::LogLevel::Warning));

    RunFor(0.3);
    EXPECT_EQ(ActiveBuildIndex(), 1);
    EXPECT_GT(overlay->imgLoading->color().a, 0.4f);  // fading in over the scene left
    ASSERT_TRUE(RunUntil([&] { return overlay && overlay->loadingScene; }, 1.0));
    // The shared pointer keeps the operation readable after the overlay that started it is gone.
    counter->watched = overlay->loadingScene;
    ASSERT_TRUE(RunUntil([] { return ActiveBuildIndex() == 2; }, 2.0));
    EXPECT_GE(engine::Time::realtimeAsDouble - began, 0.5);
    EXPECT_FALSE(LoadingNew::isStartLoading);

    // The load stopped at 90 % with the old scene still showing, and only then was let through.
    bool heldAtNinety = false;
    for (auto [progress, shown] : counter->seen) {
        if (shown == 1) {
            EXPECT_LE(progress, 0.9f);
        }
        // The comparison is exact, so the load must report precisely 0.9f in at least one frame
        // while scene 1 still shows.
        heldAtNinety |= shown == 1 && progress == 0.9f;
    }
    EXPECT_TRUE(heldAtNinety);

    // Found again by its path because this is the overlay of the scene just entered. It must start
    // fully opaque, or the new scene would flash before the fade-out.
    EXPECT_FLOAT_EQ(engine::GameObject::Find("Canvas/LoadingNew/LoadingOut/Overlay")->GetComponent<engine::Image>()->color().a,
                    1.f);
    EXPECT_EQ(counter->count, 0);  // the arrival fades out first
    const double arrived = engine::Time::realtimeAsDouble;
    RunFor(4.0);
    EXPECT_EQ(counter->count, 1);
    EXPECT_NEAR(counter->lastAt - arrived, 1.5, 0.1);
    // One load in all: the request for scene 0 made during the change was dropped, not queued for
    // later.
    EXPECT_EQ(scenesLoaded, 1);
    EXPECT_EQ(engine::GameObject::Find("Canvas/LoadingNew/LoadingOut"), nullptr);  // done, so put away
    EXPECT_NE(engine::GameObject::Find("Canvas/LoadingNew"), nullptr);
}

TEST_F(SceneChange, TheControllerFollowsTheNewScenesCanvas) {
    engine::Canvas* before = SceneCanvas();
    ASSERT_EQ(controller->canvas.get(), before);
    LoadingNew::ChangeScene(2);
    ASSERT_TRUE(RunUntil([&] { return counter->count == 1; }, 5.0));
    // Needed beside the next line, which two null pointers would also satisfy.
    EXPECT_NE(controller->canvas.get(), nullptr);
    EXPECT_EQ(controller->canvas.get(), SceneCanvas());
    EXPECT_EQ(controller->MainCamera.get(), nullptr);  // this scene has none
}

TEST_F(SceneChange, AChangeIntoTheStartUpSceneKeepsTheBindingsOfTheSceneLeft) {
    // The id is compared instead of the pointer, because the canvas it names is destroyed by the
    // change.
    const int leftCanvas = controller->canvas.id();
    ASSERT_NE(leftCanvas, 0);
    LoadingNew::ChangeScene(0);
    ASSERT_TRUE(RunUntil([] { return ActiveBuildIndex() == 0; }, 3.0));
    RunFor(0.5);  // past the re-bind, before the arrival's SwitchScene
    ASSERT_EQ(counter->count, 0);
    EXPECT_EQ(controller->canvas.id(), leftCanvas);
    // The arriving scene does have a canvas of its own, so the kept id shows a re-bind left out
    // and not one that found nothing.
    EXPECT_NE(SceneCanvas()->GetInstanceID(), leftCanvas);
}

TEST_F(SceneChange, AMissingSceneDropsTheChangeWithOneLogLineAndTheNextChangeRuns) {
    LoadingNew::ChangeScene(42);
    RunFor(1.0);
    EXPECT_TRUE(Logged("build index 42 is not in the build list"));
    EXPECT_FALSE(LoadingNew::isStartLoading);
    EXPECT_EQ(ActiveBuildIndex(), 1);
    // The overlay must be hidden again, or a dropped change would leave the old scene covered.
    EXPECT_FALSE(LoadingNew::Instance()->imgLoading->gameObject()->activeSelf());

    LoadingNew::ChangeScene(2);
    EXPECT_TRUE(RunUntil([] { return ActiveBuildIndex() == 2; }, 3.0));
}

}  // namespace
