#include "engine/core/Registry.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"

namespace engine {
// Bounds of the section the REGISTER_COMPONENT entries are gathered in; weak, so a tool that links the
// engine without any component sees an empty table rather than failing to link.
extern "C" [[gnu::weak]] const ComponentEntry __start_grillmoor_components[];  // NOLINT(bugprone-reserved-identifier)
extern "C" [[gnu::weak]] const ComponentEntry __stop_grillmoor_components[];   // NOLINT(bugprone-reserved-identifier)

namespace {
struct Named {
    std::string_view name;
    const ComponentEntry* entry;
};

// Sorted by name once, on first use; a name registered twice keeps its first entry and is logged.
const std::vector<Named>& Table() {
    static const std::vector<Named> table = [] {
        std::vector<Named> out;
        out.reserve(static_cast<std::size_t>(__stop_grillmoor_components - __start_grillmoor_components));
        for (const ComponentEntry* e = __start_grillmoor_components; e != __stop_grillmoor_components; ++e)
            out.push_back({e->name, e});
        std::stable_sort(out.begin(), out.end(), [](const Named& a, const Named& b) { return a.name < b.name; });
        auto last = std::unique(out.begin(), out.end(), [](const Named& a, const Named& b) {
            if (a.name != b.name) return false;
            Log::Error("ComponentRegistry: component type '" + std::string(a.name) + "' is registered twice");
            return true;
        });
        out.erase(last, out.end());
        return out;
    }();
    return table;
}

const ComponentEntry* Find(std::string_view name) {
    const auto& table = Table();
    auto it = std::lower_bound(table.begin(), table.end(), name,
                               [](const Named& a, std::string_view n) { return a.name < n; });
    return it != table.end() && it->name == name ? it->entry : nullptr;
}
}  // namespace

bool ComponentRegistry::Has(std::string_view name) { return Find(name) != nullptr; }

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    out.reserve(Table().size());
    for (const Named& n : Table()) out.emplace_back(n.name);
    return out;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name, const Json& props, std::string& error) {
    const ComponentEntry* entry = Find(name);
    if (!entry) {
        error = "unknown component type '" + std::string(name) + "'";
        return nullptr;
    }
    auto component = entry->make();
    component->typeName_ = std::string(name);
    if (!component->Configure(props, error)) return nullptr;
    component->templateProps_ = std::make_shared<const Json>(props);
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
