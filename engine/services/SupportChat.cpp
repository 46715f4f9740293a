/*
 * Keeps one State record of the set-up and of what the game asked for, which the getters at the
 * end read back. Initialize has to succeed first: until then the requests go through Ready, which
 * logs and drops them. Requests that open a screen add it to the record and queue the matching
 * handler through MainThread::Post, so a caller gets control back before its handler runs.
 */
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
    SupportUserInfo userInfo;
    int userInfoUpdates = 0;
    std::string pushToken;
    int pushPlatform = 0;
    std::vector<SupportScreen> screens;
    std::function<void(int)> onCount;
};

State& S() { return ServiceState<State>(); }

// Takes a pointer to the member rather than a copy of the handler, so the handler is looked up in
// the state when the posted call runs. An unset handler is skipped at that point.
void Report(std::function<void()> SupportChatHandlers::*which) {
    MainThread::Post([which] {
        const auto& handler = S().handlers.*which;
        if (handler) handler();
    });
}

bool Ready(const char* what) {
    if (S().initialized) return true;
    Log::Info(std::string("SupportChat: not set up; ") + what + " ignored");
    return false;
}

}  // namespace

// Both refusals return before anything is stored, so a set-up without a key or domain can be tried
// again later, while one that succeeded blocks all further ones until the state is reset. An empty
// appId is accepted.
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

void SupportChat::UpdateUserInfo(const SupportUserInfo& info) {
    if (!Ready("user information")) return;
    S().userInfo = info;
    ++S().userInfoUpdates;
}

void SupportChat::SetPushToken(const std::string& token, int platform) {
    if (!Ready("push token")) return;
    S().pushToken = token;
    S().pushPlatform = platform;
}

void SupportChat::ShowAllFAQSections(const SupportConversationConfig& config) {
    if (!Ready("FAQ")) return;
    S().screens.push_back({ "faq", config });
    Report(&SupportChatHandlers::onOpened);
}

void SupportChat::ShowSingleFAQ(const std::string& faqId, const SupportConversationConfig& config) {
    if (!Ready("FAQ entry")) return;
    S().screens.push_back({ "faq:" + faqId, config });
    Report(&SupportChatHandlers::onOpened);
}

// Queues two events for one screen, opened before closed, so handlers that pair the two stay
// balanced.
void SupportChat::ShowConversation(const SupportConversationConfig& config) {
    if (!Ready("conversation")) return;
    S().screens.push_back({ "conversation", config });
    Report(&SupportChatHandlers::onOpened);
    Report(&SupportChatHandlers::onClosed);
}

void SupportChat::StartUnreadMessageCountPolling(std::function<void(int)> onCount) {
    if (!Ready("unread polling")) return;
    S().onCount = std::move(onCount);
}

int SupportChat::initializations() { return S().initializations; }
bool SupportChat::hadAppKey() { return S().hadKey; }
const std::string& SupportChat::domain() { return S().domain; }
const std::string& SupportChat::appId() { return S().appId; }
const SupportUserInfo& SupportChat::userInfo() { return S().userInfo; }
int SupportChat::userInfoUpdates() { return S().userInfoUpdates; }
const std::string& SupportChat::pushToken() { return S().pushToken; }
int SupportChat::pushPlatform() { return S().pushPlatform; }
const std::vector<SupportScreen>& SupportChat::screens() { return S().screens; }
bool SupportChat::polling() { return static_cast<bool>(S().onCount); }

// There is no Ready check here: the callback is looked up when the posted call runs, and a count
// that finds none is dropped.
void SupportChat::ReportUnreadCount(int count) {
    MainThread::Post([count] {
        if (S().onCount) S().onCount(count);
    });
}

}  // namespace engine
