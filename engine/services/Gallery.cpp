/*
 * Records gallery requests in a function-local list whose first use also registers the reset
 * listener. Refreshed returns a reference to that live list, so later requests and Clear show
 * through it.
 */
#include "engine/services/Gallery.h"

#include "engine/loop/Engine.h"

namespace engine {
namespace {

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

void Gallery::RefreshGallery(std::string_view path) { Recorded().emplace_back(path); }

const std::vector<std::string>& Gallery::Refreshed() { return Recorded(); }

void Gallery::Clear() { Recorded().clear(); }

}  // namespace engine
