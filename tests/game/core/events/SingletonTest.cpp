/*
 * Pins down who counts as the one instance of a class under four mixins, and when that instance is
 * set, replaced or cleared. SingletonPersistent stores the first copy and removes later ones with
 * their objects, Singleton searches the scene and then creates, MonoSingleton falls back to a
 * temporary object, and SceneSingleton follows enabling and disabling unless an option says
 * otherwise. The small classes below each stand for one mixin or option, and the fixture supplies
 * two scenes to load. Instances are static, so what a test sees also depends on scene loads,
 * frames and the quit signal it sends.
 */
#include "core/events/MonoSingleton.h"
#include "core/events/SceneSingleton.h"
#include "core/events/Singleton.h"
#include "core/events/SingletonPersistent.h"
#include "engine/core/Registry.h"
#include "engine/loop/Engine.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineTest.h"

using engine::GameObject;

namespace {

class Keeper : public SingletonPersistent<Keeper> {};

// Records whether it was already the instance while its own creation step ran.
class EarlyKeeper : public SingletonPersistent<EarlyKeeper> {
public:
    // Stays false unless the check inside Awake succeeds, so it also reveals an Awake that did not
    // run.
    bool wasInstanceInAwake = false;
    void Awake() override {
        // The override replaces the mixin's Awake, and that is the step that stores the instance.
        // Without this call, or with it after the check, Instance() would not yet be this object.
        SingletonPersistent::Awake();
        wasInstanceInAwake = Instance() == this;
    }
};

class Finder : public Singleton<Finder> {};
// Lets the "Finder" entry in WithFinder.json name this class as a behaviour type.
REGISTER_COMPONENT(Finder);

// Counts its one-time initialisations, over the whole run of the class.
class Camera : public MonoSingleton<Camera> {
public:
    // Static and not reset by the tests, so it counts over the whole process. It is expected to be
    // 1 in each test that reads it, whichever of them runs first.
    static inline int inits = 0;
    void Init() override { ++inits; }
};

class Board : public SceneSingleton<Board> {};

class FirstBoard : public SceneSingleton<FirstBoard> {
public:
    // With this option a copy enabled later does not take over. Board leaves it out, and there the
    // copy enabled last wins.
    static constexpr bool KeepFirst = true;
};

class HiddenBoard : public SceneSingleton<HiddenBoard> {
public:
    // With this option disabling leaves the instance in place, while destroying the object still
    // clears it.
    static constexpr bool KeepWhileDisabled = true;
};

// Gives the instance up before it goes, as a popup that is closing does.
class ClosingBoard : public SceneSingleton<ClosingBoard> {
public:
    // With both options on, neither a later copy nor disabling moves the instance. GiveUpInstance
    // is then the way to make room while this object is still alive.
    static constexpr bool KeepFirst = true;
    static constexpr bool KeepWhileDisabled = true;
    void Close() { GiveUpInstance(); }
};

// A mixin over a base whose constructor takes an argument and whose hooks do work of their own.
class CountingBase : public engine::Behaviour {
public:
    // There is no default constructor, so a mixin placed over this class has to pass the argument
    // on.
    explicit CountingBase(int step) : step_(step) {}
    int enables = 0, disables = 0;
    // Static so that the sum can still be read once the object has been destroyed.
    static inline int destroys = 0;
    int step() const { return step_; }

protected:
    // The hooks add the step instead of 1, so a single total shows both that the hook ran and that
    // the constructor argument arrived.
    void OnEnable() override { enables += step_; }
    void OnDisable() override { disables += step_; }
    void OnDestroy() override { destroys += step_; }

private:
    int step_;
};

class CountingBoard : public SceneSingleton<CountingBoard, CountingBase> {
public:
    CountingBoard() : SceneSingleton(2) {}
};

class Singletons : public testsupport::EngineTest {
protected:
    // Scene 0 has no Finder and scene 1 has one, so a test picks by index whether a search can
    // succeed. Load relies on these two numbers.
    void SetUp() override {
        EngineTest::SetUp();
        WriteAsset("scenes/Empty.json", R"({ "roots": [ { "name": "Nothing" } ] })");
        WriteAsset("scenes/WithFinder.json",
                   R"({ "roots": [ { "name": "SceneFinder", "behaviours": [ { "type": "Finder" } ] } ] })");
        engine::SceneManager::RegisterScene(0, "Empty", "Empty");
        engine::SceneManager::RegisterScene(1, "WithFinder", "WithFinder");
    }
    void Load(int index) {
        // A failed ASSERT leaves this helper only; the test that called it carries on.
        ASSERT_TRUE(engine::SceneManager::LoadScene(index));
        Frame();
    }
    // The tests compare this count before and after an action, so objects that exist anyway do not
    // matter.
    static size_t ObjectCount() { return engine::AllObjects(true).size(); }
};

TEST_F(Singletons, PersistentInstanceIsNullBeforeAnyAndCreatesNothing) {
    size_t before = ObjectCount();
    // Reading does not create here, in contrast to Finder::Instance(), which makes an object when
    // it finds none.
    EXPECT_EQ(Keeper::Instance(), nullptr);
    EXPECT_FALSE(Keeper::IsInstanced());
    EXPECT_EQ(ObjectCount(), before);
}

TEST_F(Singletons, LaterPersistentCopyRemovesItsOwnObjectAndTheFirstStays) {
    Keeper* first = Make<Keeper>("First");
    Load(0);
    ASSERT_EQ(Keeper::Instance(), first);
    // Held through a handle because the object is about to be destroyed: the handle turns false,
    // while a raw pointer would dangle.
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
    // The child goes away with its parent's scene, and the stored instance is cleared along with
    // it. The same mixin on a root object survives this load.
    Load(0);
    EXPECT_EQ(Keeper::Instance(), nullptr);
    EXPECT_FALSE(Keeper::IsInstanced());
}

TEST_F(Singletons, PersistentCreatedOnFirstUseMakesOneAndOnlyWhenNoneIsStored) {
    size_t before = ObjectCount();
    Keeper* made = Keeper::CreatedOnFirstUse("MadeKeeper");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "MadeKeeper");
    EXPECT_EQ(Keeper::CreatedOnFirstUse("MadeKeeper"), made);
    // Two calls add one object in total, so the second call returned the stored copy.
    EXPECT_EQ(ObjectCount(), before + 1);
    Load(0);  // the persistent mixin keeps a made root across scene loads
    EXPECT_EQ(Keeper::Instance(), made);

    // A scene copy that awoke first is the one handed out: nothing is made beside it.
    Board* placed = Make<Board>("PlacedBoard");
    size_t withBoard = ObjectCount();
    // The name passed in plays no part when an instance already exists.
    EXPECT_EQ(Board::CreatedOnFirstUse("MadeBoard"), placed);
    EXPECT_EQ(ObjectCount(), withBoard);
}

TEST_F(Singletons, SingletonIsCreatedOnceWithItsTypeName) {
    size_t before = ObjectCount();
    Finder* first = Finder::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "Finder (Singleton)");
    EXPECT_EQ(Finder::Instance(), first);
    EXPECT_EQ(ObjectCount(), before + 1);
    // A Finder made on demand outlives the scene, while one placed by a scene file goes with it,
    // as the next test shows.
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
    // Scene 0 offers nothing to find, so the search comes up empty and the name with "(Singleton)"
    // shows that creation took over.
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
    // Clearing between the reads makes the second check prove a second warning; otherwise the
    // first message would satisfy it.
    engine::Log::ClearCaptured();
    EXPECT_EQ(Finder::Instance(), nullptr);
    EXPECT_TRUE(Logged(warning, engine::LogLevel::Warning));
}

// The quit was the last engine's: the next engine's managers are found and made again.
TEST_F(Singletons, AQuitEndsOnlyItsOwnEngine) {
    ASSERT_NE(Finder::Instance(), nullptr);
    engine::Engine::SendApplicationQuit();
    ASSERT_EQ(Finder::Instance(), nullptr);
    // Replaces the engine in the middle of the test. The quit state that made the read above
    // return null must not carry over into the new one.
    engine::Engine::Shutdown();
    engine::Engine::Init();
    Finder* next = Finder::Instance();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->gameObject()->name(), "Finder (Singleton)");
}

TEST_F(Singletons, SceneSingletonIsSetWhileEnabledAndClearedWhenDisabledOrDestroyed) {
    EXPECT_EQ(Board::Current(), nullptr);
    Board* board = Make<Board>("Board");
    EXPECT_EQ(Board::Current(), board);
    board->SetEnabled(false);
    EXPECT_EQ(Board::Current(), nullptr);
    board->SetEnabled(true);
    EXPECT_EQ(Board::Current(), board);
    // Deactivating the object must act like disabling the component, so both ways are tried.
    board->gameObject()->SetActive(false);
    EXPECT_EQ(Board::Current(), nullptr);
    board->gameObject()->SetActive(true);
    EXPECT_EQ(Board::Current(), board);
    // Destroy takes effect with the frame that follows, hence the Frame() call. DestroyImmediate,
    // used in other tests, needs none.
    engine::Destroy(board->gameObject());
    Frame();
    EXPECT_EQ(Board::Current(), nullptr);
}

TEST_F(Singletons, LaterEnabledSceneSingletonTakesOverAndAnOtherGoingChangesNothing) {
    Board* first = Make<Board>("First");
    Board* second = Make<Board>("Second");
    EXPECT_EQ(Board::Current(), second);
    // A copy may clear the instance only if it is the instance itself. Without that comparison,
    // disabling first here would wipe out second.
    first->SetEnabled(false);
    EXPECT_EQ(Board::Current(), second) << "a copy that is not the instance leaves it alone";
    // Enabling again counts as the latest enabling, so first takes the place back from second.
    first->SetEnabled(true);
    EXPECT_EQ(Board::Current(), first);
    engine::DestroyImmediate(second->gameObject());
    EXPECT_EQ(Board::Current(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Board::Current(), nullptr) << "no fallback to another copy";
}

TEST_F(Singletons, SceneSingletonOptionsKeepTheFirstOrKeepWhileDisabled) {
    FirstBoard* first = Make<FirstBoard>("First");
    Make<FirstBoard>("Second");
    EXPECT_EQ(FirstBoard::Current(), first);
    // The second copy is still enabled at this point, yet it is not promoted: Current() is null
    // until some copy is enabled again.
    first->SetEnabled(false);
    EXPECT_EQ(FirstBoard::Current(), nullptr);

    HiddenBoard* hidden = Make<HiddenBoard>("Hidden");
    hidden->gameObject()->SetActive(false);
    EXPECT_EQ(HiddenBoard::Current(), hidden);
    engine::Destroy(hidden->gameObject());
    Frame();
    EXPECT_EQ(HiddenBoard::Current(), nullptr);
}

TEST_F(Singletons, PersistentInstanceIsSetWithinItsOwnCreationStep) {
    EarlyKeeper* keeper = Make<EarlyKeeper>("Early");
    EXPECT_TRUE(keeper->wasInstanceInAwake);
    EXPECT_EQ(EarlyKeeper::Instance(), keeper);
}

TEST_F(Singletons, DisabledPersistentInstanceStaysAndStillTurnsCopiesAway) {
    Keeper* first = Make<Keeper>("First");
    // Disabling does not give up the place, so the first copy still survives the scene load and
    // the later copy still loses its object.
    first->SetEnabled(false);
    Load(0);
    EXPECT_EQ(Keeper::Instance(), first);
    EXPECT_TRUE(Keeper::IsInstanced());
    engine::Handle<GameObject> second(Object("Second"));
    second->AddComponent<Keeper>();
    Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(Keeper::Instance(), first);
}

TEST_F(Singletons, DestroyedPersistentInstanceIsReplacedByTheNextOneCreated) {
    Keeper* first = Make<Keeper>("First");
    engine::Destroy(first->gameObject());
    Frame();
    EXPECT_FALSE(Keeper::IsInstanced());
    // A destroyed holder must not block the place. The next copy is stored and, being a root
    // object, is also kept across the load.
    Keeper* next = Make<Keeper>("Next");
    Load(0);
    EXPECT_EQ(Keeper::Instance(), next);
}

TEST_F(Singletons, StoredSingletonKeepsItsPlaceWhileDisabledAndAgainstALaterCopy) {
    Finder* stored = Finder::Instance();
    ASSERT_NE(stored, nullptr);
    stored->SetEnabled(false);
    EXPECT_EQ(Finder::Instance(), stored);
    stored->SetEnabled(true);
    // Finder does not remove a later copy's claim by taking turns: the instance already stored is
    // returned even though a newer one has just been enabled.
    Make<Finder>("Later");
    EXPECT_EQ(Finder::Instance(), stored);
}

TEST_F(Singletons, ReleasedInstanceMakesRoomForTheNextCopyWhileItIsStillAlive) {
    ClosingBoard* closing = Make<ClosingBoard>("Closing");
    ASSERT_EQ(ClosingBoard::Current(), closing);
    closing->Close();
    EXPECT_EQ(ClosingBoard::Current(), nullptr);
    ClosingBoard* next = Make<ClosingBoard>("Next");
    EXPECT_EQ(ClosingBoard::Current(), next);
    // The closing copy no longer holds the place, so its destruction must not clear what next has
    // taken over.
    engine::DestroyImmediate(closing->gameObject());
    EXPECT_EQ(ClosingBoard::Current(), next) << "the released copy going changes nothing";
}

TEST_F(Singletons, MixinPassesItsBaseTheConstructorArgumentAndEveryHook) {
    CountingBoard* board = Make<CountingBoard>("Counting");
    EXPECT_EQ(board->step(), 2);
    EXPECT_EQ(CountingBoard::Current(), board);
    board->SetEnabled(false);
    EXPECT_EQ(CountingBoard::Current(), nullptr);
    // Taken while the board is alive, so that its destruction can be confirmed without touching
    // the raw pointer.
    engine::Handle<CountingBoard> watch(board);
    board->SetEnabled(true);
    // The step is 2 and the board has been enabled twice, on creation and again just above, which
    // makes 4. It was disabled once, which makes 2.
    EXPECT_EQ(board->enables, 4);
    EXPECT_EQ(board->disables, 2);
    engine::DestroyImmediate(board->gameObject());
    EXPECT_FALSE(watch);
    EXPECT_EQ(CountingBase::destroys, 2);
    EXPECT_EQ(CountingBoard::Current(), nullptr);
}

TEST_F(Singletons, MonoInstanceMakesOneTemporaryWithAWarningWhenTheSceneHasNone) {
    engine::Log::ClearCaptured();
    Camera* made = Camera::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "Temp Instance of Camera");
    EXPECT_TRUE(Camera::isTemporaryInstance());
    EXPECT_TRUE(Logged("No instance of Camera, a temporary one is created.", engine::LogLevel::Warning));
    // The temporary object is stored like any other instance, so a second read returns it and does
    // not make another.
    EXPECT_EQ(Camera::Instance(), made);
    EXPECT_EQ(Camera::inits, 1);
}

// A placed instance that follows a temporary one is not temporary.
TEST_F(Singletons, MonoInstancePlacedAfterATemporaryOneIsNotTemporary) {
    Camera* made = Camera::Instance();
    ASSERT_TRUE(Camera::isTemporaryInstance());
    // Removes the temporary copy first, because a Camera added while another is the instance would
    // be turned away as a duplicate.
    engine::DestroyImmediate(made->gameObject());
    Camera* placed = Make<Camera>("MapCamera");
    EXPECT_EQ(Camera::Instance(), placed);
    EXPECT_FALSE(Camera::isTemporaryInstance());
}

TEST_F(Singletons, MonoInstanceFindsTheSceneCopyAndInitialisesOnceInTheRun) {
    Camera* placed = Make<Camera>("MapCamera");
    EXPECT_EQ(Camera::inits, 1) << "the creation step initialises the first instance";
    EXPECT_EQ(Camera::Instance(), placed);
    EXPECT_FALSE(Camera::isTemporaryInstance());
    engine::DestroyImmediate(placed->gameObject());
    // Becomes the instance in its own right, but Init is skipped: it belongs to the class's run
    // and not to each object.
    Camera* next = Make<Camera>("NextMapCamera");
    EXPECT_EQ(Camera::Instance(), next);
    EXPECT_EQ(Camera::inits, 1) << "a later instance is not initialised again";
}

TEST_F(Singletons, DuplicateMonoComponentNeverRunsAndGoesWhileItsObjectStays) {
    Camera* first = Make<Camera>("First");
    engine::Log::ClearCaptured();
    GameObject* other = Object("Other");
    // AddComponent still hands back the rejected component, which stays allocated but disabled
    // until the next frame. Code that keeps the pointer longer would be left with a dead one, so
    // the test uses a handle.
    engine::Handle<Camera> duplicate(other->AddComponent<Camera>());
    EXPECT_TRUE(Logged("Another instance of Camera is already exist! Destroying self...", engine::LogLevel::Error));
    ASSERT_TRUE(duplicate);
    EXPECT_FALSE(duplicate->isActiveAndEnabled()) << "it never runs";
    Frame();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(other->GetComponent<Camera>(), nullptr);
    // The object survives and loses just the duplicate component, whereas SingletonPersistent
    // removes the duplicate's whole object.
    EXPECT_EQ(GameObject::Find("Other"), other);
    EXPECT_EQ(Camera::Instance(), first);
}

TEST_F(Singletons, MonoInstanceKeptWhileDisabledAndForgottenAtQuit) {
    Camera* placed = Make<Camera>("MapCamera");
    placed->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::Instance(), placed) << "a disabled instance stays the instance";
    placed->gameObject()->SetActive(true);
    engine::Engine::SendApplicationQuit();
    // Reads through Current() because Instance() may make a temporary Camera when none is stored,
    // which would hide whether the old one was forgotten.
    EXPECT_EQ(Camera::Current(), nullptr);
    EXPECT_EQ(Camera::inits, 1);
}

}  // namespace
