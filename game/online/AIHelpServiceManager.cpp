#include "online/AIHelpServiceManager.h"

#include "engine/loop/Engine.h"

namespace {

std::vector<std::string>& Requests() {
    static std::vector<std::string> requests;
    static const bool hooked = [] {
        engine::Engine::AddResetListener([] {
            Requests().clear();
            AIHelpServiceManager::hasNewMessage = false;
        });
        return true;
    }();
    (void)hooked;
    return requests;
}

}  // namespace

void AIHelpServiceManager::ShowMissKeyMessage() { Requests().push_back("ShowMissKeyMessage"); }

void AIHelpServiceManager::Reset() {
    hasNewMessage = false;
    Requests().push_back("Reset");
}

void AIHelpServiceManager::ShowFAQsWithConfig() { Requests().push_back("ShowFAQsWithConfig"); }

void AIHelpServiceManager::ShowCustomRateMessage() { Requests().push_back("ShowCustomRateMessage"); }

const std::vector<std::string>& AIHelpServiceManager::requests() { return Requests(); }
