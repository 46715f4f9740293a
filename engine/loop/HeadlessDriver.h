#pragma once
// Runs the game without a window on a fixed step, as fast as the CPU allows. Scaled time, real
// time and the wall clock advance together, so a run is deterministic; they hold while a request
// that asks for it is in flight.
#include <chrono>
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine {

class GameObject;

class HeadlessDriver {
public:
    explicit HeadlessDriver(double step = 1.0 / 60.0);

    void Frame();
    // Runs whole frames covering `seconds` of real time.
    void RunFor(double seconds);
    // Runs frames until `pred` holds (checked before each frame) or `timeout` seconds of real time
    // have passed; returns whether it held.
    bool RunUntil(const std::function<bool()>& pred, double timeout);

    // ---- input, injected through the same path the window uses; each runs the frames it needs ----
    // Taps the centre of an active object: its rect for UI, its collider or position through the
    // main camera for a world object. False, with a log line, when it is missing or not on screen.
    bool Tap(const std::string& path);
    bool Tap(GameObject* object);
    void PointerDown(float x, float y, int id = 0);
    void PointerMove(float x, float y, int id = 0);
    void PointerUp(float x, float y, int id = 0);
    // Presses at `from`, moves to `to` evenly over `seconds` of frames, and releases there.
    void Drag(Vec2 from, Vec2 to, float seconds, int id = 0);
    void Key(KeyCode key, bool down);
    void PressKey(KeyCode key);
    void Type(const std::string& text);
    // Where Tap would press on the object, if it is on screen.
    static bool ScreenPointOf(GameObject* object, Vec2& out);

    // A run bounded to `realSeconds` (its --run-for) waits for held requests no later than that
    // long after this call: past it, frames run on whatever the network does.
    void LimitHeldWaits(double realSeconds);

    double step() const { return step_; }
    long framesRun() const { return frames_; }

    // Called before every frame, between two frames: where a program that was asked to stop (a
    // signal) can save and end without cutting a frame in half.
    static inline std::function<void(HeadlessDriver&)> beforeFrame;

private:
    double step_;
    long frames_ = 0;
    std::chrono::steady_clock::time_point heldWaitsEnd_ = std::chrono::steady_clock::time_point::max();
};

}  // namespace engine
