#pragma once
// Runs the game without a window on a fixed step, as fast as the CPU allows. Scaled time, real
// time and the wall clock advance together, so a run is deterministic.
#include <functional>

namespace engine {

class HeadlessDriver {
public:
    explicit HeadlessDriver(double step = 1.0 / 60.0);

    void Frame();
    // Runs whole frames covering `seconds` of real time.
    void RunFor(double seconds);
    // Runs frames until `pred` holds (checked before each frame) or `timeout` seconds of real time
    // have passed; returns whether it held.
    bool RunUntil(const std::function<bool()>& pred, double timeout);

    double step() const { return step_; }
    long framesRun() const { return frames_; }

private:
    double step_;
    long frames_ = 0;
};

}  // namespace engine
