/*
 * Checks when a behaviour's hooks run, and when handles, lookups and the object tree reflect a
 * change. Recorder's hooks append to one shared list, which a test compares with an exact sequence
 * and then clears to look at the next stage. Make and Object build the scene, while Frame and
 * RunFor move it on. Destroy leaves its target alive until a frame ends and DestroyImmediate does
 * not wait, so after either the raw pointers are dangling and the tests go on through handles or
 * fresh lookups.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Kept outside the Recorder because its last entries are read after the Recorder itself has been
// destroyed. It outlives each test too, so the fixture empties it.
std::vector<std::string> calls;

class Recorder : public Behaviour {
public:
    // On an active object Awake and OnEnable run inside Make, so a name set on the returned
    // pointer comes too late for those two entries.
    std::string tagName = "r";
    void Awake() override { calls.push_back(tagName + ".Awake"); }
    void OnEnable() override { calls.push_back(tagName + ".OnEnable"); }
    void Start() override { calls.push_back(tagName + ".Start"); }
    void Update() override { calls.push_back(tagName + ".Update"); }
    void LateUpdate() override { calls.push_back(tagName + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(tagName + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(tagName + ".OnDestroy"); }
};

class Thrower : public Behaviour {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

using Calls = std::vector<std::string>;

class LifecycleOrder : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
    }
};

}  // namespace

TEST_F(LifecycleOrder, HooksRunInOrderAcrossActivationAndDestruction) {
    auto* r = Make<Recorder>("A");
    // No frame has run yet: these two hooks belong to the creation, while Start waits for the
    // first frame.
    EXPECT_EQ(calls, (Calls{"r.Awake", "r.OnEnable"}));
    calls.clear();

    Frame();
    EXPECT_EQ(calls, (Calls{"r.Start", "r.Update", "r.LateUpdate"}));
    calls.clear();

    r->gameObject()->SetActive(false);
    // A frame passes while the object is inactive, and it must add neither an Update nor a
    // LateUpdate between OnDisable and OnEnable.
    Frame();
    r->gameObject()->SetActive(true);
    Frame();
    // No second Awake or Start after reactivation.
    EXPECT_EQ(calls, (Calls{"r.OnDisable", "r.OnEnable", "r.Update", "r.LateUpdate"}));
    calls.clear();

    Destroy(r->gameObject());
    EXPECT_TRUE(calls.empty()) << "Destroy waits for the end of the frame";
    Frame();
    // The doomed object still gets its full last frame, and is disabled before it is destroyed.
    EXPECT_EQ(calls, (Calls{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleOrder, InactiveObjectsAwakeOnlyWhenFirstActivated) {
    GameObject* parent = Object("Parent");
    // The child's own flag stays set; it is held back by its parent alone. That is enough to
    // postpone Awake, even over a full frame.
    parent->SetActive(false);
    auto* child = Make<Recorder>("Child", parent);
    Frame();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(child->hasAwoken());

    parent->SetActive(true);
    EXPECT_EQ(calls, (Calls{"r.Awake", "r.OnEnable"}));
    calls.clear();
    Frame();
    EXPECT_EQ(calls, (Calls{"r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleOrder, DisabledBehaviourAwakesButNeitherEnablesNorUpdates) {
    GameObject* go = Object("A");
    // The object is made inactive before the component is added. Otherwise the Recorder would
    // awake and enable on the spot, before SetEnabled(false) could act.
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    r->SetEnabled(false);
    go->SetActive(true);
    Frame();
    EXPECT_EQ(calls, (Calls{"r.Awake"}));
    calls.clear();
    // Start was held back with OnEnable, not lost. It runs in the first frame after the behaviour
    // is enabled, ahead of Update.
    r->SetEnabled(true);
    Frame();
    EXPECT_EQ(calls, (Calls{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleOrder, DestroyedObjectReadsNullThroughEveryHandle) {
    GameObject* parent = Object("Parent");
    auto* childRec = Make<Recorder>("Child", parent);
    Handle<GameObject> hParent(parent);
    Handle<Recorder> hChild(childRec);
    // A handle to the base made from one to the derived type must follow the same object, and so
    // die with it.
    Handle<Behaviour> hBase = hChild;
    Handle<Transform> hTransform(parent->transform());
    const int childId = hChild.id();

    Destroy(parent);
    EXPECT_TRUE(hChild) << "still alive until the end of the frame";
    Frame();
    EXPECT_FALSE(hParent);
    EXPECT_FALSE(hChild);
    EXPECT_FALSE(hBase);
    EXPECT_FALSE(hTransform);
    EXPECT_EQ(hChild.get(), nullptr);
    EXPECT_EQ(hChild.id(), childId) << "identity survives for comparison";
    // Both handles read null by now, so equality has to rest on the ids they keep, even across two
    // handle types.
    EXPECT_TRUE(hBase == hChild);
    EXPECT_EQ(GameObject::Find("Parent"), nullptr);
}

// A handle read just before its target dies must read null right after, however it died; one to
// an object that lives on keeps reading it.
TEST_F(LifecycleOrder, AHandleReadJustBeforeADeathReadsNullAfterIt) {
    struct Case {
        const char* how;
        // A std::function and not a plain pointer, because some cases capture the fixture to run
        // frames.
        std::function<void(GameObject* object, Recorder* rec)> kill;
    };
    const Case cases[] = {
        {"the object destroyed, at the end of the frame", [this](GameObject* o, Recorder*) { Destroy(o); Frame(); }},
        {"the object destroyed at once", [](GameObject* o, Recorder*) { DestroyImmediate(o); }},
        {"the component destroyed at once", [](GameObject*, Recorder* r) { DestroyImmediate(r); }},
        {"the parent destroyed at once", [](GameObject* o, Recorder*) { DestroyImmediate(o->parent()); }},
        {"destroyed after a delay", [this](GameObject* o, Recorder*) { Destroy(o, 0.2f); RunFor(0.5); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        GameObject* parent = Object("Parent");
        auto* rec = Make<Recorder>("Child", parent);
        auto* survivor = Make<Recorder>("Survivor");
        Handle<Recorder> hRec(rec);
        Handle<Behaviour> hBase = hRec;
        Handle<Recorder> hSurvivor(survivor);
        Handle<GameObject> hParent(parent);
        // The reads after this frame let each handle see its target alive. If a handle remembers
        // that answer, the deaths below are what must overturn it.
        Frame();
        ASSERT_EQ(hRec.get(), rec);
        ASSERT_EQ(hBase.get(), rec);
        ASSERT_EQ(hSurvivor.get(), survivor);
        const Handle<Recorder> copy = hRec;  // copied after it was seen alive
        ASSERT_EQ(copy.get(), rec);

        // From here rec may point to freed memory, so the checks ask the handles. The survivor
        // shows that a death does not blank handles to other objects.
        c.kill(rec->gameObject(), rec);
        EXPECT_EQ(hRec.get(), nullptr);
        EXPECT_EQ(hBase.get(), nullptr);
        EXPECT_EQ(copy.get(), nullptr);
        EXPECT_EQ(hSurvivor.get(), survivor);
        DestroyImmediate(survivor->gameObject());
        // The parent outlives the cases that kill the child or its component. Where the parent
        // itself was killed, the handle reads null and there is nothing to clear away.
        if (GameObject* left = hParent.get()) DestroyImmediate(left);
    }
}

TEST_F(LifecycleOrder, AMovedFromHandleReadsNull) {
    auto* rec = Make<Recorder>("A");
    Handle<Recorder> a(rec);
    ASSERT_EQ(a.get(), rec);
    Handle<Recorder> b(std::move(a));
    EXPECT_EQ(a.get(), nullptr);  // NOLINT(bugprone-use-after-move): what is read after a move is the point
    // The identity moves along with the target, unlike after a death, where the id is kept.
    EXPECT_EQ(a.id(), 0);
    EXPECT_EQ(b.get(), rec);
    Handle<Recorder> c;
    // Assignment is a separate path from construction and has to empty its source as well.
    c = std::move(b);
    EXPECT_EQ(b.get(), nullptr);  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(c.get(), rec);
    c.Reset();
    EXPECT_EQ(c.get(), nullptr);
}

TEST_F(LifecycleOrder, DestroyImmediateOfAComponentLeavesTheObject) {
    auto* r = Make<Recorder>("A");
    GameObject* go = r->gameObject();
    Handle<Recorder> h(r);
    DestroyImmediate(r);
    EXPECT_FALSE(h);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    // OnDestroy has already run when DestroyImmediate returns, and it is the last hook to be
    // called.
    EXPECT_EQ(calls.back(), "r.OnDestroy");
    EXPECT_NE(GameObject::Find("A"), nullptr);
}

TEST_F(LifecycleOrder, DelayedDestroyWaitsForScaledTime) {
    auto* r = Make<Recorder>("A");
    Handle<Recorder> h(r);
    Destroy(r->gameObject(), 0.5f);
    // The delay of 0.5 lies between the two checks at 0.4 and 0.6, leaving about 0.1 on each side
    // so that the length of a frame does not decide the result.
    RunFor(0.4);
    EXPECT_TRUE(h);
    RunFor(0.2);
    EXPECT_FALSE(h);
}

TEST_F(LifecycleOrder, ThrowingHookIsLoggedAndTheFrameCarriesOn) {
    Make<Thrower>("Bad");
    auto* r = Make<Recorder>("Good");
    Frame();
    // Two frames show that the exception neither cuts a frame short for the other behaviour nor
    // stops later frames from running.
    Frame();
    EXPECT_TRUE(Logged("Exception in Update"));
    EXPECT_TRUE(Logged("boom"));
    int updates = 0;
    for (auto& c : calls) updates += c == "r.Update";
    EXPECT_EQ(updates, 2);
    EXPECT_TRUE(r->hasStarted());
}

TEST_F(LifecycleOrder, FindSeesActiveObjectsOnlyUnlessAsked) {
    GameObject* hidden = Object("Hidden");
    Make<Recorder>("Inner", hidden);
    hidden->SetActive(false);
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(FindObjectOfType<Recorder>(true), nullptr);
    EXPECT_EQ(GameObject::Find("Inner"), nullptr);
    hidden->SetActive(true);
    // A slash in the name leads from parent to child, and the path works again once the parent is
    // active.
    EXPECT_EQ(GameObject::Find("Hidden/Inner"), FindObjectOfType<Recorder>()->gameObject());
}

TEST_F(LifecycleOrder, ReparentKeepsWorldPositionOrLocalValues) {
    GameObject* a = Object("A");
    a->transform()->SetLocalPosition({100, 50});
    a->transform()->SetLocalScale({2, 2, 1});
    GameObject* b = Object("B");
    b->transform()->SetLocalPosition({10, 10});

    // Passing true keeps the world position, so the local one is worked back through A's offset
    // and scale: (10 - 100) / 2 = -45.
    b->transform()->SetParent(a->transform(), true);
    EXPECT_FLOAT_EQ(b->transform()->position().x, 10);
    EXPECT_FLOAT_EQ(b->transform()->localPosition().x, -45);
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 0);

    GameObject* c = Object("C");
    c->transform()->SetLocalPosition({10, 10});
    c->transform()->SetParent(a->transform(), false);
    // Passing false keeps the local 10, which A's transform turns into 100 + 2 * 10 = 120.
    EXPECT_FLOAT_EQ(c->transform()->position().x, 120);
    // B took index 0 when it moved in, so C has to be moved ahead of it to be the first child.
    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(a->transform()->GetChild(0)->gameObject(), c);
}
