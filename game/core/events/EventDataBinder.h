#pragma once
// A scene component that writes the payload of a named bus event, optionally formatted, into a
// named member of a configured component (for example a label's text).
#include <any>
#include <memory>
#include <optional>
#include <string>

#include "core/events/EventDispatcher.h"
#include "core/events/Member.h"
#include "engine/core/Component.h"

class EventDataBinder : public engine::Behaviour {
public:
    class AbstractFilter {
    public:
        virtual ~AbstractFilter() = default;
        virtual std::any Filter(const std::any& data) const = 0;
    };
    // Replaces "{0}" in `format` by the payload's text.
    class StringFilter : public AbstractFilter {
    public:
        std::string format = "{0}";
        std::any Filter(const std::any& data) const override;
    };
    struct FilterData {
        std::string className;
        std::string data;
    };

    std::string eventName;
    engine::Handle<engine::Component> component;
    std::string field;
    std::shared_ptr<StringFilter> formatter;
    bool format = false;
    EventName EventName_ = EventName::NONE;
    std::optional<Member> member;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    void OnEvent(EventName key, const std::any& data);

    // Template form: the target object's path (empty: this object) and the component's type name.
    std::string targetPath_;
    std::string componentType_;
};
