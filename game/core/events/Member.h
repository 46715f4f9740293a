#pragma once
// A named, settable member of a component type, looked up in a registry that component types
// fill with the fields and properties they let templates bind to.
#include <any>
#include <functional>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "core/events/TypeName.h"
#include "engine/core/Component.h"

class Member {
public:
    enum class Kind { FIELD = 0, PROPERTY = 1 };

    // Looks up `name` on the component's type (fields first, then properties). On failure `ok`
    // is false and `error` says why.
    Member(const engine::Component& component, const std::string& name, bool writable, bool& ok, std::string& error);
    Member() = default;

    Kind type = Kind::FIELD;

    // False when the value is not of the member's type or the member cannot be written.
    bool SetValue(engine::Component* target, const std::any& value) const;
    std::any GetValue(const engine::Component* target) const;
    const std::type_info& NodeType() const { return *valueType_; }
    std::string ToString() const;

    template <class T, class V>
    static bool RegisterField(const std::string& name, V T::*field) {
        return Register(typeid(T), name, Kind::FIELD, typeid(V), Caster<T>(),
                        [field](engine::Component* c, const std::any& v) {
                            const V* value = std::any_cast<V>(&v);
                            if (!value) return false;
                            static_cast<T*>(c)->*field = *value;
                            return true;
                        },
                        [field](const engine::Component* c) { return std::any(static_cast<const T*>(c)->*field); });
    }
    // A property; a null setter makes it read-only.
    template <class T, class V>
    static bool RegisterProperty(const std::string& name, std::function<V(const T&)> get,
                                 std::function<void(T&, const V&)> set) {
        Setter setter;
        if (set)
            setter = [set](engine::Component* c, const std::any& v) {
                const V* value = std::any_cast<V>(&v);
                if (!value) return false;
                set(*static_cast<T*>(c), *value);
                return true;
            };
        return Register(typeid(T), name, Kind::PROPERTY, typeid(V), Caster<T>(), std::move(setter),
                        [get](const engine::Component* c) { return std::any(get(*static_cast<const T*>(c))); });
    }

private:
    using Matches = std::function<bool(const engine::Component*)>;
    using Setter = std::function<bool(engine::Component*, const std::any&)>;
    using Getter = std::function<std::any(const engine::Component*)>;
    template <class T>
    static Matches Caster() {
        return [](const engine::Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
    }
    static bool Register(std::type_index owner, const std::string& name, Kind kind, const std::type_info& valueType,
                         Matches matches, Setter set, Getter get);

    const std::type_info* valueType_ = &typeid(void);
    Setter set_;
    Getter get_;
};
