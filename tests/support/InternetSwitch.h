#pragma once
// Whether the game sees the internet, switched by a test: places the reachability watcher with its
// verifier, whose probe answers as told while the machine's network link is up or down with it, and
// lets each answer settle before returning.
#include <atomic>
#include <memory>

#include "engine/core/Object.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/net/Reachability.h"

namespace testsupport {

class InternetSwitch {
public:
    // Call once the engine runs; starts online.
    void Place(engine::HeadlessDriver& driver);
    void Set(bool online);

private:
    void Settle();

    engine::HeadlessDriver* driver_ = nullptr;
    std::shared_ptr<std::atomic<bool>> online_ = std::make_shared<std::atomic<bool>>(true);
    engine::Handle<engine::ReachabilityVerifier> verifier_;
};

}  // namespace testsupport
