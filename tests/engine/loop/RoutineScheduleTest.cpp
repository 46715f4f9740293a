// Timed waits sit in lanes by length (with a heap for what fits no lane), yet a wait resumes in the
// first frame after the one it began in whose clock reaches its deadline, and routines due in one
// frame resume in the order they were started, whichever lane they wait in. A stopped routine's
// place in a lane never wakes anyone, not even a routine that is later given its pooled entry.
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/loop/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr double Epsilon = 1e-6;  // the scheduler's tolerance on a deadline

enum class Clock { Scaled, ScaledAt, Realtime };

struct Probe {
    int index = 0;  // start order
    RoutineHandle handle;
    bool waiting = false;
    bool stopped = false;
    Clock clock = Clock::Scaled;
    float seconds = 0;  // the length asked for, for Wait and WaitRealtime
    double until = 0;   // the deadline the scheduler computes from it
    int since = 0;  // the frame the wait began in
    int resumes = 0;
};

double Now(Clock clock) { return clock == Clock::Realtime ? Time::realtimeAsDouble : Time::timeAsDouble; }
bool Due(const Probe& p) { return Time::frameCount > p.since && Now(p.clock) + Epsilon >= p.until; }

class Host : public Behaviour {};

class RoutineSchedule : public testsupport::EngineTest {
protected:
    std::vector<int> order;   // indexes of the probes resumed in the current frame
    std::vector<Probe> probes;
    int failures = 0;

    // Waits again and again, each time for a length chosen by `pick`, checking each resume.
    Routine Waiter(size_t index, std::function<void(Probe&)> pick) {
        for (;;) {
            Probe& p = probes[index];
            pick(p);
            p.since = Time::frameCount;
            p.waiting = true;
            if (p.clock == Clock::Realtime) co_await WaitRealtime(p.seconds);
            else if (p.clock == Clock::ScaledAt) co_await WaitUntilTime(p.until);
            else co_await Wait(p.seconds);
            Probe& q = probes[index];
            q.waiting = false;
            ++q.resumes;
            if (!Due(q)) ++failures;  // resumed before its time
            order.push_back(q.index);
        }
    }

    // A wait of `seconds` on `clock`; the probe works the deadline out as the awaiter does.
    static void SetWait(Probe& p, Clock clock, float seconds) {
        p.clock = clock;
        p.seconds = seconds;
        if (clock == Clock::Realtime) p.until = Time::realtimeAsDouble + seconds;
        else p.until = Time::timeAsDouble + seconds;
    }

    void StartProbe(Host* host, std::function<void(Probe&)> pick) {
        const size_t index = probes.size();
        probes.push_back({});
        probes[index].index = static_cast<int>(index);
        probes[index].handle = host->StartRoutine(Waiter(index, std::move(pick)));
    }

    // After a frame: nothing due was left waiting, and what resumed did so in start order.
    void CheckFrame() {
        for (const Probe& p : probes)
            if (!p.stopped && p.waiting && Due(p)) ADD_FAILURE() << "probe " << p.index << " was due and waits on";
        for (size_t i = 1; i < order.size(); ++i)
            if (order[i - 1] >= order[i]) ADD_FAILURE() << "probe " << order[i] << " resumed after " << order[i - 1];
        order.clear();
    }
};

}  // namespace

// More lengths than there are lanes, on both clocks and at exact times, with the time scale
// changing (stopping too) and routines stopped and started between frames.
TEST_F(RoutineSchedule, RandomWaitsResumeInTheFrameTheyFallDueInStartOrder) {
    Host* host = Make<Host>("Host");
    probes.reserve(4096);
    std::mt19937 rng(58);
    std::vector<float> lengths;
    for (int i = 0; i < 40; ++i) lengths.push_back(0.004f * static_cast<float>(i * i));  // 0 to about 6 s
    lengths.push_back(-0.5f);  // already past
    auto pick = [&rng, &lengths](Probe& p) {
        const uint32_t r = rng();
        const float seconds = lengths[r % lengths.size()];
        switch ((r >> 8) % 5) {
            case 0: SetWait(p, Clock::Realtime, seconds); break;
            case 1:
                p.clock = Clock::ScaledAt;
                p.until = Time::timeAsDouble + seconds * 0.7;
                break;
            default: SetWait(p, Clock::Scaled, seconds); break;
        }
    };
    for (int i = 0; i < 300; ++i) StartProbe(host, pick);
    CheckFrame();
    const float scales[] = {1.f, 1.f, 0.f, 0.5f, 2.f, 3.5f};
    int resumed = 0;
    for (int frame = 0; frame < 1500; ++frame) {
        if (rng() % 40 == 0) Time::timeScale = scales[rng() % std::size(scales)];
        if (rng() % 3 == 0) {
            Probe& victim = probes[rng() % probes.size()];
            if (!victim.stopped) {
                host->StopRoutine(victim.handle);
                victim.stopped = true;
            }
        }
        if (rng() % 3 == 0 && probes.size() < 4000) StartProbe(host, pick);
        order.clear();  // starts run to their first wait, not resumes
        Frame();
        resumed += static_cast<int>(order.size());
        CheckFrame();
    }
    EXPECT_EQ(failures, 0);
    EXPECT_GT(resumed, 3000);
    for (const Probe& p : probes)
        if (p.stopped) EXPECT_EQ(Routines::IsRunning(p.handle), false);
}

// Waits of three lengths begun in one frame fall due together later: they resume in start order,
// not lane by lane.
TEST_F(RoutineSchedule, WaitsInDifferentLanesDueTogetherResumeInStartOrder) {
    Host* host = Make<Host>("Host");
    probes.reserve(16);
    std::vector<int> seen;
    // Deadlines of 0.301, 0.31 and 0.305 s are all reached by the frame at 19/60 s, none by the one
    // before; they fill three lanes.
    const float lengths[] = {0.301f, 0.31f, 0.305f, 0.301f, 0.31f, 0.305f};
    for (float seconds : lengths) StartProbe(host, [seconds](Probe& p) { SetWait(p, Clock::Scaled, seconds); });
    for (int i = 0; i < 30 && order.empty(); ++i) Frame();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(failures, 0);
}

// A routine stopped while it waits leaves its item in the lane; once its entry is reaped and
// reused by a new routine, that item must not wake the newcomer when its deadline comes.
TEST_F(RoutineSchedule, AStoppedWaitNeverWakesTheRoutineThatReusesItsEntry) {
    Host* host = Make<Host>("Host");
    probes.reserve(16);
    StartProbe(host, [](Probe& p) { SetWait(p, Clock::Scaled, 0.1f); });
    host->StopRoutine(probes[0].handle);
    probes[0].stopped = true;
    Frame();  // the stopped routine is reaped here
    StartProbe(host, [](Probe& p) { SetWait(p, Clock::Scaled, 1.f); });
    int frames = 0;
    while (probes[1].resumes == 0 && frames < 120) {
        Frame();
        ++frames;
        CheckFrame();
    }
    EXPECT_EQ(probes[0].resumes, 0);
    EXPECT_EQ(probes[1].resumes, 1);
    EXPECT_NEAR(Time::timeAsDouble, 1.0 + 1.0 / 60, 1.0 / 60 + 1e-6);
    EXPECT_EQ(failures, 0);
}

// Stopping a routine while another of the same lane waits behind it leaves the second on time.
TEST_F(RoutineSchedule, StoppingTheFrontOfALaneKeepsTheRestOnTime) {
    Host* host = Make<Host>("Host");
    probes.reserve(16);
    for (int i = 0; i < 3; ++i) {
        StartProbe(host, [](Probe& p) { SetWait(p, Clock::Scaled, 0.2f); });
        Frame();
    }
    host->StopRoutine(probes[0].handle);
    probes[0].stopped = true;
    std::vector<int> resumedAt(3, -1);
    for (int i = 0; i < 30; ++i) {
        Frame();
        for (int index : order)
            if (resumedAt[static_cast<size_t>(index)] < 0) resumedAt[static_cast<size_t>(index)] = Time::frameCount;
        CheckFrame();
    }
    EXPECT_EQ(resumedAt[0], -1);
    EXPECT_EQ(resumedAt[2] - resumedAt[1], 1);
    EXPECT_EQ(failures, 0);
}

// A scaled wait follows the time scale as it changes, stopping with it; a real-time wait of the same
// length does not.
TEST_F(RoutineSchedule, ScaledWaitsFollowTimeScaleChangesAndRealTimeOnesDoNot) {
    Host* host = Make<Host>("Host");
    probes.reserve(16);
    StartProbe(host, [](Probe& p) { SetWait(p, Clock::Scaled, 1.f); });
    StartProbe(host, [](Probe& p) { SetWait(p, Clock::Realtime, 1.f); });
    RunFor(0.5);  // half the scaled wait
    Time::timeScale = 0;
    std::vector<int> firstAt(2, -1);
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            Frame();
            for (int index : order)
                if (firstAt[static_cast<size_t>(index)] < 0) firstAt[static_cast<size_t>(index)] = Time::frameCount;
            CheckFrame();
        }
    };
    run(60);  // a second of real time, none of scaled time
    EXPECT_EQ(firstAt[0], -1);
    EXPECT_GT(firstAt[1], 0);
    Time::timeScale = 2;
    const int resumedFrom = Time::frameCount;
    run(30);
    // 0.5 s left at twice the pace: 15 frames of 1/60 s, give or take the one a rounding moves it by.
    ASSERT_GT(firstAt[0], 0);
    EXPECT_NEAR(firstAt[0] - resumedFrom, 15, 1);
    EXPECT_EQ(failures, 0);
}
