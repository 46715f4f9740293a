#pragma once
// Frame time, read by everyone and written only by the frame loop (except the settable scales).

namespace engine {

struct Time {
    // Settable by the game.
    static inline float timeScale = 1.f;
    static inline float fixedDeltaTime = 0.02f;
    static inline float maximumDeltaTime = 1.f / 3.f;

    // Written by the frame loop.
    static inline float deltaTime = 0.f;
    static inline float unscaledDeltaTime = 0.f;
    static inline float time = 0.f;
    static inline float unscaledTime = 0.f;
    static inline float realtimeSinceStartup = 0.f;
    static inline float fixedTime = 0.f;
    static inline int frameCount = 0;

    // Double-precision twins, so long runs and exact schedules do not drift.
    static inline double timeAsDouble = 0.0;
    static inline double unscaledTimeAsDouble = 0.0;
    static inline double realtimeAsDouble = 0.0;

    static void Reset();
};

}  // namespace engine
