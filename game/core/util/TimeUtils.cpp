#include "core/util/TimeUtils.h"

#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/platform/Clock.h"

namespace {

// A fresh engine's running time starts again at zero: the server time synced against the last one's
// would stand still or run backwards, and it would hide the device clock the new one is given.
const bool forgetOnReset = (engine::Engine::AddResetListener([] { TimeUtils::ForgetServerTime(); }), true);

}  // namespace

void TimeUtils::ForgetServerTime() {
    useServerTime = false;
    m_TimeSinceStartup = 0.f;
    m_ServerTime = m_ServerTimeToLocal = m_TempLocalTime = m_TempServerTime = engine::DateTime();
}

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
