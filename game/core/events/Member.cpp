/*
 * Keeps the registry of bindable component members and resolves a name against it. Registration
 * adds one entry with type-erased test, setter and getter; the Member constructor picks an entry
 * for a component and copies its functions, after which SetValue and GetValue work without the
 * registry. A failed lookup leaves the Member without accessors, so writes return false and reads
 * return an empty value.
 */
#include "core/events/Member.h"

#include <vector>

#include "engine/ui/Text.h"

namespace {

struct Entry {
    std::type_index owner;
    std::string name;
    Member::Kind kind;
    const std::type_info* valueType;
    std::function<bool(const engine::Component*)> matches;
    std::function<bool(engine::Component*, const std::any&)> set;
    std::function<std::any(const engine::Component*)> get;
};

// Built on first use, because registrations run during static initialisation, where the order
// between source files is not fixed.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

// The engine's own label text, the member scenes bind most.
const bool textRegistered = Member::RegisterProperty<engine::Text, std::string>(
    "text", [](const engine::Text& t) { return t.text(); },
    [](engine::Text& t, const std::string& value) { t.SetText(value); });

}  // namespace

bool Member::Register(std::type_index owner, const std::string& name, Kind kind, const std::type_info& valueType,
                      Matches matches, Setter set, Getter get) {
    Entries().push_back(Entry{owner, name, kind, &valueType, std::move(matches), std::move(set), std::move(get)});
    return true;
}

Member::Member(const engine::Component& component, const std::string& name, bool writable, bool& ok,
               std::string& error) {
    const std::string typeText = ReadableTypeName(typeid(component));
    const Entry* found = nullptr;
    // The whole registry is searched for a field before any property is considered, and within a
    // kind the earliest registration wins. Matching is by dynamic cast, so a member registered for
    // a base type is also found on a derived component.
    for (Kind wanted : {Kind::FIELD, Kind::PROPERTY}) {
        for (const Entry& e : Entries())
            if (e.kind == wanted && e.name == name && e.matches(&component)) {
                found = &e;
                break;
            }
        if (found) break;
    }
    ok = false;
    if (!found) {
        error = "Cannot find field or property named \"" + name + "\" of type " + typeText;
        return;
    }
    if (writable && found->kind == Kind::PROPERTY && !found->set) {
        error = "Property \"" + name + "\" of " + typeText + " is not writable";
        return;
    }
    type = found->kind;
    valueType_ = found->valueType;
    set_ = found->set;
    get_ = found->get;
    ok = true;
}

// The setter accepts only the exact registered type: a const char* given for the std::string
// "text" returns false. It then casts the target statically, so the target must be of the type
// that registered the member.
bool Member::SetValue(engine::Component* target, const std::any& value) const {
    if (!target || !set_) return false;
    return set_(target, value);
}

std::any Member::GetValue(const engine::Component* target) const {
    if (!target || !get_) return {};
    return get_(target);
}

std::string Member::ToString() const {
    return std::string("[Member: kind = ") + (type == Kind::FIELD ? "FIELD" : "PROPERTY") +
           ", type = " + ReadableTypeName(*valueType_) + "]";
}
