#pragma once
// One slot per interface a lower tier needs from a higher one; the higher tier installs its
// implementation at start-up.
#include <cassert>
#include <string>

#include "core/events/TypeName.h"
#include "engine/platform/Log.h"

template <class I>
struct Required {
    static void Install(I* impl) { slot() = impl; }
    static I& Get() {
        if (!slot()) engine::Log::Error("Required: " + TypeNameOf<I>() + " was never installed");
        assert(slot());
        return *slot();
    }
    static bool Installed() { return slot() != nullptr; }

private:
    static I*& slot() {
        static I* impl = nullptr;
        return impl;
    }
};
