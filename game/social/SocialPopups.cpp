#include <utility>

#include "core/ui/PopupRegistry.h"

namespace {

// The popups that only open their template.
constexpr std::pair<const char*, const char*> StandardPopups[] = {
    {"UIMailbox", "Prefabs/UIMailbox"},
    {"PopupUISocial", "Prefabs/UISocial"},
    {"PopupUnlockSocial", "Prefabs/PopupUnlockSocial"},
};

const bool registered = [] {
    for (auto [name, path] : StandardPopups) PopupRegistry::Register(name, path);
    return true;
}();

// Teams need the server: offline, the team buttons show this notice over the scene.
const bool registeredOverScene =
    PopupRegistry::Register("UINoInternetCreateTeam", "Prefab/UINoInternetCreateTeam", PopupLayer::SceneCanvas);

}  // namespace
