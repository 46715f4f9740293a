#pragma once
// Component types by name, so templates can create engine components and game behaviours.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// One registered type: constant data placed in its own section by REGISTER_COMPONENT, so registering
// runs no code at start-up; the registry gathers the section on first use.
struct ComponentEntry {
    const char* name;
    std::unique_ptr<Component> (*make)();
};

template <class T> std::unique_ptr<Component> MakeComponent() { return std::make_unique<T>(); }

struct ComponentRegistry {
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();

    // A new component of the registered type, configured from template values; null with a reason.
    // `kept`, when given, holds `props` for as long as anyone needs it (a template kept loaded), so the
    // component shares it instead of keeping a copy.
    static std::unique_ptr<Component> Create(std::string_view name, const Json& props, std::string& error,
                                             std::shared_ptr<const Json> kept = nullptr);
};

// Template values may only use the keys a component knows; "type" is always allowed.
bool CheckKnownKeys(const Json& props, std::initializer_list<std::string_view> known, std::string& error);
// The same for a key set a behaviour puts together from its own keys and its base's.
bool CheckKnownKeys(const Json& props, const std::vector<std::string_view>& known, std::string& error);

}  // namespace engine

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)
// Registers a component type under its own name; place once in the type's .cpp file.
// The entries of every linked file lie side by side in section "grillmoor_components", which the linker
// bounds with __start_/__stop_ symbols; `used` keeps an entry nothing else refers to.
#define REGISTER_COMPONENT(Type) REGISTER_COMPONENT_AS(Type, #Type)
#define REGISTER_COMPONENT_AS(Type, Name)                                                                  \
    [[gnu::used, gnu::section("grillmoor_components")]] static constinit const ::engine::ComponentEntry \
        ENGINE_CONCAT(registered_, __LINE__){Name, &::engine::MakeComponent<Type>}
