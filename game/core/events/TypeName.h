#pragma once
// A readable class name for log lines and object names: a type's own `TypeName` constant when it
// declares one, otherwise its compiler name without namespaces.
#include <string>
#include <typeinfo>

// "ns::Outer<ns::Inner>" -> "Outer<Inner>"; a name that cannot be demangled is returned as is.
std::string ReadableTypeName(const std::type_info& type);

template <class T>
std::string TypeNameOf() {
    if constexpr (requires { T::TypeName; })
        return std::string(T::TypeName);
    else
        return ReadableTypeName(typeid(T));
}
