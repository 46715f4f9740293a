/*
 * Puts the shared frame times back to their starting values, among them a fixed step of 0.02 s.
 */
#include "engine/loop/Time.h"

namespace engine {

void Time::Reset() {
    timeScale = 1.f;
    fixedDeltaTime = 0.02f;
    maximumDeltaTime = 1.f / 3.f;
    deltaTime = unscaledDeltaTime = time = unscaledTime = realtimeSinceStartup = fixedTime = 0.f;
    frameCount = 0;
    timeAsDouble = unscaledTimeAsDouble = realtimeAsDouble = 0.0;
}

}  // namespace engine
