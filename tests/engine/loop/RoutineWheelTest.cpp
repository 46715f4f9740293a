// Timed waits sit in a wheel of slots a 64th of a second wide covering 16 seconds, with longer ones
// in a heap until the wheel comes near: at its edges (no wait, a past deadline, a deadline on a slot
// boundary or in the slot the clock is in, waits longer than the wheel, waits going round it again
// and again, a stopped time scale, real time) a wait resumes in the first frame after the one it
// began in whose clock reaches its deadline.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class Host : public Behaviour {};

enum class On { Scaled, ScaledAt, Realtime };

struct WheelCase {
    const char* name;
    On clock;
    double seconds;  // the length, or for ScaledAt the time point relative to the start
    int repeats;     // waits in a row
    float timeScale;
    int frames;  // frames run after the start
    std::vector<int> resumes;  // frames after the start in which the routine goes on
};

void PrintTo(const WheelCase& row, std::ostream* os) { *os << row.name; }

Routine Repeat(const WheelCase& row, double start, std::vector<int>& at) {
    for (int i = 0; i < row.repeats; ++i) {
        if (row.clock == On::Realtime) co_await WaitRealtime(static_cast<float>(row.seconds));
        else if (row.clock == On::ScaledAt) co_await WaitUntilTime(start + row.seconds);
        else co_await Wait(static_cast<float>(row.seconds));
        at.push_back(Time::frameCount);
    }
}

class RoutineWheel : public testsupport::EngineTest, public ::testing::WithParamInterface<WheelCase> {};

// A frame is 1/60 s and a slot 1/64 s.
const double Never = std::numeric_limits<double>::infinity();

}  // namespace

TEST_P(RoutineWheel, WaitsResumeInTheFrameTheyFallDue) {
    const WheelCase& row = GetParam();
    Time::timeScale = row.timeScale;
    Host* host = Make<Host>("Host");
    std::vector<int> at;
    const int begin = Time::frameCount;
    host->StartRoutine(Repeat(row, Time::timeAsDouble, at));
    for (int i = 0; i < row.frames; ++i) Frame();
    for (int& frame : at) frame -= begin;
    EXPECT_EQ(at, row.resumes);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, RoutineWheel,
    ::testing::Values(
        WheelCase{"no wait", On::Scaled, 0, 3, 1.f, 10, {1, 2, 3}},
        WheelCase{"a deadline already past", On::ScaledAt, -5, 1, 1.f, 10, {1}},
        // 0.25 s is 16 slots exactly and 15 frames.
        WheelCase{"a deadline on a slot boundary", On::Scaled, 0.25, 3, 1.f, 60, {15, 30, 45}},
        // Shorter than a slot: each wait ends in the slot the clock is in.
        WheelCase{"waits inside one slot", On::Scaled, 0.001, 3, 1.f, 10, {1, 2, 3}},
        WheelCase{"a wait longer than the wheel", On::Scaled, 20, 1, 1.f, 1300, {1200}},
        WheelCase{"waits round the wheel again and again", On::Scaled, 7, 5, 1.f, 2200, {420, 840, 1260, 1680, 2100}},
        WheelCase{"a point beyond the wheel", On::ScaledAt, 33.5, 1, 1.f, 2100, {2010}},
        WheelCase{"a long wait at twice the pace", On::Scaled, 20, 1, 2.f, 700, {600}},
        WheelCase{"scaled time standing still", On::Scaled, 0.1, 1, 0.f, 120, {}},
        WheelCase{"real time while scaled time stands still", On::Realtime, 0.1, 2, 0.f, 20, {6, 12}},
        WheelCase{"a long real-time wait", On::Realtime, 17, 1, 0.f, 1100, {1020}},
        WheelCase{"a wait without end", On::Scaled, Never, 1, 1.f, 1200, {}}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (c == ' ' || c == '-') c = '_';
        return name;
    });

namespace {

class WheelHost : public Behaviour {
public:
    std::vector<std::string> log;
    Routine Once(std::string name, float seconds) {
        co_await Wait(seconds);
        log.push_back(name + "@" + std::to_string(Time::frameCount));
    }
    // When it goes on it starts another routine and both wait no time at all: neither may go on
    // again in the pass that is running.
    Routine Spawner(float seconds) {
        co_await Wait(seconds);
        log.push_back("spawner@" + std::to_string(Time::frameCount));
        StartRoutine(Once("spawned", 0));
        co_await Wait(0);
        log.push_back("spawner again@" + std::to_string(Time::frameCount));
    }
};

class RoutineWheelPasses : public testsupport::EngineTest {};

}  // namespace

TEST_F(RoutineWheelPasses, WaitsBegunDuringAPassGoOnInALaterFrameInStartOrder) {
    WheelHost* h = Make<WheelHost>("Host");
    const int begin = Time::frameCount;
    h->StartRoutine(h->Spawner(0.1f));
    h->StartRoutine(h->Once("same slot", 0.1f));
    for (int i = 0; i < 10; ++i) Frame();
    const auto at = [begin](int frame) { return std::to_string(begin + frame); };
    // The spawned routine starts after the other two, so it goes on after them.
    EXPECT_EQ(h->log, (std::vector<std::string>{"spawner@" + at(6), "same slot@" + at(6), "spawner again@" + at(7),
                                                "spawned@" + at(7)}));
}

// Stopped routines leave their places in the wheel and in the heap beyond it; neither wakes them
// nor the routines later given their pooled entries, and a wait behind them keeps its time.
TEST_F(RoutineWheelPasses, StoppedWaitsInTheWheelAndBeyondItNeverWake) {
    WheelHost* h = Make<WheelHost>("Host");
    const int begin = Time::frameCount;
    RoutineHandle near = h->StartRoutine(h->Once("near", 0.5f));
    RoutineHandle far = h->StartRoutine(h->Once("far", 20));
    h->StartRoutine(h->Once("kept", 20));
    Frame();
    h->StopRoutine(near);
    h->StopRoutine(far);
    Frame();  // reaped here: their entries go back to the pool
    for (int i = 0; i < 40; ++i) h->StartRoutine(h->Once("newcomer " + std::to_string(i), 25));
    for (int i = 0; i < 1300; ++i) Frame();
    EXPECT_EQ(h->log, (std::vector<std::string>{"kept@" + std::to_string(begin + 1200)}));
    EXPECT_FALSE(Routines::IsRunning(near));
    EXPECT_FALSE(Routines::IsRunning(far));
    EXPECT_EQ(Routines::Count(), 40);
}
