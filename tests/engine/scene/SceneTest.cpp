/*
 * Runs scene changes and the build list against small JSON assets that the tests write themselves.
 * A test asks for a load, advances the engine with Frame() or RunFor(), then looks at the active
 * scene and at objects found by name. KeepFirst holds its instance in a static handle that
 * outlives a scene and a test, so the fixture empties it during set-up. The build list tests reset
 * SceneManager before reading scenes/build.json, so that only the entries of that file count.
 */
#include "engine/core/Registry.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Keeps the first instance across scenes and removes any later copy, as a persistent manager does.
class KeepFirst : public Behaviour {
public:
    // Shared by every copy of the component. It tests false while empty, which is how Awake knows
    // that it runs on the first one.
    static inline Handle<KeepFirst> instance;
    void Awake() override {
        if (!instance) {
            instance = this;
            MarkPersistent(gameObject());
        } else if (instance.get() != this) {
            // Reached when Boot is loaded a second time: the handle still points at the first
            // manager, so the new copy removes its own object and leaves the handle alone.
            Destroy(gameObject());
        }
    }
};
REGISTER_COMPONENT(KeepFirst);

class Scenes : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Left over from an earlier test, the handle could make the first manager of this one take
        // itself for a duplicate.
        KeepFirst::instance.Reset();
        WriteAsset("scenes/Boot.json", R"({ "roots": [ { "name": "Manager", "behaviours": [ { "type": "KeepFirst" } ] },
                                                       { "name": "BootOnly" } ] })");
        WriteAsset("scenes/Map.json", R"({ "roots": [ { "name": "MapRoot" } ] })");
        // Each scene can be asked for by index or by name; the tests use both ways.
        SceneManager::RegisterScene(0, "Boot", "Boot");
        SceneManager::RegisterScene(1, "Map", "Map");
    }
};

}  // namespace

TEST_F(Scenes, LoadReplacesTheSceneAtTheEndOfTheFrame) {
    ASSERT_TRUE(SceneManager::LoadScene("Boot"));
    // The request alone changes nothing: objects of the new scene can be found only after the
    // frame has run.
    EXPECT_EQ(GameObject::Find("BootOnly"), nullptr);
    Frame();
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Boot");
    EXPECT_NE(GameObject::Find("BootOnly"), nullptr);

    SceneManager::LoadScene(1);
    Frame();
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 1);
    EXPECT_EQ(GameObject::Find("BootOnly"), nullptr);
    EXPECT_NE(GameObject::Find("MapRoot"), nullptr);
    // An unknown name is refused in the call itself, and the log names it; no frame is needed to
    // learn of the failure.
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    EXPECT_TRUE(Logged("Nowhere"));
}

TEST_F(Scenes, PersistentObjectSurvivesAndALaterDuplicateIsDestroyed) {
    SceneManager::LoadScene(0);
    Frame();
    // A copy of the handle, so that the later checks follow the original manager even if the
    // static were to change.
    Handle<KeepFirst> first = KeepFirst::instance;
    ASSERT_TRUE(first);
    SceneManager::LoadScene(1);
    Frame();
    EXPECT_TRUE(first) << "survives the scene change";
    SceneManager::LoadScene(0);  // brings a second manager
    Frame();
    // The first frame brings the scene in, and the second lets the duplicate's Destroy take effect
    // before the managers are counted.
    Frame();
    EXPECT_TRUE(first);
    EXPECT_EQ(FindObjectsOfType<KeepFirst>().size(), 1u);
    EXPECT_EQ(FindObjectOfType<KeepFirst>(), first.get());
}

TEST_F(Scenes, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    auto op = SceneManager::LoadSceneAsync("Map");
    ASSERT_TRUE(op);
    // Set before any frame runs, so the load cannot activate the scene on its own.
    op->allowSceneActivation = false;
    bool completed = false;
    op->completed = [&] { completed = true; };
    Frame();
    EXPECT_GT(op->progress(), 0.f);
    EXPECT_LT(op->progress(), 0.9f);
    // Long enough for the load to reach its ceiling. At 0.9 the scene is still not active, so
    // MapRoot cannot be found and the operation is not done.
    RunFor(1.0);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(GameObject::Find("MapRoot"), nullptr);

    // With the hold lifted, one frame is enough to activate the scene, move progress from 0.9 to 1
    // and call the completion callback.
    op->allowSceneActivation = true;
    Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.f);
    EXPECT_TRUE(completed);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Map");
}

TEST_F(Scenes, BuildListIsReadFromTheAssets) {
    WriteAsset("scenes/build.json", R"({ "scenes": [ { "index": 0, "name": "DownloadData" }, { "index": 6, "name": "Level", "template": "Map" } ] })");
    // Drops Boot and Map, registered in the set-up, so the count below comes from the file.
    SceneManager::Reset();
    ASSERT_TRUE(SceneManager::LoadBuildSettings());
    // Counts entries, not the index range: indexes 0 and 6 give 2.
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 2);
    ASSERT_NE(SceneManager::FindScene(6), nullptr);
    EXPECT_EQ(SceneManager::FindScene(6)->templatePath, "Map");
    // An entry without "template" uses its name as the template path.
    EXPECT_EQ(SceneManager::FindScene("DownloadData")->templatePath, "DownloadData");
}

// Each bad entry is skipped with a line naming it; the good entries around it still load.
struct BadEntryCase { const char* entry; const char* reason; };
class BuildListEntries : public testsupport::EngineTest, public ::testing::WithParamInterface<BadEntryCase> {};

TEST_P(BuildListEntries, BadEntryIsSkippedAndTheRestLoads) {
    // The bad entry is spliced between two good ones, at position 1 counted from zero, which is
    // why the log line is expected to say "entry 1".
    WriteAsset("scenes/build.json", std::string(R"({ "scenes": [ { "index": 0, "name": "Boot" }, )") +
                                        GetParam().entry + R"(, { "index": 2, "name": "Map" } ] })");
    SceneManager::Reset();
    ASSERT_TRUE(SceneManager::LoadBuildSettings());
    EXPECT_TRUE(Logged("build.json: entry 1 skipped"));
    EXPECT_TRUE(Logged(GetParam().reason));
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 2);
    EXPECT_NE(SceneManager::FindScene("Boot"), nullptr);
    EXPECT_NE(SceneManager::FindScene("Map"), nullptr);
}

// Wrong types are not converted: "1" does not pass for 1, and 1.5 is not cut to 1. A negative
// index, a missing index and an entry that is no object share one message, which speaks of the
// name as well.
INSTANTIATE_TEST_SUITE_P(
    BuildList, BuildListEntries,
    ::testing::Values(BadEntryCase{R"({ "index": 1, "name": "Level", "template": 7 })", "\"template\" must be a text"},
                      BadEntryCase{R"({ "index": "1", "name": "Level" })", "\"index\" must be a whole number"},
                      BadEntryCase{R"({ "index": 1.5, "name": "Level" })", "\"index\" must be a whole number"},
                      BadEntryCase{R"({ "index": 1, "name": ["Level"] })", "\"name\" must be a text"},
                      BadEntryCase{R"({ "index": -1, "name": "Level" })", "non-empty \"name\""},
                      BadEntryCase{R"({ "name": "Level" })", "non-empty \"name\""},
                      BadEntryCase{R"("Level")", "non-empty \"name\""}));

TEST_F(Scenes, BuildListWithoutASceneListFails) {
    // Here "scenes" is an object instead of a list, so there are no entries to go through and the
    // whole load fails, unlike a single bad entry, which is only skipped.
    WriteAsset("scenes/build.json", R"({ "scenes": { "index": 0, "name": "Boot" } })");
    SceneManager::Reset();
    EXPECT_FALSE(SceneManager::LoadBuildSettings());
    EXPECT_TRUE(Logged("has no \"scenes\" list"));
}
