#include "engine/core/Registry.h"

#include <map>

#include <nlohmann/json.hpp>

namespace engine {
namespace {
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
    return factories;
}
}  // namespace

bool ComponentRegistry::Register(std::string name, Factory factory) {
    Factories()[std::move(name)] = std::move(factory);
    return true;
}

bool ComponentRegistry::Has(std::string_view name) { return Factories().find(name) != Factories().end(); }

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [name, f] : Factories()) out.push_back(name);
    return out;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name, const Json& props, std::string& error,
                                                     std::shared_ptr<const Json> kept) {
    auto it = Factories().find(name);
    if (it == Factories().end()) {
        error = "unknown component type '" + std::string(name) + "'";
        return nullptr;
    }
    auto component = it->second();
    component->typeName_ = std::string(name);
    if (!component->Configure(props, error)) return nullptr;
    component->templateProps_ = kept ? std::move(kept) : std::make_shared<const Json>(props);
    return component;
}

bool CheckKnownKeys(const Json& props, std::initializer_list<std::string_view> known, std::string& error) {
    return CheckKnownKeys(props, std::vector<std::string_view>(known), error);
}

bool CheckKnownKeys(const Json& props, const std::vector<std::string_view>& known, std::string& error) {
    if (!props.is_object()) {
        error = "component values must be an object";
        return false;
    }
    for (auto it = props.begin(); it != props.end(); ++it) {
        if (it.key() == "type") continue;
        bool ok = false;
        for (auto k : known) ok = ok || k == it.key();
        if (!ok) {
            error = "unknown property '" + it.key() + "'";
            return false;
        }
    }
    return true;
}

}  // namespace engine
