#pragma once
// The support-chat wrapper; the support chat service is not part of the desktop game.
// Stand-in: only its unread-message flag and the screens it was asked to open, kept in memory.
#include <string>
#include <vector>

struct AIHelpServiceManager {
    static inline bool hasNewMessage = false;
    // Remote-configuration keys of the service's set-up; the key is a secret and is never logged.
    static constexpr const char* AppKeySetting = "support_chat_app_key";
    static constexpr const char* DomainSetting = "support_chat_domain";
    static constexpr const char* AppIdSetting = "support_chat_app_id";

    // Sets the support-chat service up with the app's key, domain and id from the settings, once.
    static void DoInit();

    // A conversation opened with the welcome term "AIHelp/aihelp_chat_custom_message" at "miss key".
    static void ShowMissKeyMessage();
    // Clears the unread flag.
    static void Reset();
    static void ShowFAQsWithConfig();
    // A conversation opened with the welcome term "AiHelp/chat_boot" at "rate message".
    static void ShowCustomRateMessage();

    // "ShowMissKeyMessage", "Reset", "ShowFAQsWithConfig", "ShowCustomRateMessage", oldest first;
    // an engine reset forgets them.
    static const std::vector<std::string>& requests();
};
