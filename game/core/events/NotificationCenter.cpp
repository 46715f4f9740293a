/*
 * Joins two tables keyed by notification name: the static one holds the handlers that component
 * types registered, and each centre's own one holds the observers. A post needs a match in both,
 * since it goes through the observers of the name and offers the notification to the components on
 * each observer's object. Observers are kept as handles, which test false once their component is
 * gone.
 */
#include "core/events/NotificationCenter.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/platform/Log.h"

// A function-local table, so that handlers registered during static initialisation find it already
// built, whatever the order of the source files.
std::map<std::string, std::vector<NotificationCenter::Deliver>>& NotificationCenter::Handlers() {
    static std::map<std::string, std::vector<Deliver>> handlers;
    return handlers;
}

void NotificationCenter::AddObserver(engine::Component* observer, const std::string& name) {
    if (name.empty()) {
        engine::Log::Info("Null name specified for notification in AddObserver.");
        return;
    }
    auto& list = notifications[name];
    engine::Handle<engine::Component> handle(observer);
    // Adding the same observer twice under one name has no effect, so one RemoveObserver is enough
    // to undo it.
    if (std::find(list.begin(), list.end(), handle) == list.end()) list.push_back(handle);
}

void NotificationCenter::AddObserver(engine::Component* observer, const std::string& name, engine::Component*) {
    AddObserver(observer, name);
}

void NotificationCenter::RemoveObserver(engine::Component* observer, const std::string& name) {
    auto it = notifications.find(name);
    if (it == notifications.end()) return;
    engine::Handle<engine::Component> handle(observer);
    auto& list = it->second;
    auto found = std::find(list.begin(), list.end(), handle);
    if (found != list.end()) list.erase(found);
    // An emptied list is dropped, so HasList turns false once the last observer is removed.
    if (list.empty()) notifications.erase(it);
}

void NotificationCenter::PostNotification(engine::Component* aSender, const std::string& aName) {
    // Data stays unset here, which a handler can tell apart from a map that was passed but is
    // empty.
    PostNotification(Notification{engine::Handle<engine::Component>(aSender), aName, std::nullopt});
}

void NotificationCenter::PostNotification(engine::Component* aSender, const std::string& aName,
                                          std::map<std::string, std::any> aData) {
    PostNotification(Notification{engine::Handle<engine::Component>(aSender), aName, std::move(aData)});
}

void NotificationCenter::PostNotification(const Notification& aNotification) {
    if (aNotification.name.empty()) {
        engine::Log::Info("Null name sent to PostNotification.");
        return;
    }
    auto it = notifications.find(aNotification.name);
    if (it == notifications.end()) {
        // A post without a list is logged and dropped; it is not kept for observers added later.
        engine::Log::Info("Notify list not found in PostNotification: " + aNotification.name);
        return;
    }
    observersToRemove.clear();
    // A copy: a handler may add or remove observers of other names meanwhile.
    const auto observers = it->second;
    for (const auto& observer : observers) {
        if (!observer) {
            observersToRemove.push_back(observer);
            continue;
        }
        // The observer only names the object; its sibling components are offered the notification
        // too.
        DeliverTo(observer->gameObject(), aNotification);
    }
    // Looked up again because a handler may have removed the last observer of this name, which
    // erases the entry and invalidates the earlier iterator.
    auto live = notifications.find(aNotification.name);
    if (live == notifications.end()) return;
    for (const auto& gone : observersToRemove) std::erase(live->second, gone);
}

void NotificationCenter::DeliverTo(engine::GameObject* object, const Notification& notification) {
    if (!object) return;
    auto handlers = Handlers().find(notification.name);
    if (handlers == Handlers().end()) return;
    // Handles are gathered before any call, since a handler may change the object's component list
    // or destroy a sibling; a component that has gone is then skipped.
    std::vector<engine::Handle<engine::Component>> components;
    for (const auto& c : object->components()) components.emplace_back(c.get());
    for (const auto& component : components) {
        if (!component) continue;
        // The first handler whose type fits ends the search, so a component is called once per
        // delivery even if handlers for both its base and its own type are registered. The earlier
        // registration wins.
        for (const Deliver& deliver : handlers->second)
            if (deliver(component.get(), notification)) break;
    }
}

size_t NotificationCenter::ObserverCount(const std::string& name) const {
    auto it = notifications.find(name);
    return it == notifications.end() ? 0 : it->second.size();
}
