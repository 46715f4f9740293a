#include "engine/services/SupportChat.h"

#include "engine/loop/MainThread.h"
#include "engine/platform/Log.h"
#include "engine/services/ServiceState.h"

namespace engine {
namespace {

struct State {
    SupportChatHandlers handlers;
    bool initialized = false;
    bool hadKey = false;
    std::string domain, appId;
    int initializations = 0;
    int conversations = 0;
};

State& S() { return ServiceState<State>(); }

void Report(std::function<void()> SupportChatHandlers::*which) {
    MainThread::Post([which] {
        const auto& handler = S().handlers.*which;
        if (handler) handler();
    });
}

}  // namespace

bool SupportChat::Initialize(const std::string& appKey, const std::string& domain, const std::string& appId,
                             SupportChatHandlers handlers) {
    State& s = S();
    if (s.initialized) {
        Log::Warning("SupportChat: already set up; a second set-up is ignored");
        return false;
    }
    if (appKey.empty() || domain.empty()) {
        Log::Info("SupportChat: no app key or domain in the settings; the support chat stays off");
        return false;
    }
    s.initialized = true;
    s.hadKey = true;
    s.domain = domain;
    s.appId = appId;
    ++s.initializations;
    s.handlers = std::move(handlers);
    Report(&SupportChatHandlers::onInitialized);
    return true;
}

bool SupportChat::IsInitialized() { return S().initialized; }

void SupportChat::OpenConversation(const std::string& welcomeTerm) {
    if (!S().initialized) {
        Log::Info("SupportChat: not set up; conversation '" + welcomeTerm + "' not opened");
        return;
    }
    ++S().conversations;
    Report(&SupportChatHandlers::onFormShown);
    Report(&SupportChatHandlers::onOpened);
    Report(&SupportChatHandlers::onClosed);
}

int SupportChat::initializations() { return S().initializations; }
bool SupportChat::hadAppKey() { return S().hadKey; }
const std::string& SupportChat::domain() { return S().domain; }
const std::string& SupportChat::appId() { return S().appId; }
int SupportChat::conversationsOpened() { return S().conversations; }

}  // namespace engine
