#pragma once
// Stand-in for the push-notification service. The desktop receives no pushes: it records the start,
// its settings and every tag put on the player, and reports a subscription change to the handler when
// a test (or the service's own start-up) makes one.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct PushSubscription {
    std::string id;
    std::string token;
};

struct PushHandlers {
    std::function<void()> onClicked;
    std::function<void()> onForegroundWillDisplay;
    std::function<void(bool granted)> onPermissionChanged;
    std::function<void(const PushSubscription& previous, const PushSubscription& current)> onSubscriptionChanged;
};

enum class PushLogLevel { None, Fatal, Error, Warn, Info, Debug, Verbose };

struct PushNotifications {
    // An empty application id leaves the service off (false, one log line).
    static bool Initialize(const std::string& appId);
    static void SetHandlers(PushHandlers handlers);
    static void ClearHandlers();
    static void SetRequiresPrivacyConsent(bool required);
    static void SetLogLevel(PushLogLevel log, PushLogLevel alert);
    static void AddTag(const std::string& key, const std::string& value);

    // ---- what it was asked, for tests; an engine reset forgets it ----
    static int initializations();
    static bool hadAppId();
    static bool requiresPrivacyConsent();
    static PushLogLevel logLevel();
    static PushLogLevel alertLevel();
    static bool hasHandlers();
    static const std::vector<std::pair<std::string, std::string>>& tags();
    // The service hands the device a new subscription; the handler hears it on the next frame.
    static void ReportSubscription(const PushSubscription& current);
};

}  // namespace engine
