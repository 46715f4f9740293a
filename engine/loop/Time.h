#pragma once
// Frame time, read by everyone and written only by the frame loop (except the settable scales).

namespace engine {

namespace detail {
// Every frame writes all of these and most systems read some: kept on one cache line rather than
// scattered wherever the linker puts a dozen separate variables. Constant-initialised, so no
// guard; Time's names are references bound to it at compile time, read as the fields themselves.
struct alignas(64) FrameTimes {
    float timeScale = 1.f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.f / 3.f;
    float deltaTime = 0.f;
    float unscaledDeltaTime = 0.f;
    float time = 0.f;
    float unscaledTime = 0.f;
    float realtimeSinceStartup = 0.f;
    float fixedTime = 0.f;
    int frameCount = 0;
    double timeAsDouble = 0.0;
    double unscaledTimeAsDouble = 0.0;
    double realtimeAsDouble = 0.0;
};
static_assert(sizeof(FrameTimes) == 64);
inline constinit FrameTimes frameTimes;
}  // namespace detail

struct Time {
    // Settable by the game.
    static inline float& timeScale = detail::frameTimes.timeScale;
    static inline float& fixedDeltaTime = detail::frameTimes.fixedDeltaTime;
    static inline float& maximumDeltaTime = detail::frameTimes.maximumDeltaTime;

    // Written by the frame loop.
    static inline float& deltaTime = detail::frameTimes.deltaTime;
    static inline float& unscaledDeltaTime = detail::frameTimes.unscaledDeltaTime;
    static inline float& time = detail::frameTimes.time;
    static inline float& unscaledTime = detail::frameTimes.unscaledTime;
    static inline float& realtimeSinceStartup = detail::frameTimes.realtimeSinceStartup;
    static inline float& fixedTime = detail::frameTimes.fixedTime;
    static inline int& frameCount = detail::frameTimes.frameCount;

    // Double-precision twins, so long runs and exact schedules do not drift.
    static inline double& timeAsDouble = detail::frameTimes.timeAsDouble;
    static inline double& unscaledTimeAsDouble = detail::frameTimes.unscaledTimeAsDouble;
    static inline double& realtimeAsDouble = detail::frameTimes.realtimeAsDouble;

    static void Reset();
};

}  // namespace engine
