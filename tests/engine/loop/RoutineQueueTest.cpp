// Routines wait in separate queues by kind, yet those due in the same frame resume in the order
// they were started, and a condition set by an earlier one is seen by a later one at once.
#include <string>
#include <vector>

#include "support/EngineTest.h"

using namespace engine;

namespace {

std::vector<std::string> steps;
bool flag = false;

class Host : public Behaviour {
public:
    Routine Timed(std::string name, float seconds) {
        co_await Wait(seconds);
        steps.push_back(name);
    }
    Routine Real(std::string name, float seconds) {
        co_await WaitRealtime(seconds);
        steps.push_back(name);
    }
    Routine Flip(float seconds) {
        co_await Wait(seconds);
        flag = true;
        steps.push_back("flip");
    }
    Routine Until(std::string name) {
        co_await WaitUntil([] { return flag; });
        steps.push_back(name);
    }
    Routine EveryFrameUntilFlag() {
        while (!flag) co_await NextFrame();
        steps.push_back("next");
    }
    Routine Forever() {
        for (;;) co_await Wait(100);
    }
    Routine WaitsFor(RoutineHandle other) {
        co_await WaitFor(other);
        steps.push_back("other ended");
    }
};

class RoutineQueues : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        steps.clear();
        flag = false;
    }
};

}  // namespace

TEST_F(RoutineQueues, DueRoutinesResumeInStartOrderWhateverTheirWait) {
    Host* h = Make<Host>("Host");
    h->StartRoutine(h->Until("until first"));
    h->StartRoutine(h->Timed("later deadline", 0.31f));
    h->StartRoutine(h->Flip(0.305f));
    h->StartRoutine(h->Until("until second"));
    h->StartRoutine(h->Real("realtime", 0.308f));
    h->StartRoutine(h->Timed("earlier deadline", 0.305f));
    h->StartRoutine(h->EveryFrameUntilFlag());

    for (int i = 0; i < 40 && steps.empty(); ++i) Frame();
    // The first WaitUntil was polled before the flip, so it goes on only in the next frame.
    EXPECT_EQ(steps, (std::vector<std::string>{"later deadline", "flip", "until second", "realtime",
                                               "earlier deadline", "next"}));
    Frame();
    EXPECT_EQ(steps.back(), "until first");
    EXPECT_EQ(Routines::Count(), 0);
}

TEST_F(RoutineQueues, StoppedRoutinesLeaveTheirQueuesAndWakeTheirWaiters) {
    Host* h = Make<Host>("Host");
    RoutineHandle forever = h->StartRoutine(h->Forever());
    RoutineHandle timed = h->StartRoutine(h->Timed("never", 0.1f));
    h->StartRoutine(h->WaitsFor(forever));
    Frame();
    h->StopRoutine(timed);
    h->StopRoutine(forever);
    EXPECT_FALSE(Routines::IsRunning(forever));
    RunFor(0.5);
    EXPECT_EQ(steps, (std::vector<std::string>{"other ended"}));
    EXPECT_EQ(Routines::Count(), 0);
}
