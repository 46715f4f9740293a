#pragma once
// The clock of every timer: the device's time until the server first tells its time, then the
// server's time advanced by the app's real running time, so moving the device clock moves nothing.
#include "engine/platform/DateTime.h"

struct TimeUtils {
    static void SyncServerTime(engine::DateTime serverTime);

    static engine::DateTime StableServerTime() { return GetStableServerTime(); }
    static engine::DateTime GetStableServerTime();
    static engine::DateTime StableLocalTime() { return GetStableLocalTime(); }
    static engine::DateTime GetStableLocalTime();
    // Accepted and ignored: the clocks are only moved by a sync.
    static void SetStableServerTime(engine::DateTime) {}
    static void SetStableLocalTime(engine::DateTime) {}

    static bool IsSynced() { return useServerTime; }
    // Back to the device's time until the next sync.
    static void ForgetServerTime();

private:
    static float RunningTime();

    static inline float m_TimeSinceStartup = 0.f;
    static inline bool useServerTime = false;
    static inline engine::DateTime m_ServerTime;
    static inline engine::DateTime m_ServerTimeToLocal;
    static inline engine::DateTime m_TempLocalTime;
    static inline engine::DateTime m_TempServerTime;
};
