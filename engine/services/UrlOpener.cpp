/*
 * Records each non-empty address in a process-wide list and logs it, opening nothing.
 */
#include "engine/services/UrlOpener.h"

#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// The first call also registers the reset listener; the static flag keeps later calls from adding
// another. Callers get a reference to the live list, so Clear empties what they see.
std::vector<std::string>& Recorded() {
    static std::vector<std::string> recorded;
    static const bool hooked = [] {
        Engine::AddResetListener([] { Recorded().clear(); });
        return true;
    }();
    (void)hooked;
    return recorded;
}

}  // namespace

void UrlOpener::OpenURL(std::string_view url) {
    if (url.empty()) {
        Log::Warning("UrlOpener: no address to open");
        return;
    }
    Recorded().emplace_back(url);
    Log::Info("Open this address in a browser: " + std::string(url));
}

const std::vector<std::string>& UrlOpener::Opened() { return Recorded(); }

void UrlOpener::Clear() { Recorded().clear(); }

}  // namespace engine
