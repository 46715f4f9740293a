#include "online/AIHelpServiceManager.h"

#include <utility>

#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/SupportChat.h"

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

void AIHelpServiceManager::DoInit() {
    if (engine::SupportChat::IsInitialized()) return;
    engine::SupportChatHandlers handlers;
    handlers.onInitialized = [] { engine::Log::Info("AIHelp: support chat ready"); };
    handlers.onFormShown = [] { engine::Log::Info("AIHelp: support form shown"); };
    handlers.onOpened = [] { engine::Log::Info("AIHelp: support chat opened"); };
    handlers.onClosed = [] { hasNewMessage = false; };
    engine::SupportChat::Initialize(engine::RemoteConfig::GetString(AppKeySetting),
                                    engine::RemoteConfig::GetString(DomainSetting),
                                    engine::RemoteConfig::GetString(AppIdSetting), std::move(handlers));
}

void AIHelpServiceManager::ShowMissKeyMessage() { Requests().push_back("ShowMissKeyMessage"); }

void AIHelpServiceManager::Reset() {
    hasNewMessage = false;
    Requests().push_back("Reset");
}

void AIHelpServiceManager::ShowFAQsWithConfig() { Requests().push_back("ShowFAQsWithConfig"); }

void AIHelpServiceManager::ShowCustomRateMessage() { Requests().push_back("ShowCustomRateMessage"); }

const std::vector<std::string>& AIHelpServiceManager::requests() { return Requests(); }
