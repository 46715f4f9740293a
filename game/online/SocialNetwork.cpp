#include "online/SocialNetwork.h"

#include "engine/loop/Engine.h"

namespace {

std::vector<SocialNetworkAppEvent>& Events() {
    static std::vector<SocialNetworkAppEvent> events;
    static const bool hooked = [] {
        engine::Engine::AddResetListener([] {
            Events().clear();
            SocialNetwork::isInitialized = false;
        });
        return true;
    }();
    (void)hooked;
    return events;
}

}  // namespace

void SocialNetwork::LogAppEvent(const std::string& name, float valueToSum, std::map<std::string, std::string> parameters) {
    Events().push_back({name, valueToSum, std::move(parameters)});
}

const std::vector<SocialNetworkAppEvent>& SocialNetwork::appEvents() { return Events(); }
