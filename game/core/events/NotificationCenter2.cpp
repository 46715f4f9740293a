/*
 * Maps each notification name to a list of observer and callback pairs. Both AddObserver overloads
 * wrap their callback in one variant and go through Add, and Post picks the call form from what
 * the variant holds. The observer pointer serves only as an identity and is never dereferenced, so
 * nothing here notices when an observer dies: it must be removed before anything its callback uses
 * goes away.
 */
#include "core/events/NotificationCenter2.h"

#include <algorithm>

#include "engine/platform/Log.h"

NotificationCenter2& NotificationCenter2::DefaultInstance() {
    static NotificationCenter2 defaultCenter;
    return defaultCenter;
}

void NotificationCenter2::AddObserver(const void* observer, const std::string& notification,
                                      NotificationHandler0 handler) {
    Add(observer, notification, Handler(std::move(handler)));
}

void NotificationCenter2::AddObserver(const void* observer, const std::string& notification,
                                      NotificatonHandlerN handler) {
    Add(observer, notification, Handler(std::move(handler)));
}

void NotificationCenter2::Add(const void* observer, const std::string& notification, Handler handler) {
    if (notification.empty()) {
        engine::Log::Info("Null notification specified for notification in AddObserver.");
        return;
    }
    if (!observer) {
        engine::Log::Info("Null observer specified for notification in AddObserver.");
        return;
    }
    auto& observers = notifications[notification];
    // One callback per observer and name: a second registration is ignored and the first callback
    // stays, even if the new one differs. To replace a callback, remove the observer first.
    bool known = std::any_of(observers.begin(), observers.end(), [&](const auto& e) { return e.first == observer; });
    if (!known) observers.emplace_back(observer, std::move(handler));
}

void NotificationCenter2::RemoveObserver(const void* observer, const std::string& notification) {
    auto it = notifications.find(notification);
    if (it == notifications.end()) {
        engine::Log::Warning("No need to remove notification not exist");
        return;
    }
    std::erase_if(it->second, [&](const auto& e) { return e.first == observer; });
    // Dropping the emptied list means that removing the same observer again takes the warning path
    // above.
    if (it->second.empty()) notifications.erase(it);
}

void NotificationCenter2::Post(const std::string& notification, const std::vector<std::any>& args) {
    auto it = notifications.find(notification);
    if (it == notifications.end()) return;
    // The copy keeps the walk valid while callbacks add or remove observers. An observer removed
    // during a post is therefore still called in that post, and one added is first called by the
    // next.
    const auto observers = it->second;
    for (const auto& [observer, handler] : observers) {
        if (const auto* none = std::get_if<NotificationHandler0>(&handler)) {
            // Posted arguments are dropped for this form, so an observer that needs no data can
            // listen to a name posted with some.
            if (*none) (*none)();
        } else if (const auto* many = std::get_if<NotificatonHandlerN>(&handler)) {
            if (*many) (*many)(args);
        }
    }
}

size_t NotificationCenter2::ObserverCount(const std::string& notification) const {
    auto it = notifications.find(notification);
    return it == notifications.end() ? 0 : it->second.size();
}
