/*
 * Gates developer lines behind one process-wide atomic flag, read from the environment at first
 * use and changeable from then on.
 */
#include "engine/platform/DebugLog.h"

#include <atomic>
#include <cstdlib>
#include <string>

#include "engine/platform/Log.h"

namespace engine {
namespace {

std::atomic<bool>& Switch() {
    // Unset, empty and "0" mean off; other values, even "false", mean on.
    static std::atomic<bool> on = [] {
        const char* value = std::getenv("GRILLMOOR_DEBUG_LOG");
        return value && *value && std::string_view(value) != "0";
    }();
    return on;
}

}  // namespace

bool DebugLog::Enabled() { return Switch().load(); }

void DebugLog::SetEnabled(bool on) { Switch().store(on); }

void DebugLog::Write(std::string_view text) {
    if (!Enabled()) return;
    Log::Info("debug: " + std::string(text));
}

}  // namespace engine
