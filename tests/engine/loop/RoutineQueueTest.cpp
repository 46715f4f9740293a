// Routines wait in separate queues by kind, yet those due in the same frame resume in the order
// they were started, and a condition set by an earlier one is seen by a later one at once.
#include <functional>
#include <string>
#include <vector>

#include "engine/loop/Time.h"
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

namespace {

// A frame that finds every queue empty and no deadline reached is skipped; each kind of wait,
// alone in the scheduler, must still be resumed in the frame it falls due.
struct LoneWait {
    const char* name;
    std::function<void(Host&, std::vector<int>&)> start;
    int frames;  // frames from the start until the routine goes on
    float timeScale = 1;
};

Routine Record(std::vector<int>& at, WaitAwaiter wait) {
    co_await std::move(wait);
    at.push_back(Time::frameCount);
}

Routine LongThenRecord(std::vector<int>& at) {
    co_await Wait(10);
    at.push_back(-1);
}

void PrintTo(const LoneWait& row, std::ostream* os) { *os << row.name; }

class LoneWaits : public RoutineQueues, public ::testing::WithParamInterface<LoneWait> {};

}  // namespace

TEST_P(LoneWaits, ResumeInTheFrameTheyFallDue) {
    const LoneWait& row = GetParam();
    Time::timeScale = row.timeScale;
    Host* h = Make<Host>("Host");
    std::vector<int> at;
    const int begin = Time::frameCount;
    row.start(*h, at);
    for (int i = 0; i < 30 && at.empty(); ++i) Frame();
    ASSERT_EQ(at.size(), 1u) << row.name;
    EXPECT_EQ(at[0] - begin, row.frames) << row.name;
}

INSTANTIATE_TEST_SUITE_P(
    RoutineQueues, LoneWaits,
    ::testing::Values(
        LoneWait{"scaled", [](Host& h, std::vector<int>& at) { h.StartRoutine(Record(at, Wait(0.1f))); }, 6},
        LoneWait{"scaled at a time",
                 [](Host& h, std::vector<int>& at) { h.StartRoutine(Record(at, WaitUntilTime(Time::timeAsDouble + 0.05))); }, 3},
        // The earliest deadline decides, not the first one queued.
        LoneWait{"short behind a long one",
                 [](Host& h, std::vector<int>& at) {
                     h.StartRoutine(LongThenRecord(at));
                     h.StartRoutine(Record(at, Wait(0.1f)));
                 },
                 6},
        LoneWait{"realtime while time stands still",
                 [](Host& h, std::vector<int>& at) { h.StartRoutine(Record(at, WaitRealtime(0.1f))); }, 6, 0.f},
        LoneWait{"next frame", [](Host& h, std::vector<int>& at) { h.StartRoutine(Record(at, NextFrame())); }, 1},
        LoneWait{"end of frame", [](Host& h, std::vector<int>& at) { h.StartRoutine(Record(at, EndOfFrame())); }, 1},
        // Fixed steps of 0.02 s: the first falls in the second frame of 1/60 s.
        LoneWait{"fixed step", [](Host& h, std::vector<int>& at) { h.StartRoutine(Record(at, NextFixedStep())); }, 2},
        LoneWait{"until a condition",
                 [](Host& h, std::vector<int>& at) {
                     const int due = Time::frameCount + 4;
                     h.StartRoutine(Record(at, WaitUntil([due] { return Time::frameCount >= due; })));
                 },
                 4},
        LoneWait{"for another routine",
                 [](Host& h, std::vector<int>& at) {
                     RoutineHandle other = h.StartRoutine(h.Timed("other", 0.05f));
                     h.StartRoutine(Record(at, WaitFor(other)));
                 },
                 3}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });
