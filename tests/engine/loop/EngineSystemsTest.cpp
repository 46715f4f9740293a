// Systems run by phase, each guarded: one that throws is logged under its name and the frame goes
// on. Systems added or removed while a phase runs take effect from the next pass, and the running
// pass keeps every system it started with alive to its end.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using Lines = std::vector<std::string>;

// Systems outlive the engine's resets, so a test removes those it added.
class Systems : public testsupport::EngineTest {
protected:
    void TearDown() override {
        for (int id : added) Engine::RemoveSystem(id);
        EngineTest::TearDown();
    }
    int Add(Phase phase, const std::string& name, std::function<void()> fn) {
        const int id = Engine::AddSystem(phase, name, std::move(fn));
        added.push_back(id);
        return id;
    }
    std::vector<int> added;
    Lines log;
};

class Thrower : public Behaviour {
public:
    std::string hook;
    bool unknown = false;
    Lines* log = nullptr;
    void Fail(const char* now) {
        log->push_back(now);
        if (hook != now) return;
        if (unknown) throw 7;
        throw std::runtime_error("kaput");
    }
    void Awake() override { Fail("Awake"); }
    void OnEnable() override { Fail("OnEnable"); }
    void Start() override { Fail("Start"); }
    void Update() override { Fail("Update"); }
};

}  // namespace

TEST_F(Systems, AThrowingSystemIsLoggedByNameAndTheFrameGoesOn) {
    Add(Phase::Tweens, "bad", [] { throw std::runtime_error("kaput"); });
    Add(Phase::Tweens, "odd", [] { throw 7; });
    Add(Phase::Tweens, "after", [this] { log.push_back("after"); });
    Add(Phase::EndOfFrame, "end", [this] { log.push_back("end"); });
    Frame();
    EXPECT_TRUE(Logged("Exception in system bad: kaput"));
    EXPECT_TRUE(Logged("Unknown exception in system odd"));
    EXPECT_EQ(log, (Lines{"after", "end"}));
}

TEST_F(Systems, ChangesMadeDuringAPassTakeEffectFromTheNextPass) {
    int self = 0;
    // The capture lives on the heap, so a system freed while it runs shows under the sanitizer.
    self = Add(Phase::Animation, "self", [this, &self, payload = std::string(64, 's')] {
        Engine::RemoveSystem(self);
        Add(Phase::Animation, "added", [this] { log.push_back("added"); });
        log.push_back(payload.substr(0, 1));
    });
    Add(Phase::Animation, "next", [this] { log.push_back("next"); });
    Frame();
    EXPECT_EQ(log, (Lines{"s", "next"}));
    log.clear();
    Frame();
    EXPECT_EQ(log, (Lines{"next", "added"}));
}

// A frame run from inside a system rebuilds the phase lists while the outer pass still walks its own.
TEST_F(Systems, AFrameRunFromASystemLeavesTheOuterPassItsList) {
    int removed = 0;
    bool nested = false;
    Add(Phase::Render, "outer", [&] {
        if (nested) return;
        nested = true;
        Engine::RemoveSystem(removed);
        Frame();
        log.push_back("outer");
    });
    removed = Add(Phase::Render, "removed", [this, payload = std::string(64, 'r')] { log.push_back(payload.substr(0, 1)); });
    Frame();
    EXPECT_EQ(log, (Lines{"outer", "r"}));
    log.clear();
    Frame();
    EXPECT_TRUE(log.empty());
}

// Each hook that throws, a std::exception or not, is logged with the hook and the behaviour, and
// the behaviour's later hooks still run.
struct ThrowCase {
    const char* hook;
    bool unknown;
    const char* logged;
};

void PrintTo(const ThrowCase& row, std::ostream* os) { *os << row.hook << (row.unknown ? " (unknown)" : ""); }

class ThrowingHook : public testsupport::EngineTest, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(ThrowingHook, IsLoggedAndTheLaterHooksRun) {
    const ThrowCase& row = GetParam();
    Lines log;
    GameObject* go = Object("Bad");
    go->SetActive(false);
    auto* t = go->AddComponent<Thrower>();
    t->hook = row.hook;
    t->unknown = row.unknown;
    t->log = &log;
    go->SetActive(true);
    Frame();
    Frame();
    EXPECT_TRUE(Logged(row.logged)) << row.logged;
    EXPECT_TRUE(Logged("'Bad'"));
    EXPECT_EQ(log, (Lines{"Awake", "OnEnable", "Start", "Update", "Update"}));
}

INSTANTIATE_TEST_SUITE_P(Hooks, ThrowingHook,
                         ::testing::Values(ThrowCase{"Awake", false, "Exception in Awake of"},
                                           ThrowCase{"OnEnable", false, "Exception in OnEnable of"},
                                           ThrowCase{"Start", true, "Unknown exception in Start of"},
                                           ThrowCase{"Update", true, "Unknown exception in Update of"}));
