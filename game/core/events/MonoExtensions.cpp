/*
 * Starts delayed and repeating calls as coroutines owned by a behaviour. The public methods check
 * the owner, build the matching private routine and pass it to StartRoutine; a refused owner gives
 * an empty handle and no routine. An empty method is accepted: the waits still run, but nothing is
 * called.
 */
#include "core/events/MonoExtensions.h"

#include "engine/platform/Log.h"

namespace {

// The destroyed state is read through the pointer, so the behaviour's memory must still exist when
// this is called.
bool CheckOwner(const engine::Behaviour* behavior) {
    if (behavior && !behavior->IsDestroyed()) return true;
    engine::Log::Error("MonoExtensions: a delayed call needs a live behaviour to run on; nothing is started");
    return false;
}

}  // namespace

engine::RoutineHandle MonoExtensions::InvokeSafe(engine::Behaviour* behavior, std::function<void()> method,
                                                 float delayInSeconds) {
    if (!CheckOwner(behavior)) return {};
    return behavior->StartRoutine(InvokeSafeRoutine(std::move(method), delayInSeconds));
}

engine::RoutineHandle MonoExtensions::InvokeRepeatingSafe(engine::Behaviour* behavior, std::function<void()> method,
                                                          WaitForSecondsRealtime waitForSecondsRealTime,
                                                          WaitForSecondsRealtime waitForSecondRepeat) {
    if (!CheckOwner(behavior)) return {};
    return behavior->StartRoutine(
        InvokeSafeRepeatingRoutine(std::move(method), waitForSecondsRealTime, waitForSecondRepeat));
}

engine::RoutineHandle MonoExtensions::InvokeRepeatingSafe(engine::Behaviour* behavior, std::function<void()> method,
                                                          float delayInSeconds, float repeatRateInSeconds) {
    if (!CheckOwner(behavior)) return {};
    return behavior->StartRoutine(InvokeSafeRepeatingRoutine(std::move(method), delayInSeconds, repeatRateInSeconds));
}

// The method is taken by value so that it lives in the coroutine's frame. A reference would
// dangle, since the caller has returned long before the wait ends.
engine::Routine MonoExtensions::InvokeSafeRoutine(std::function<void()> method, float delayInSeconds) {
    co_await engine::WaitRealtime(delayInSeconds);
    if (method) method();
}

engine::Routine MonoExtensions::InvokeSafeRepeatingRoutine(std::function<void()> method,
                                                           WaitForSecondsRealtime waitForSecondsRealTime,
                                                           WaitForSecondsRealtime waitForSecondRepeat) {
    co_await engine::WaitRealtime(waitForSecondsRealTime.seconds);
    // The loop has no exit of its own and runs until the routine is stopped. Each wait starts
    // after the method returns: a first delay of 2 and a repeat of 0.5 give calls at about 2, 2.5
    // and 3 seconds, later if the method itself takes time. The wait is also what hands control
    // back between calls.
    for (;;) {
        if (method) method();
        co_await engine::WaitRealtime(waitForSecondRepeat.seconds);
    }
}

engine::Routine MonoExtensions::InvokeSafeRepeatingRoutine(std::function<void()> method, float delayInSeconds,
                                                           float repeatRateInSeconds) {
    // Same schedule as the overload above, with the two waits given as plain seconds.
    co_await engine::WaitRealtime(delayInSeconds);
    for (;;) {
        if (method) method();
        co_await engine::WaitRealtime(repeatRateInSeconds);
    }
}
