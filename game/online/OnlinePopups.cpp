#include <utility>

#include "core/ui/PopupRegistry.h"

namespace {

// The popups that only open their template.
constexpr std::pair<const char*, const char*> StandardPopups[] = {
    {"PopupRewardFB", "Prefabs/RewardFB"},
    {"PopupFaceBook", "Prefabs/PopupFaceBook"},
    {"UIProfile", "Prefabs/UIProfile"},
    {"ChangeProfile", "Prefabs/ChangeProfile"},
    {"ConfirmLogin", "Prefabs/UIConfirmLogin"},
    {"WarningLogout", "Prefabs/WarningLogout"},
};

const bool registered = [] {
    for (auto [name, path] : StandardPopups) PopupRegistry::Register(name, path);
    return true;
}();

}  // namespace
