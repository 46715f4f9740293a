/*
 * Checks calls that a behaviour owner makes after a delay or at intervals, and a queue that runs
 * its actions on the next frame. The timed tests start a call, advance time with RunFor, then
 * compare the recorded times or counts. Recorded times are absolute clock readings, so the
 * expected values rely on the clock starting near zero in each test.
 */
#include <cmath>
#include <vector>

#include "core/events/MainThreadInvoke.h"
#include "core/events/MonoExtensions.h"
#include "engine/loop/Time.h"
#include "support/EngineTest.h"

namespace {

class Owner : public engine::Behaviour {};

class DelayedCalls : public testsupport::EngineTest {
protected:
    double Now() const { return engine::Time::realtimeAsDouble; }
};

TEST_F(DelayedCalls, InvokeSafeWaitsRealTimeWhileGameTimeIsStopped) {
    Owner* owner = Make<Owner>("Owner");
    // With the scale at zero, game time stands still, so the wait can end only if it is measured
    // in real time.
    engine::Time::timeScale = 0.f;
    // A negative time marks a call that hasn't happened yet.
    double calledAt = -1;
    engine::RoutineHandle handle = MonoExtensions::InvokeSafe(owner, [&] { calledAt = Now(); }, 2.f);
    EXPECT_TRUE(handle);
    // The two runs bracket the delay: nothing by 1.9 s, called by 2.1 s.
    RunFor(1.9);
    EXPECT_LT(calledAt, 0);
    RunFor(0.2);
    EXPECT_NEAR(calledAt, 2.0, 0.05);
    EXPECT_FALSE(engine::Routines::IsRunning(handle));
}

TEST_F(DelayedCalls, InvokeSafeWithoutAnActionEndsQuietly) {
    Owner* owner = Make<Owner>("Owner");
    engine::RoutineHandle handle = MonoExtensions::InvokeSafe(owner, nullptr, 0.5f);
    RunFor(1.0);
    EXPECT_FALSE(engine::Routines::IsRunning(handle));
    EXPECT_FALSE(Logged("Exception"));
}

// First wait 1 s, then every 3 s: 1, 4, 7 ... through both overloads.
TEST_F(DelayedCalls, RepeatingCallsComeAtOneFourSeven) {
    Owner* owner = Make<Owner>("Owner");
    engine::Time::timeScale = 0.f;
    std::vector<double> waits, seconds;
    MonoExtensions::InvokeRepeatingSafe(owner, [&] { waits.push_back(Now()); }, WaitForSecondsRealtime{1.f},
                                        WaitForSecondsRealtime{3.f});
    engine::RoutineHandle bySeconds =
        MonoExtensions::InvokeRepeatingSafe(owner, [&] { seconds.push_back(Now()); }, 1.f, 3.f);
    // 7.5 s takes in the calls at 1, 4 and 7 but not the one due at 10.
    RunFor(7.5);
    for (const auto* calls : {&waits, &seconds}) {
        ASSERT_EQ(calls->size(), 3u);
        EXPECT_NEAR((*calls)[0], 1.0, 0.05);
        EXPECT_NEAR((*calls)[1], 4.0, 0.05);
        EXPECT_NEAR((*calls)[2], 7.0, 0.05);
    }
    // Only one repeat is stopped. The clock then reaches 10.5, past the call due at 10, so the
    // other goes from three calls to four.
    owner->StopRoutine(bySeconds);
    RunFor(3.0);
    EXPECT_EQ(seconds.size(), 3u);
    EXPECT_EQ(waits.size(), 4u);
}

TEST_F(DelayedCalls, DeactivatingTheOwnerStopsRepeatsForGood) {
    Owner* owner = Make<Owner>("Owner");
    int calls = 0;
    MonoExtensions::InvokeRepeatingSafe(owner, [&] { ++calls; }, WaitForSecondsRealtime{1.f},
                                        WaitForSecondsRealtime{1.f});
    // Calls fall at 1 s and 2 s. Reactivating the owner later doesn't bring the repeat back.
    RunFor(2.5);
    EXPECT_EQ(calls, 2);
    owner->gameObject()->SetActive(false);
    RunFor(2.0);
    owner->gameObject()->SetActive(true);
    RunFor(3.0);
    EXPECT_EQ(calls, 2);
}

TEST_F(DelayedCalls, MissingOwnerStartsNothing) {
    EXPECT_FALSE(MonoExtensions::InvokeSafe(nullptr, [] {}, 1.f));
    EXPECT_TRUE(Logged("needs a live behaviour"));
}

TEST_F(DelayedCalls, MainThreadInstanceIsNeverCreated) {
    size_t before = engine::AllObjects(true).size();
    EXPECT_EQ(MainThreadInvoke::Instance(), nullptr);
    EXPECT_EQ(engine::AllObjects(true).size(), before);
}

TEST_F(DelayedCalls, QueuedActionsRunInOrderInOneFrameAndNestedOnesToo) {
    auto* queue = Make<MainThreadInvoke>("MainThread");
    EXPECT_EQ(MainThreadInvoke::Instance(), queue);
    std::vector<int> order;
    queue->Enqueue([&] {
        order.push_back(1);
        // Added while the queue is being run, this action lands behind the one that records 2, yet
        // still runs in the same frame. The null action between them is skipped.
        queue->Enqueue([&] { order.push_back(3); });
    });
    queue->Enqueue(nullptr);
    queue->Enqueue([&] { order.push_back(2); });
    EXPECT_TRUE(order.empty());
    Frame();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

}  // namespace
