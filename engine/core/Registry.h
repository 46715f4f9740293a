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

struct ComponentRegistry {
    using Factory = std::function<std::unique_ptr<Component>()>;

    static bool Register(std::string name, Factory factory);
    template <class T> static bool Register(std::string name) {
        return Register(std::move(name), [] { return std::unique_ptr<Component>(std::make_unique<T>()); });
    }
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
#define REGISTER_COMPONENT(Type) \
    static const bool ENGINE_CONCAT(registered_, __LINE__) = ::engine::ComponentRegistry::Register<Type>(#Type)
#define REGISTER_COMPONENT_AS(Type, Name) \
    static const bool ENGINE_CONCAT(registered_, __LINE__) = ::engine::ComponentRegistry::Register<Type>(Name)
