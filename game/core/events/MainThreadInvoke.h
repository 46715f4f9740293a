#pragma once
// A persistent component that runs actions handed to it (from any thread) on the main thread,
// once per frame, in the order they were enqueued.
#include <deque>
#include <functional>
#include <mutex>

#include "core/events/SceneSingleton.h"
#include "engine/core/GameObject.h"

class MainThreadInvoke : public SceneSingleton<MainThreadInvoke> {
public:
    // The stored instance, else the first one found in the loaded scenes; never created.
    static MainThreadInvoke* Instance();

    // Thread-safe.
    void Enqueue(std::function<void()> action);

    void Awake() override;
    void Update() override;

private:
    std::mutex lock_;
    std::deque<std::function<void()>> _queues;
};
