#pragma once
// Text-named notifications to scene components: posting a name calls, on each observer's object,
// every component's handler registered under exactly that name. Destroyed observers are dropped
// at the next post of their name.
#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/events/Singleton.h"
#include "engine/core/Registry.h"

class NotificationCenter : public Singleton<NotificationCenter> {
public:
    struct Notification {
        engine::Handle<engine::Component> sender;
        std::string name;
        std::optional<std::map<std::string, std::any>> data;
    };

    void AddObserver(engine::Component* observer, const std::string& name);
    void AddObserver(engine::Component* observer, const std::string& name, engine::Component* sender);
    void RemoveObserver(engine::Component* observer, const std::string& name);

    void PostNotification(engine::Component* aSender, const std::string& aName);
    void PostNotification(engine::Component* aSender, const std::string& aName,
                          std::map<std::string, std::any> aData);
    void PostNotification(const Notification& aNotification);

    // Components declare which of their methods answer a notification name. A component type
    // without a handler of that name ignores the notification.
    template <class T>
    static bool RegisterHandler(const std::string& name, void (T::*method)(const Notification&)) {
        Handlers()[name].push_back([method](engine::Component* c, const Notification& n) {
            T* target = dynamic_cast<T*>(c);
            if (!target) return false;
            (target->*method)(n);
            return true;
        });
        return true;
    }

    // Observers registered under a name, for inspection (empty when the name has no list).
    size_t ObserverCount(const std::string& name) const;
    bool HasList(const std::string& name) const { return notifications.count(name) != 0; }

private:
    using Deliver = std::function<bool(engine::Component*, const Notification&)>;
    static std::map<std::string, std::vector<Deliver>>& Handlers();
    static void DeliverTo(engine::GameObject* object, const Notification& notification);

    std::map<std::string, std::vector<engine::Handle<engine::Component>>> notifications;
    std::vector<engine::Handle<engine::Component>> observersToRemove;
};

// Registers Type::Method as the handler of the notification named like the method.
#define REGISTER_NOTIFICATION_HANDLER(Type, Method)                                                 \
    static const bool ENGINE_CONCAT(notificationHandler_, __LINE__) =                               \
        ::NotificationCenter::RegisterHandler<Type>(#Method, &Type::Method)
