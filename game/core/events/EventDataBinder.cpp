/*
 * Carries a bus payload into a component member looked up by name. Configure stores the names,
 * Awake turns the target path and type name into a component handle, and OnEnable resolves the
 * event and the member before it subscribes. OnEvent then writes each payload, as text if
 * formatting is on. Each step relies on the one before it.
 */
#include "core/events/EventDataBinder.h"

#include <nlohmann/json.hpp>

#include "core/events/PayloadText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"

REGISTER_COMPONENT(EventDataBinder);

std::any EventDataBinder::StringFilter::Filter(const std::any& data) const {
    std::string text = format;
    const std::string value = PayloadText(data);
    // The search resumes after the inserted value, so a payload that itself contains "{0}" is not
    // expanded again, which would never end. With format "{0}/{0}" and value "{0}", matches are at
    // 0 and 4, then none from 7.
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + value.size()))
        text.replace(at, 3, value);
    return text;
}

void EventDataBinder::Awake() {
    // A component that is already set wins over the configured type name.
    if (component || componentType_.empty()) return;
    engine::GameObject* target = targetPath_.empty() ? gameObject() : RequireChild(targetPath_);
    if (!target) return;
    for (const auto& c : target->components())
        if (c->typeName() == componentType_) {
            component = engine::Handle<engine::Component>(c.get());
            return;
        }
    ReportBindingFailure("Template '" + TemplateOrigin() + "': object '" + target->PathInScene() + "' has no " +
                         componentType_ + " for EventDataBinder");
}

void EventDataBinder::OnEnable() {
    // A failed parse leaves its output unchanged, so NONE is set here to drop an event kept from
    // an earlier enable.
    if (!EnumParse(eventName, EventName_)) EventName_ = EventName::NONE;
    if (EventName_ != EventName::NONE && component && !field.empty()) {
        bool ok = false;
        std::string error;
        Member resolved(*component, field, true, ok, error);
        if (!ok) {
            // No stack trace here; the binder's place in the scene says where to look.
            engine::Log::Info("Cannot find member: " + error + " " + gameObject()->PathInScene());
            return;
        }
        member = resolved;
        EventDispatcher::Instance().AddUntypedListener(EventName_, EVENT_HANDLER(OnEvent), 0);
        return;
    }
    engine::Log::Info("Either event type, component or target field is not valid");
}

// The rebuilt handler equals the added one by owner and method name; EventName_ must still hold
// the key used in OnEnable.
void EventDataBinder::OnDisable() { EventDispatcher::Instance().RemoveUntypedListener(EventName_, EVENT_HANDLER(OnEvent)); }

void EventDataBinder::OnEvent(EventName, const std::any& data) {
    // The component can be destroyed while this binder still listens.
    if (!member || !component) return;
    std::any value = data;
    // Filtering turns the value into a std::string; otherwise the member receives the payload's
    // own type.
    if (format && formatter) value = formatter->Filter(data);
    if (!member->SetValue(component.get(), value))
        engine::Log::Error("EventDataBinder on '" + gameObject()->PathInScene() + "': the payload of " + eventName +
                           " cannot be stored in " + field);
}

bool EventDataBinder::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"eventName", "target", "component", "field", "format", "formatter"}, error))
        return false;
    auto text = [&](const char* key, std::string& out) {
        if (!props.contains(key)) return true;
        if (!props[key].is_string()) {
            error = std::string(key) + " must be a text";
            return false;
        }
        out = props[key].get<std::string>();
        return true;
    };
    std::string formatText;
    if (!text("eventName", eventName) || !text("target", targetPath_) || !text("component", componentType_) ||
        !text("field", field) || !text("formatter", formatText))
        return false;
    if (props.contains("format")) {
        if (!props["format"].is_boolean()) {
            error = "format must be true or false";
            return false;
        }
        format = props["format"].get<bool>();
    }
    // Without this key formatter stays null, and OnEvent passes the payload on unformatted even
    // when format is true.
    if (props.contains("formatter")) {
        formatter = std::make_shared<StringFilter>();
        formatter->format = formatText;
    }
    return true;
}
