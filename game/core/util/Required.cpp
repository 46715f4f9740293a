/*
 * Keeps one process-wide list of interface slots that fills as they register and is walked by the
 * start-up check. A slot holds a function rather than a stored answer, so an implementation
 * installed after registration still counts.
 */
#include "core/util/Required.h"

#include <cxxabi.h>

#include <memory>
#include <vector>

#include "engine/platform/Log.h"

namespace {

struct Slot {
    const char* mangled;
    bool (*installed)();
};

// A function-local list: slots register during static initialisation, in no set order.
std::vector<Slot>& Slots() {
    static std::vector<Slot> slots;
    return slots;
}

}  // namespace

namespace required_detail {

bool RegisterSlot(const char* mangled, bool (*installed)()) {
    // The function pointer identifies a slot, not its name; registering it again adds nothing.
    for (const Slot& s : Slots())
        if (s.installed == installed) return true;
    Slots().push_back({mangled, installed});
    return true;
}

std::string TypeName(const char* mangled) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && plain ? std::string(plain.get()) : std::string(mangled);
}

}  // namespace required_detail

void RequireInstalled(const char* name, bool installed) {
    if (!installed) engine::Log::Error(std::string("Required interface ") + name + " is not installed");
}

bool CheckRequiredAtStart() {
    bool all = true;
    for (const Slot& s : Slots()) {
        const bool installed = s.installed();
        RequireInstalled(required_detail::TypeName(s.mangled).c_str(), installed);
        // There is no early exit, so one run logs every empty slot.
        all = all && installed;
    }
    return all;
}
