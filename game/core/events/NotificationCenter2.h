#pragma once
// A shared centre of named notifications with one callback per observer and name; callbacks take
// either nothing or the posted argument list.
#include <any>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

using NotificationHandler0 = std::function<void()>;
using NotificatonHandlerN = std::function<void(const std::vector<std::any>&)>;

class NotificationCenter2 {
public:
    static NotificationCenter2& DefaultInstance();

    void AddObserver(const void* observer, const std::string& notification, NotificationHandler0 handler);
    void AddObserver(const void* observer, const std::string& notification, NotificatonHandlerN handler);
    void RemoveObserver(const void* observer, const std::string& notification);

    template <class... Args>
    void PostNotification(const std::string& notification, Args&&... args) {
        Post(notification, std::vector<std::any>{std::any(std::forward<Args>(args))...});
    }

    size_t ObserverCount(const std::string& notification) const;

private:
    using Handler = std::variant<NotificationHandler0, NotificatonHandlerN>;
    void Add(const void* observer, const std::string& notification, Handler handler);
    void Post(const std::string& notification, const std::vector<std::any>& args);

    // Observers in the order they registered.
    std::map<std::string, std::vector<std::pair<const void*, Handler>>> notifications;
};
