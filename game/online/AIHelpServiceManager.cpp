/*
 * Connects the game to the support-chat service and holds its unread-message state. DoInit starts
 * the service; the ready callback then sends the player's details and starts polling, and each
 * polled count passes through OnMessageCountArrivedCallback to the one registered listener. The
 * screen openers send the player's details again before they show anything, so support sees
 * current gems and spending. An engine reset clears the listener and the state fields.
 */
#include "online/AIHelpServiceManager.h"

#include <cstdio>
#include <utility>

#include <nlohmann/json.hpp>

#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "engine/l10n/Localization.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/SystemInfo.h"
#include "engine/services/RemoteConfig.h"

namespace {

// Holds the single listener slot. The first call also registers the reset hook, and the static
// flag keeps later calls from registering it again. The hook clears the public state fields too,
// so a reset reaches them only if this function has been called before it.
std::function<void()>& NewMsgListener() {
    static std::function<void()> listener;
    static const bool hooked = [] {
        engine::Engine::AddResetListener([] {
            NewMsgListener() = nullptr;
            AIHelpServiceManager::aiHelpInited = false;
            AIHelpServiceManager::hasNewMessage = false;
            AIHelpServiceManager::unreadMsgCount = 0;
        });
        return true;
    }();
    (void)hooked;
    return listener;
}

void RaiseNewMsg() {
    if (auto& listener = NewMsgListener()) listener();
}

// Builds the settings shared by the screen openers. An empty welcome term skips the translation
// lookup and leaves the welcome message at its default.
engine::SupportConversationConfig HumanSupport(std::string welcomeTerm, std::string storyNode) {
    engine::SupportConversationConfig config;
    config.alwaysShowHumanSupport = true;
    config.intentHumanSupport = true;
    if (!welcomeTerm.empty()) config.welcomeMessage = engine::Localization::GetTranslation(welcomeTerm);
    config.storyNode = std::move(storyNode);
    return config;
}

}  // namespace

void AIHelpServiceManager::DoInit() {
    // Called only to register the reset hook, so a reset clears the unread state even when no
    // listener was ever set. It stands before the early return so that it happens even if the
    // service is already running.
    NewMsgListener();
    if (engine::SupportChat::IsInitialized()) return;
    engine::SupportChatHandlers handlers;
    handlers.onInitialized = [] { OnAIHelpInitializedCallback(); };
    handlers.onFormSubmitted = [] { engine::Log::Info("AIHelp: support form submitted"); };
    handlers.onOpened = [] { engine::Log::Info("AIHelp: support screen opened"); };
    handlers.onClosed = [] { engine::Log::Info("AIHelp: support screen closed"); };
    engine::SupportChat::Initialize(engine::RemoteConfig::GetString(AppKeySetting),
                                    engine::RemoteConfig::GetString(DomainSetting),
                                    engine::RemoteConfig::GetString(AppIdSetting), std::move(handlers));
}

std::string AIHelpServiceManager::UserTag(float totalPurchases) {
    // The higher threshold has to be tested first: 40 also passes the test above 0 and would
    // otherwise be tagged "PURCHASER".
    if (totalPurchases >= 32.f) return "VIP_USER";
    if (totalPurchases > 0.f) return "PURCHASER";
    return "FREE";
}

engine::SupportUserInfo AIHelpServiceManager::UserInfo() {
    float spent = 0.f;
    int gems = 0;
    // Without a data manager the zeros stand, so the player is reported with no gems and the tag
    // "FREE".
    if (DataManager* data = DataManager::GetInstance()) {
        spent = data->GetDataCurrency().TotalPurchases();
        gems = data->GetDataCurrency().Gems();
    }
    const std::string userId = std::to_string(DataLoginUtils::SyncUserId());
    char spentText[32];
    // "%g" keeps six significant digits and drops trailing zeros, so 4.99 is sent as "4.99" and 40
    // as "40", where std::to_string would give "4.990000" and "40.000000".
    std::snprintf(spentText, sizeof spentText, "%g", static_cast<double>(spent));
    nlohmann::ordered_json custom = { { "user_id", userId },
                                      { "device_id", DataLoginUtils::GetDeviceID() },
                                      { "os", "ANDROID" },
                                      { "device_name", engine::SystemInfo::deviceName() },
                                      { "version", engine::Application::version() },
                                      { "gem", std::to_string(gems) },
                                      { "money_spent", spentText },
                                      { "buy_inapp", spentText } };
    return { userId, DataLoginUtils::SyncFullName(), UserTag(spent), custom.dump() };
}

void AIHelpServiceManager::UpdateUserInfo() {
    engine::SupportChat::UpdateUserInfo(UserInfo());
    engine::SupportChat::SetPushToken(DataLoginUtils::GetOneSignalToken(), PushPlatform);
}

void AIHelpServiceManager::ShowFAQsWithConfig() {
    UpdateUserInfo();
    engine::SupportConversationConfig config = HumanSupport("", "");
    config.alwaysShowConversationEntry = true;
    engine::SupportChat::ShowAllFAQSections(config);
}

void AIHelpServiceManager::ShowFAQsWithConfig1(const std::string& faqId) {
    UpdateUserInfo();
    engine::SupportChat::ShowSingleFAQ(faqId, HumanSupport("", ""));
}

void AIHelpServiceManager::ShowCustomRateMessage() {
    UpdateUserInfo();
    engine::SupportChat::ShowConversation(HumanSupport("AiHelp/chat_boot", "rate message"));
}

void AIHelpServiceManager::ShowMissKeyMessage() {
    engine::Log::Info("Support chat: opening the missing-key conversation");
    UpdateUserInfo();
    engine::SupportChat::ShowConversation(HumanSupport("AIHelp/aihelp_chat_custom_message", "miss key"));
}

void AIHelpServiceManager::ShowConversationWithConfig() {
    engine::Log::Info("Support chat: opening a conversation");
    UpdateUserInfo();
    engine::SupportChat::ShowConversation(HumanSupport("AIHelp/aihelp_chat_custom_message", ""));
}

void AIHelpServiceManager::Reset() {
    // Both fields are cleared before the listener runs, so a badge that reads them from its
    // callback sees the new state.
    unreadMsgCount = 0;
    hasNewMessage = false;
    RaiseNewMsg();
}

// There is one slot, so a new listener replaces the earlier one, and an empty function silences
// the notices.
void AIHelpServiceManager::SetOnAiHelpNewMsg(std::function<void()> listener) { NewMsgListener() = std::move(listener); }

void AIHelpServiceManager::OnAIHelpInitializedCallback() {
    aiHelpInited = true;
    UpdateUserInfo();
    engine::Log::Info("AIHelp: support chat ready");
    engine::SupportChat::StartUnreadMessageCountPolling([](int count) { OnMessageCountArrivedCallback(count); });
}

void AIHelpServiceManager::OnMessageCountArrivedCallback(int msgCount) {
    engine::Log::Info("msgCount = " + std::to_string(msgCount));
    unreadMsgCount = msgCount;
    // A count of 3 sets the flag and 0 clears it. The listener is told in both cases, even when
    // the count has not changed.
    hasNewMessage = msgCount > 0;
    RaiseNewMsg();
}
