#pragma once
// Stand-in for the platform's local-notification service. The desktop has no notification tray the
// game may use, so every schedule is recorded (for tests and the log) and nothing is shown.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct LocalNotification {
    int id = 0;
    float delaySeconds = 0.f;
    std::string title;
    std::string text;
    bool sound = false;
    bool vibrate = false;
    bool lights = false;
    std::string smallIcon;
    Color smallIconColor{1, 1, 1, 1};
    std::string largeIcon;
};

struct LocalNotifications {
    static void Schedule(const LocalNotification& notification);
    // Oldest first; an engine reset forgets them.
    static const std::vector<LocalNotification>& Scheduled();
    static void Clear();
};

}  // namespace engine
