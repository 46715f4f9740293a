#pragma once
// An HTTP server on 127.0.0.1 for network tests, and a pump that runs frames until the network has
// answered: it waits on the client's deliveries, never on a fixed sleep.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "engine/loop/HeadlessDriver.h"
#include "engine/net/Http.h"

namespace testsupport {

class LoopbackServer {
public:
    LoopbackServer() = default;
    ~LoopbackServer() { Stop(); }
    // Routes are added on `server` before Start.
    void Start() {
        // One request per connection, so stopping never waits out a kept-alive client.
        server.set_keep_alive_max_count(1);
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    void Stop() {
        Release();
        if (!thread.joinable()) return;
        server.stop();
        thread.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    // A handler that must not answer yet waits here until Release (or Stop).
    void Hold() {
        std::unique_lock lock(mutex);
        cv.wait(lock, [this] { return released; });
    }
    void Release() {
        {
            std::lock_guard lock(mutex);
            released = true;
        }
        cv.notify_all();
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable cv;
    bool released = false;
};

// Runs frames until `pred` holds or `realSeconds` of wall time passed; while requests run it waits
// between frames for the network to post something, so game time does not race ahead of the network.
inline bool PumpUntil(engine::HeadlessDriver& driver, const std::function<bool()>& pred, double realSeconds = 10.0) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (std::chrono::steady_clock::now() < end) {
        driver.Frame();
        if (pred()) return true;
        if (engine::Http::Running() > 0) engine::Http::WaitForDelivery(0.02);
    }
    return pred();
}

}  // namespace testsupport
