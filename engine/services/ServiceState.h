#pragma once
// The state of a local service stand-in: one per program, back to its defaults whenever the engine
// resets, so each test starts from a fresh service.
#include "engine/loop/Engine.h"

namespace engine {

template <class State>
State& ServiceState() {
    static State state;
    static const bool hooked = [] {
        Engine::AddResetListener([] { state = State{}; });
        return true;
    }();
    (void)hooked;
    return state;
}

}  // namespace engine
