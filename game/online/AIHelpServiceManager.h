#pragma once
// The support-chat wrapper: starts the service from the settings, tells it who the player is, opens
// its FAQ and conversation screens at the game's entry points and keeps the unread-message state
// that the map's and the settings' badges show. The state lives in memory for the app run.
#include <functional>
#include <string>

#include "engine/services/SupportChat.h"

struct AIHelpServiceManager {
    static inline bool aiHelpInited = false;
    static inline bool hasNewMessage = false;
    static inline int unreadMsgCount = 0;
    // Settings keys of the service's set-up; the key is a secret and is never logged.
    static constexpr const char* AppKeySetting = "support_chat_app_key";
    static constexpr const char* DomainSetting = "support_chat_domain";
    static constexpr const char* AppIdSetting = "support_chat_app_id";
    // The service's code for the push platform of the token it is given.
    static constexpr int PushPlatform = 2;

    // Sets the support-chat service up with the app's key, domain and id from the settings, once.
    static void DoInit();
    // The player's id, name, purchase tag and custom data, then the push token.
    static void UpdateUserInfo();
    static engine::SupportUserInfo UserInfo();
    // "VIP_USER" from 32 spent, "PURCHASER" above 0, else "FREE".
    static std::string UserTag(float totalPurchases);

    static void ShowFAQsWithConfig();
    static void ShowFAQsWithConfig1(const std::string& faqId);
    // A conversation opened with the welcome term "AiHelp/chat_boot" at "rate message".
    static void ShowCustomRateMessage();
    // A conversation opened with the welcome term "AIHelp/aihelp_chat_custom_message" at "miss key".
    static void ShowMissKeyMessage();
    static void ShowConversationWithConfig();
    static bool HasNewMessage() { return hasNewMessage; }
    // Clears the unread state and tells the listeners.
    static void Reset();

    // Raised whenever the unread state is updated or reset.
    static void SetOnAiHelpNewMsg(std::function<void()> listener);

    static void OnAIHelpInitializedCallback();
    static void OnMessageCountArrivedCallback(int msgCount);
};
