/*
 * Holds the one bus, constructed on the first Instance() call.
 */
#include "core/events/EventDispatcher.h"

EventDispatcher& EventDispatcher::Instance() {
    static EventDispatcher instance;
    return instance;
}
