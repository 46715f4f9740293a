#include "engine/loop/HeadlessDriver.h"

#include <cmath>

#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"

namespace engine {

HeadlessDriver::HeadlessDriver(double step) : step_(step > 0 ? step : 1.0 / 60.0) {
    Application::SetHeadless(true);
    if (!Clock::IsManual()) Clock::SetUtcNow(Clock::UtcNow());
    if (!Engine::IsInitialized()) Engine::Init();
}

void HeadlessDriver::Frame() {
    Clock::Advance(step_);
    Engine::Frame(step_);
    ++frames_;
}

void HeadlessDriver::RunFor(double seconds) {
    const long count = std::lround(seconds / step_);
    for (long i = 0; i < count && !Application::isQuitRequested(); ++i) Frame();
}

bool HeadlessDriver::RunUntil(const std::function<bool()>& pred, double timeout) {
    const long limit = std::lround(timeout / step_);
    for (long i = 0; i < limit; ++i) {
        if (pred()) return true;
        Frame();
    }
    return pred();
}

}  // namespace engine
