#pragma once
// Hands work from any thread to the main thread; drained once per frame.
#include <functional>

namespace engine {

struct MainThread {
    static void Post(std::function<void()> action);  // thread-safe
    // Runs queued actions in order; actions posted while draining run in the same drain.
    static void Drain();
    static int Pending();
    static void Clear();
};

}  // namespace engine
