#include "core/ui/PopupRegistry.h"

#include <map>

#include "core/ui/UIController.h"
#include "engine/platform/Log.h"

namespace {

// Built on first use: registrars of other files run before this file's statics are guaranteed.
std::map<std::string, std::any, std::less<>>& Entries() {
    static std::map<std::string, std::any, std::less<>> entries;
    return entries;
}

}  // namespace

bool PopupRegistry::Register(std::string name, std::string path) {
    return Register<>(std::move(name), [path = std::move(path)](UIController& ui) { ui.InitStandard(path); });
}

bool PopupRegistry::Put(std::string name, std::any open) {
    auto [it, added] = Entries().try_emplace(std::move(name), std::move(open));
    if (!added) engine::Log::Error("PopupRegistry: popup '" + it->first + "' is registered twice; the first one stays");
    return added;
}

const std::any* PopupRegistry::Find(std::string_view name) {
    const auto it = Entries().find(name);
    return it == Entries().end() ? nullptr : &it->second;
}

bool PopupRegistry::Has(std::string_view name) { return Find(name) != nullptr; }

void PopupRegistry::Missing(std::string_view name, bool wrongArguments) {
    engine::Log::Error("PopupRegistry: " +
                       (wrongArguments ? "popup '" + std::string(name) + "' takes other arguments"
                                       : "no popup '" + std::string(name) + "' is registered") +
                       "; nothing opens");
}

void PopupRegistry::NoComponent(std::string_view path, std::string_view type) {
    engine::Log::Error("UIController: template '" + std::string(path) + "' has no " + std::string(type));
}
