#include "core/events/MonoSingleton.h"
#include "core/events/Singleton.h"
#include "core/events/SingletonPersistent.h"
#include "engine/core/Registry.h"
#include "engine/loop/Engine.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineTest.h"

using engine::GameObject;

namespace {

class Keeper : public SingletonPersistent<Keeper> {};

class Finder : public Singleton<Finder> {};
REGISTER_COMPONENT(Finder);

class Camera : public MonoSingleton<Camera> {
public:
    static constexpr const char* TypeName = "CameraMapManager";
    static inline int initCalls = 0;
    void Init() override { ++initCalls; }
};

class Zoomer : public MonoSingleton<Zoomer> {
public:
    static inline int initCalls = 0;
    void Init() override { ++initCalls; }
};

class Singletons : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteAsset("scenes/Empty.json", R"({ "roots": [ { "name": "Nothing" } ] })");
        WriteAsset("scenes/WithFinder.json",
                   R"({ "roots": [ { "name": "SceneFinder", "behaviours": [ { "type": "Finder" } ] } ] })");
        engine::SceneManager::RegisterScene(0, "Empty", "Empty");
        engine::SceneManager::RegisterScene(1, "WithFinder", "WithFinder");
    }
    void Load(int index) {
        ASSERT_TRUE(engine::SceneManager::LoadScene(index));
        Frame();
    }
    static size_t ObjectCount() { return engine::AllObjects(true).size(); }
};

TEST_F(Singletons, PersistentInstanceIsNullBeforeAnyAndCreatesNothing) {
    size_t before = ObjectCount();
    EXPECT_EQ(Keeper::Instance(), nullptr);
    EXPECT_FALSE(Keeper::IsInstanced());
    EXPECT_EQ(ObjectCount(), before);
}

TEST_F(Singletons, LaterPersistentCopyRemovesItsOwnObjectAndTheFirstStays) {
    Keeper* first = Make<Keeper>("First");
    Load(0);
    ASSERT_EQ(Keeper::Instance(), first);
    engine::Handle<GameObject> second(Object("Second"));
    second->AddComponent<Keeper>();
    Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(Keeper::Instance(), first);
    EXPECT_NE(GameObject::Find("First"), nullptr);
}

TEST_F(Singletons, PersistentUnderAParentIsStoredButNotKeptAcrossScenes) {
    GameObject* parent = Object("Parent");
    Keeper* keeper = Make<Keeper>("Child", parent);
    EXPECT_EQ(Keeper::Instance(), keeper);
    Load(0);
    EXPECT_EQ(Keeper::Instance(), nullptr);
    EXPECT_FALSE(Keeper::IsInstanced());
}

TEST_F(Singletons, SingletonIsCreatedOnceWithItsTypeName) {
    size_t before = ObjectCount();
    Finder* first = Finder::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "Finder (Singleton)");
    EXPECT_EQ(Finder::Instance(), first);
    EXPECT_EQ(ObjectCount(), before + 1);
    Load(0);  // created ones survive scene loads
    EXPECT_EQ(Finder::Instance(), first);
}

TEST_F(Singletons, DestroyedSingletonIsReplacedBySearchThenByCreation) {
    Load(1);
    engine::Handle<Finder> fromScene(Finder::Instance());
    ASSERT_TRUE(fromScene);
    EXPECT_EQ(fromScene->gameObject()->name(), "SceneFinder");
    Load(1);  // the scene's own object goes with its scene; the new scene has another
    EXPECT_FALSE(fromScene);  // a new one may sit at the freed address, so only the handle can tell
    engine::Handle<Finder> found(Finder::Instance());
    ASSERT_TRUE(found);
    EXPECT_EQ(found->gameObject()->name(), "SceneFinder");
    Load(0);
    Finder* created = Finder::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->gameObject()->name(), "Finder (Singleton)");
}

TEST_F(Singletons, AfterQuitEveryReadIsNullAndWarns) {
    ASSERT_NE(Finder::Instance(), nullptr);
    engine::Engine::SendApplicationQuit();
    engine::Log::ClearCaptured();
    EXPECT_EQ(Finder::Instance(), nullptr);
    const std::string warning = "[Singleton] Instance 'Finder' already destroyed. Returning null.";
    EXPECT_TRUE(Logged(warning, engine::LogLevel::Warning));
    engine::Log::ClearCaptured();
    EXPECT_EQ(Finder::Instance(), nullptr);
    EXPECT_TRUE(Logged(warning, engine::LogLevel::Warning));
}

TEST_F(Singletons, MonoInitRunsOnceFromTheFirstReadThatFindsNothing) {
    Camera* temp = Camera::Instance();
    ASSERT_NE(temp, nullptr);
    EXPECT_TRUE(Camera::isTemporaryInstance());
    EXPECT_EQ(temp->gameObject()->name(), "Temp Instance of CameraMapManager");
    EXPECT_TRUE(Logged("No instance of CameraMapManager, a temporary one is created.", engine::LogLevel::Warning));
    EXPECT_EQ(Camera::initCalls, 1);
    EXPECT_EQ(Camera::Instance(), temp);
    engine::Engine::SendApplicationQuit();  // forgets the instance, not the initialisation
    Camera* placed = Make<Camera>("Placed");
    EXPECT_EQ(Camera::Instance(), placed);
    EXPECT_EQ(Camera::initCalls, 1);
}

TEST_F(Singletons, MonoInitRunsOnceFromTheFirstCreationStep) {
    Zoomer* placed = Make<Zoomer>("Placed");
    EXPECT_EQ(Zoomer::initCalls, 1);
    EXPECT_FALSE(Zoomer::isTemporaryInstance());
    EXPECT_EQ(Zoomer::Instance(), placed);
    EXPECT_EQ(Zoomer::initCalls, 1);
}

TEST_F(Singletons, DuplicateMonoComponentIsRemovedAndItsObjectStays) {
    Zoomer* first = Make<Zoomer>("First");
    engine::Handle<GameObject> other(Object("Other"));
    engine::Handle<Zoomer> duplicate(other->AddComponent<Zoomer>());
    EXPECT_TRUE(Logged("Another instance of Zoomer is already exist! Destroying self..."));
    ASSERT_TRUE(duplicate);
    EXPECT_FALSE(duplicate->enabled());  // stands down at once
    Frame();
    EXPECT_FALSE(duplicate);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->GetComponent<Zoomer>(), nullptr);
    EXPECT_EQ(Zoomer::Instance(), first);
    EXPECT_EQ(Zoomer::initCalls, 1);
}

}  // namespace
