#include "engine/loop/MainThread.h"

#include <deque>
#include <mutex>

#include "engine/loop/Lifecycle.h"

namespace engine {
namespace {
std::mutex mutex;
std::deque<std::function<void()>> queue;
}  // namespace

void MainThread::Post(std::function<void()> action) {
    std::lock_guard lock(mutex);
    queue.push_back(std::move(action));
}

void MainThread::Drain() {
    for (;;) {
        std::function<void()> next;
        {
            std::lock_guard lock(mutex);
            if (queue.empty()) return;
            next = std::move(queue.front());
            queue.pop_front();
        }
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
}

}  // namespace engine
