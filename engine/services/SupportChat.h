#pragma once
// Stand-in for the support-chat service: it records the set-up it was given (never the app key itself,
// only whether one came) and each conversation asked for, and reports the service's events to the
// handlers registered at set-up, later on the main thread, as the real service would.
#include <functional>
#include <string>

namespace engine {

struct SupportChatHandlers {
    std::function<void()> onInitialized;
    std::function<void()> onFormShown;
    std::function<void()> onOpened;
    std::function<void()> onClosed;
};

struct SupportChat {
    // A second set-up is refused with a log line; an empty key or domain leaves the service off.
    static bool Initialize(const std::string& appKey, const std::string& domain, const std::string& appId,
                           SupportChatHandlers handlers);
    static bool IsInitialized();
    // Opens a conversation: its form, opened, then closed at once (nobody answers here); nothing before
    // set-up.
    static void OpenConversation(const std::string& welcomeTerm);

    // ---- what it was asked, for tests; an engine reset forgets it ----
    static int initializations();
    static bool hadAppKey();
    static const std::string& domain();
    static const std::string& appId();
    static int conversationsOpened();
};

}  // namespace engine
