#pragma once
// One slot per interface type that a lower tier owns and a higher tier implements: the higher tier
// installs its implementation at start-up, the lower one calls through Get(). Every slot that is used
// anywhere in the program registers itself, and CheckRequiredAtStart() refuses a start that left one empty,
// so a missing implementation is found at start instead of as a silently skipped call.
#include <cstdlib>
#include <string>
#include <typeinfo>

#include "core/util/RequiredCheck.h"

template <class I>
struct Required {
    // Called at start-up by the implementing tier; nullptr empties the slot (tests).
    static void Install(I* impl) {
        (void)registered;
        slot = impl;
    }
    // The installed one. An empty slot is a program fault: it is logged by name and the program stops.
    static I& Get() {
        (void)registered;
        if (!slot) {
            RequireInstalled(Name().c_str(), false);
            std::abort();
        }
        return *slot;
    }
    static bool Installed() {
        (void)registered;
        return slot != nullptr;
    }
    static std::string Name() { return required_detail::TypeName(typeid(I).name()); }

private:
    static bool IsInstalled() { return slot != nullptr; }
    static inline I* slot = nullptr;
    static inline const bool registered = required_detail::RegisterSlot(typeid(I).name(), &IsInstalled);
};
