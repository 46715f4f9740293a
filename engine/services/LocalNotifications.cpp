/*
 * Records each schedule in a list that is created, together with its reset listener, on first use.
 */
#include "engine/services/LocalNotifications.h"

#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

std::vector<LocalNotification>& Recorded() {
    static std::vector<LocalNotification> recorded;
    static const bool hooked = [] {
        Engine::AddResetListener([] { Recorded().clear(); });
        return true;
    }();
    (void)hooked;
    return recorded;
}

}  // namespace

void LocalNotifications::Schedule(const LocalNotification& notification) {
    Recorded().push_back(notification);
    Log::Info("LocalNotifications: notification " + std::to_string(notification.id) + " in " +
              std::to_string(notification.delaySeconds) + " s");
}

// Gives the live list, not a copy: a later Schedule may move its elements, so references to single
// notifications should not be kept across one.
const std::vector<LocalNotification>& LocalNotifications::Scheduled() { return Recorded(); }

void LocalNotifications::Clear() { Recorded().clear(); }

}  // namespace engine
