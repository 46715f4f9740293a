/*
 * A locked queue carries actions from posting threads to the thread that calls Drain(), with an
 * atomic copy of its size beside it so an idle frame takes no lock.
 */
#include "engine/loop/MainThread.h"

#include <atomic>
#include <deque>
#include <mutex>

#include "engine/loop/Lifecycle.h"

namespace engine {
namespace {
std::mutex mutex;
std::deque<std::function<void()>> queue;
std::atomic<size_t> queued{0};  // queue.size(), readable without the lock: Drain runs every frame
}  // namespace

void MainThread::Post(std::function<void()> action) {
    std::lock_guard lock(mutex);
    queue.push_back(std::move(action));
    queued.store(queue.size(), std::memory_order_release);
}

void MainThread::Drain() {
    for (;;) {
        if (queued.load(std::memory_order_acquire) == 0) return;
        std::function<void()> next;
        {
            std::lock_guard lock(mutex);
            // The count was read without the lock, so the queue may have been emptied since.
            if (queue.empty()) return;
            next = std::move(queue.front());
            queue.pop_front();
            queued.store(queue.size(), std::memory_order_release);
        }
        // Runs after the lock is released: an action may call Post, which would otherwise lock the
        // same non-recursive mutex again.
        if (next) Lifecycle::Guard("a main-thread action", next);
    }
}

int MainThread::Pending() {
    std::lock_guard lock(mutex);
    return static_cast<int>(queue.size());
}

void MainThread::Clear() {
    std::lock_guard lock(mutex);
    queue.clear();
    queued.store(0, std::memory_order_release);
}

}  // namespace engine
