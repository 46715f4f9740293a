#pragma once
// Buttons bound from a template: "onClick": {"HandlerName": "path/to/Button"} maps a behaviour's
// named handlers onto buttons of its own tree.
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/JsonValues.h"
#include "engine/ui/Button.h"

template <class B>
using ButtonHandler = void (B::*)();
template <class B>
using ButtonHandlerEntry = std::pair<const char*, ButtonHandler<B>>;
using ButtonPaths = std::vector<std::pair<std::string, std::string>>;

// Reads the "onClick" value; every key must name one of `handlers`.
template <class B, size_t N>
bool ReadButtonHandlers(const engine::Json& value, const std::string& owner, const ButtonHandlerEntry<B> (&handlers)[N],
                        ButtonPaths& out, std::string& error) {
    if (!value.is_object()) {
        error = owner + ": onClick must map handler names to button paths";
        return false;
    }
    for (auto entry = value.begin(); entry != value.end(); ++entry) {
        bool known = false;
        for (const auto& [name, fn] : handlers) known = known || entry.key() == name;
        std::string path;
        if (!known || !engine::ReadString(*entry, path)) {
            error = owner + ": onClick." + entry.key() + " is not a handler with a button path";
            return false;
        }
        out.emplace_back(entry.key(), path);
    }
    return true;
}

// Wires each read button to its handler; a missing button is reported by the owner's binding.
template <class B, size_t N>
void BindButtonHandlers(B* owner, const ButtonHandlerEntry<B> (&handlers)[N], const ButtonPaths& paths) {
    engine::Handle<B> self(owner);
    for (const auto& [name, path] : paths) {
        engine::Button* button = owner->template Require<engine::Button>(path);
        if (!button) continue;
        for (const auto& [handlerName, fn] : handlers)
            if (name == handlerName)
                button->onClick.AddListener([self, fn = fn] {
                    if (B* target = self.get()) (target->*fn)();
                });
    }
}
