#pragma once
// A scene component that names a bus event by its text and runs its actions whenever that event
// is dispatched (the payload is ignored). A name that is not an event subscribes to nothing.
#include <functional>
#include <string>
#include <vector>

#include "core/events/EventDispatcher.h"
#include "engine/core/Component.h"

class EventListener : public engine::Behaviour {
public:
    std::string eventName;
    std::vector<std::function<void()>> handler;
    EventName eventType = EventName::NONE;

    void OnEnable() override;
    void OnDisable() override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    void OnEvent();
};
