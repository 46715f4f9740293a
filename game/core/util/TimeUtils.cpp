#include "core/util/TimeUtils.h"

#include "engine/loop/Time.h"
#include "engine/platform/Clock.h"

float TimeUtils::RunningTime() { return engine::Time::realtimeSinceStartup; }

void TimeUtils::SyncServerTime(engine::DateTime serverTime) {
    m_TimeSinceStartup = RunningTime();
    m_ServerTime = serverTime;
    // An unspecified value is taken as UTC by the local conversion.
    m_ServerTimeToLocal = serverTime.ToLocalTime();
    useServerTime = true;
}

engine::DateTime TimeUtils::GetStableServerTime() {
    if (!useServerTime) return engine::Clock::UtcNow();
    m_TempServerTime = m_ServerTime;
    const float elapsed = RunningTime() - m_TimeSinceStartup;
    return m_TempServerTime.AddSeconds(elapsed);
}

engine::DateTime TimeUtils::GetStableLocalTime() {
    if (!useServerTime) return engine::Clock::Now();
    m_TempLocalTime = m_ServerTimeToLocal;
    const float elapsed = RunningTime() - m_TimeSinceStartup;
    return m_TempLocalTime.AddSeconds(elapsed);
}
