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
std::size_t HashName(std::string_view name) {
    std::size_t h = 14695981039346656037ull;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
}

// An open-addressed table of the entries, built once on first use (a sort by name costs more than
// the whole lookup work of a start-up); a name registered twice keeps its first entry and is logged.
struct Table {
    std::vector<const ComponentEntry*> slots;
    std::size_t mask = 0;

    Table() {
        std::size_t count = static_cast<std::size_t>(__stop_grillmoor_components - __start_grillmoor_components);
        std::size_t size = 16;
        while (size < count * 2) size *= 2;
        slots.assign(size, nullptr);
        mask = size - 1;
        for (const ComponentEntry* e = __start_grillmoor_components; e != __stop_grillmoor_components; ++e) {
            const ComponentEntry*& slot = Slot(e->name);
            if (slot)
                Log::Error("ComponentRegistry: component type '" + std::string(e->name) + "' is registered twice");
            else
                slot = e;
        }
    }

    const ComponentEntry*& Slot(std::string_view name) {
        for (std::size_t i = HashName(name) & mask;; i = (i + 1) & mask)
            if (!slots[i] || slots[i]->name == name) return slots[i];
    }
};

Table& Entries() {
    static Table table;
    return table;
}

const ComponentEntry* Find(std::string_view name) { return Entries().Slot(name); }
}  // namespace

bool ComponentRegistry::Has(std::string_view name) { return Find(name) != nullptr; }

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    for (const ComponentEntry* e : Entries().slots)
        if (e) out.emplace_back(e->name);
    std::sort(out.begin(), out.end());
    return out;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name, const Json& props, std::string& error,
                                                     std::shared_ptr<const Json> kept) {
    const ComponentEntry* entry = Find(name);
    if (!entry) {
        error = "unknown component type '" + std::string(name) + "'";
        return nullptr;
    }
    auto component = entry->make();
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
