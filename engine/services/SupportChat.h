#pragma once
// Stand-in for the support-chat service: it records the set-up it was given (never the app key itself,
// only whether one came), the player information, the push token and each screen asked for, and
// reports the service's events to the handlers registered at set-up, later on the main thread, as the
// real service would. Nobody answers here: an unread count arrives only when a test reports one.
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct SupportChatHandlers {
    std::function<void()> onInitialized;
    std::function<void()> onFormSubmitted;
    std::function<void()> onOpened;
    std::function<void()> onClosed;
};

struct SupportUserInfo {
    std::string userId;
    std::string userName;
    std::string userTags;
    std::string customData;  // a JSON object as text
};

// How a support screen opens: whether the conversation entry is always offered, whether the
// human-support button always shows on the bot page, and the conversation's opening.
struct SupportConversationConfig {
    bool alwaysShowConversationEntry = false;
    bool alwaysShowHumanSupport = false;
    bool intentHumanSupport = false;
    std::string welcomeMessage;
    std::string storyNode;
};

// One screen the service was asked to open: "faq", "faq:<id>" or "conversation".
struct SupportScreen {
    std::string kind;
    SupportConversationConfig config;
};

struct SupportChat {
    // A second set-up is refused with a log line; an empty key or domain leaves the service off.
    static bool Initialize(const std::string& appKey, const std::string& domain, const std::string& appId,
                           SupportChatHandlers handlers);
    static bool IsInitialized();
    static void UpdateUserInfo(const SupportUserInfo& info);
    static void SetPushToken(const std::string& token, int platform);
    static void ShowAllFAQSections(const SupportConversationConfig& config);
    static void ShowSingleFAQ(const std::string& faqId, const SupportConversationConfig& config);
    // A conversation: opened, then closed at once, since nobody answers here.
    static void ShowConversation(const SupportConversationConfig& config);
    // `onCount` is called on the main thread with every unread count the service learns.
    static void StartUnreadMessageCountPolling(std::function<void(int)> onCount);

    // ---- what it was asked, and what a test makes it report; an engine reset forgets it ----
    static int initializations();
    static bool hadAppKey();
    static const std::string& domain();
    static const std::string& appId();
    static const SupportUserInfo& userInfo();
    static int userInfoUpdates();
    static const std::string& pushToken();
    static int pushPlatform();
    static const std::vector<SupportScreen>& screens();
    static bool polling();
    // The service learns an unread count; it reaches the polling callback on the next frame.
    static void ReportUnreadCount(int count);
};

}  // namespace engine
