/*
 * Checks when coroutine routines owned by a Behaviour resume, and what ends them. The routines
 * leave a trace at each step, such as a clock value, a line of text or a counter; a test starts
 * them, moves the engine on with Frame or RunFor and then reads the trace. StartRoutine runs a
 * body at once up to its first wait, and the later steps come from the frames. The last two tests
 * drive named invokes and the main-thread queue with the same frames.
 */
#include <string>
#include <thread>
#include <vector>

#include "engine/loop/MainThread.h"
#include "engine/loop/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class Owner : public Behaviour {
public:
    std::vector<double> hits;  // scaled time of each step
    std::vector<double> realHits;

    // Never returns by itself, so it ends only when stopped from outside. Each wait is counted
    // from the moment of the resume, so a late step also delays the steps after it.
    Routine Ticker(float interval) {
        for (;;) {
            co_await Wait(interval);
            hits.push_back(Time::timeAsDouble);
        }
    }
    Routine RealTicker(float interval) {
        for (;;) {
            co_await WaitRealtime(interval);
            realHits.push_back(Time::realtimeAsDouble);
        }
    }
    Routine Child(std::vector<std::string>& log) {
        log.push_back("child start");
        co_await NextFrame();
        log.push_back("child end");
    }
    Routine Parent(std::vector<std::string>& log) {
        log.push_back("parent start");
        co_await Child(log);
        log.push_back("parent after child");
    }
};

class RoutineRun : public testsupport::EngineTest {};

}  // namespace

TEST_F(RoutineRun, StartRunsToTheFirstWaitAndWaitsScaledTime) {
    auto* o = Make<Owner>("O");
    o->StartRoutine(o->Ticker(0.5f));
    RunFor(1.6);
    ASSERT_EQ(o->hits.size(), 3u);
    EXPECT_NEAR(o->hits[0], 0.5, 1.0 / 60 + 1e-6);
    // Each of the three waits can end up to a frame late and the lateness adds up, hence three
    // frames of slack here against one for the first hit.
    EXPECT_NEAR(o->hits[2], 1.5, 3.0 / 60 + 1e-6);
}

TEST_F(RoutineRun, RealTimeWaitsRunWhileTimeIsStoppedAndScaledOnesDoNot) {
    auto* o = Make<Owner>("O");
    Time::timeScale = 0;
    o->StartRoutine(o->Ticker(0.5f));
    o->StartRoutine(o->RealTicker(0.5f));
    RunFor(2.0);
    EXPECT_TRUE(o->hits.empty());
    EXPECT_EQ(o->realHits.size(), 4u);
    EXPECT_DOUBLE_EQ(Time::timeAsDouble, 0.0);
}

TEST_F(RoutineRun, DeactivationStopsRoutinesForGood) {
    auto* o = Make<Owner>("O");
    RoutineHandle h = o->StartRoutine(o->Ticker(0.1f));
    RunFor(0.35);
    const size_t before = o->hits.size();
    EXPECT_EQ(before, 3u);
    o->gameObject()->SetActive(false);
    RunFor(0.5);
    o->gameObject()->SetActive(true);
    RunFor(0.5);
    EXPECT_EQ(o->hits.size(), before) << "a stopped routine never resumes, even after reactivation";
    EXPECT_FALSE(engine::Routines::IsRunning(h));
}

TEST_F(RoutineRun, DestroyedOwnerNeverResumes) {
    int steps = 0;
    struct Counter : Behaviour {};
    auto* c = Make<Counter>("C");
    // Captures nothing: a lambda's captures live in the lambda object, not in the coroutine's
    // frame, so the counter comes in as a parameter, whose reference the frame keeps.
    auto counting = [](int& n) -> Routine {
        for (;;) {
            co_await NextFrame();
            ++n;
        }
    };
    c->StartRoutine(counting(steps));
    Frame();
    Frame();
    EXPECT_EQ(steps, 2);
    DestroyImmediate(c->gameObject());
    Frame();
    Frame();
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(engine::Routines::Count(), 0);
}

TEST_F(RoutineRun, StopByHandleAndStopAll) {
    auto* o = Make<Owner>("O");
    RoutineHandle a = o->StartRoutine(o->Ticker(0.1f));
    o->StartRoutine(o->RealTicker(0.1f));
    o->StopRoutine(a);
    RunFor(0.25);
    EXPECT_TRUE(o->hits.empty());
    EXPECT_EQ(o->realHits.size(), 2u);
    o->StopAllRoutines();
    RunFor(0.5);
    EXPECT_EQ(o->realHits.size(), 2u);
}

TEST_F(RoutineRun, AwaitedChildRunsToItsEndBeforeTheParentGoesOn) {
    auto* o = Make<Owner>("O");
    std::vector<std::string> log;
    o->StartRoutine(o->Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    Frame();
    // The parent goes on in the very frame in which the child ends, with no extra frame between
    // them.
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end", "parent after child"}));
}

TEST_F(RoutineRun, WaitUntilAndEndOfFrame) {
    auto* o = Make<Owner>("O");
    bool flag = false;
    int phase = 0;
    // This lambda does capture, so it is kept in a named local that outlives the routine; calling
    // a temporary would leave the resumed body with dangling references.
    auto r = [&]() -> Routine {
        co_await WaitUntil([&] { return flag; });
        phase = 1;
        co_await EndOfFrame();
        phase = 2;
    };
    o->StartRoutine(r());
    RunFor(0.2);
    EXPECT_EQ(phase, 0);
    flag = true;
    Frame();
    EXPECT_EQ(phase, 2) << "the end-of-frame wait finishes in the same frame";
}

TEST_F(RoutineRun, ThrowingRoutineIsLoggedAndEnds) {
    auto* o = Make<Owner>("O");
    auto r = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("kaput");
    };
    RoutineHandle h = o->StartRoutine(r());
    Frame();
    EXPECT_TRUE(Logged("kaput"));
    EXPECT_FALSE(engine::Routines::IsRunning(h));
}

TEST_F(RoutineRun, StartOnInactiveObjectIsRefused) {
    auto* o = Make<Owner>("O");
    o->gameObject()->SetActive(false);
    EXPECT_FALSE(o->StartRoutine(o->Ticker(0.1f)));
    EXPECT_TRUE(Logged("inactive", LogLevel::Warning));
}

// Named invokes on scaled time: first call after the delay, then on an exact schedule.
TEST_F(RoutineRun, InvokeRepeatingKeepsItsScheduleAndCancels) {
    auto* o = Make<Owner>("O");
    std::vector<double> at;
    o->InvokeRepeating("Tick", [&] { at.push_back(Time::timeAsDouble); }, 1.f, 3.f);
    int once = 0;
    o->Invoke("Once", [&] { ++once; }, 0.5f);
    EXPECT_TRUE(o->IsInvoking("Tick"));
    RunFor(7.5);
    ASSERT_EQ(at.size(), 3u);
    EXPECT_NEAR(at[0], 1.0, 1e-6);
    EXPECT_NEAR(at[1], 4.0, 1e-6);
    EXPECT_NEAR(at[2], 7.0, 1e-6);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(o->IsInvoking("Once"));
    o->CancelInvoke("Tick");
    EXPECT_FALSE(o->IsInvoking());
    // The next call would be due at 10 s; these 5 s run on to 12.5 s, so a failed cancel would
    // show as a fourth entry.
    RunFor(5);
    EXPECT_EQ(at.size(), 3u);
}

TEST_F(RoutineRun, MainThreadQueueRunsPostedActionsInOrderFromOtherThreads) {
    std::vector<int> order;
    std::thread worker([&] {
        MainThread::Post([&] { order.push_back(1); });
        MainThread::Post([&] {
            order.push_back(2);
            MainThread::Post([&] { order.push_back(3); });  // runs in the same drain
        });
    });
    // After the join both posts are queued in a known order, and the check that follows shows that
    // posting alone runs nothing.
    worker.join();
    EXPECT_TRUE(order.empty());
    Frame();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}
