#include "online/OnesignalManager.h"

#include "engine/loop/Engine.h"

namespace {

std::vector<std::pair<std::string, std::string>>& Tags() {
    static std::vector<std::pair<std::string, std::string>> tags;
    static const bool hooked = [] {
        engine::Engine::AddResetListener([] { Tags().clear(); });
        return true;
    }();
    (void)hooked;
    return tags;
}

}  // namespace

void OnesignalManager::SendTag(const std::string& key, const std::string& value) { Tags().emplace_back(key, value); }

const std::vector<std::pair<std::string, std::string>>& OnesignalManager::sentTags() { return Tags(); }
