/*
 * Demangles a type's name through the C++ ABI and then removes its qualifiers in one pass over the
 * characters.
 */
#include "core/events/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace {

// Drops every "qualifier::" prefix while keeping template arguments and their own names readable.
std::string StripNamespaces(std::string full) {
    // Removed up front because its parentheses and space are not identifier characters, so the
    // scan below would copy them out.
    const std::string anonymous = "(anonymous namespace)::";
    for (size_t at = full.find(anonymous); at != std::string::npos; at = full.find(anonymous))
        full.erase(at, anonymous.size());
    std::string out;
    std::string word;
    for (size_t i = 0; i < full.size(); ++i) {
        char ch = full[i];
        if (ch == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            // The word just collected was a qualifier. For "ns::Outer<ns::Inner>" both "ns" are
            // dropped here, while "Outer" and "Inner" are written out when '<' and '>' arrive.
            word.clear();
            ++i;
            continue;
        }
        bool identifier = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_';
        if (identifier) {
            word += ch;
        } else {
            out += word;
            word.clear();
            out += ch;
        }
    }
    out += word;
    return out;
}

}  // namespace

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, so it is released with std::free.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    if (status != 0 || !demangled) return type.name();
    return StripNamespaces(demangled.get());
}
