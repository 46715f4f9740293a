#pragma once
// The game's one event bus, keyed by EventName, with any payload (empty for "nothing").
#include <any>
#include <cstddef>
#include <type_traits>

#include "core/events/EventName.h"
#include "core/events/PriorityEventDispatcher.h"

// Compares and hashes event keys by their integer value.
struct EventTypeComparer {
    bool Equals(EventName x, EventName y) const { return static_cast<int>(x) == static_cast<int>(y); }
    int GetHashCode(EventName value) const { return static_cast<int>(value); }
};

class EventDispatcher : public PriorityEventDispatcher<EventName, std::any, EventTypeComparer> {
public:
    static EventDispatcher& Instance();

    using PriorityEventDispatcher::Dispatch;
    // "Nothing" travels as an empty payload, never as a stored null.
    void Dispatch(EventName key, std::nullptr_t) { Dispatch(key, std::any{}); }
    void Dispatch(EventName key) { Dispatch(key, std::any{}); }
};

using EventHandler = EventDispatcher::HandlerType;

// The handler for a method of the calling object, e.g. EVENT_HANDLER(ShowTopBar); built again
// with the same method, it is equal, so it also removes the listener.
#define EVENT_HANDLER(Method) \
    ::EventHandler::Of(this, &std::remove_cvref_t<decltype(*this)>::Method, #Method)
