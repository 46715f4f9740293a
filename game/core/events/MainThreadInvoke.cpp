/*
 * Carries work from other threads into the frame loop: Enqueue appends under the lock and Update
 * takes actions out one at a time until the queue is empty, so an action enqueued by a running
 * action still runs in that same Update.
 */
#include "core/events/MainThreadInvoke.h"

#include "engine/core/Registry.h"

REGISTER_COMPONENT(MainThreadInvoke);

MainThreadInvoke* MainThreadInvoke::Instance() {
    // A failed search leaves nothing stored, so the next call searches the scenes again.
    if (!Current()) current_ = engine::Handle<MainThreadInvoke>(engine::FindObjectOfType<MainThreadInvoke>());
    return Current();
}

void MainThreadInvoke::Enqueue(std::function<void()> action) {
    std::lock_guard<std::mutex> guard(lock_);
    _queues.push_back(std::move(action));
}

void MainThreadInvoke::Awake() {
    if (gameObject()->isRoot()) engine::MarkPersistent(gameObject());
}

void MainThreadInvoke::Update() {
    for (;;) {
        std::function<void()> action;
        {
            // The lock is never held while an action runs, so an action may enqueue more.
            std::lock_guard<std::mutex> guard(lock_);
            if (_queues.empty()) return;
            action = std::move(_queues.front());
            _queues.pop_front();
        }
        if (action) action();
    }
}
