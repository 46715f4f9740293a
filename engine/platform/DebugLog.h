#pragma once
// Lines for a developer following a run in detail: they go to the game log, marked "debug:", only
// while the environment variable GRILLMOOR_DEBUG_LOG is set (or a test turns them on).
#include <string_view>

namespace engine {

struct DebugLog {
    static bool Enabled();
    static void SetEnabled(bool on);
    static void Write(std::string_view text);
};

}  // namespace engine
