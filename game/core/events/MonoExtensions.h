#pragma once
// Delayed and repeating calls on a behaviour, measured in real time so they go on while the
// game's time scale is 0. Each call starts one routine on the behaviour and returns its handle;
// the routine stops with its owner (deactivated or destroyed) or through StopRoutine(handle).
#include <functional>

#include "engine/core/Component.h"

// A wait of real seconds, reused for every repeat of a repeating call.
struct WaitForSecondsRealtime {
    float seconds = 0.f;
};

struct MonoExtensions {
    static engine::RoutineHandle InvokeSafe(engine::Behaviour* behavior, std::function<void()> method,
                                            float delayInSeconds);
    static engine::RoutineHandle InvokeRepeatingSafe(engine::Behaviour* behavior, std::function<void()> method,
                                                     WaitForSecondsRealtime waitForSecondsRealTime,
                                                     WaitForSecondsRealtime waitForSecondRepeat);
    static engine::RoutineHandle InvokeRepeatingSafe(engine::Behaviour* behavior, std::function<void()> method,
                                                     float delayInSeconds, float repeatRateInSeconds);

private:
    static engine::Routine InvokeSafeRoutine(std::function<void()> method, float delayInSeconds);
    static engine::Routine InvokeSafeRepeatingRoutine(std::function<void()> method,
                                                      WaitForSecondsRealtime waitForSecondsRealTime,
                                                      WaitForSecondsRealtime waitForSecondRepeat);
    static engine::Routine InvokeSafeRepeatingRoutine(std::function<void()> method, float delayInSeconds,
                                                      float repeatRateInSeconds);
};
