/*
 * Keeps a bus subscription while the component is enabled. OnEnable parses the configured name
 * into eventType, and OnDisable uses that stored key to remove the same listener, so it must not
 * change in between.
 */
#include "core/events/EventListener.h"

#include <nlohmann/json.hpp>

#include "engine/core/Registry.h"

REGISTER_COMPONENT(EventListener);

void EventListener::OnEnable() {
    if (!EnumParse(eventName, eventType)) {
        eventType = EventName::NONE;
        return;
    }
    if (eventType != EventName::NONE) EventDispatcher::Instance().AddUntypedListener(eventType, EVENT_HANDLER(OnEvent), 0);
}

void EventListener::OnDisable() {
    if (eventType != EventName::NONE) EventDispatcher::Instance().RemoveUntypedListener(eventType, EVENT_HANDLER(OnEvent));
}

void EventListener::OnEvent() {
    // Iterates over a copy, so an action may add to or clear handler without invalidating the
    // loop.
    const auto actions = handler;
    for (const auto& action : actions)
        if (action) action();
}

bool EventListener::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"eventName"}, error)) return false;
    if (props.contains("eventName")) {
        if (!props["eventName"].is_string()) {
            error = "eventName must be a text";
            return false;
        }
        eventName = props["eventName"].get<std::string>();
    }
    return true;
}
