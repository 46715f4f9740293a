#pragma once
// A critically damped approach of a value to a target, as a spring with no overshoot.
#include <algorithm>

namespace engine::Mathf {

// Moves `current` towards `target` over about `smoothTime` seconds; `currentVelocity` carries the
// spring's speed from call to call.
inline float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // No overshoot past the target.
    if ((target - current > 0.f) == (output > target)) {
        output = target;
        currentVelocity = deltaTime > 0 ? (output - target) / deltaTime : 0.f;
    }
    return output;
}

}  // namespace engine::Mathf
