/*
 * Registers a fixed table of popup names and template paths with PopupRegistry while static
 * objects are being initialized.
 */
#include <utility>

#include "core/ui/PopupRegistry.h"

namespace {

// The popups that only open their template.
constexpr std::pair<const char*, const char*> StandardPopups[] = {
    {"PopupTutPiggy", "Prefab/PiggyBank/PopupTutPiggy"},
    {"PopupTutEvent", "Prefab/EventTutContent"},
    {"PopupTutKey", "Prefabs/PopupTutKey"},
    {"PopupTutCard", "Prefabs/PopupTutCard"},
    {"PopupTutBonusLevel", "Prefabs/PopupTutBonusLevel"},
    {"TutorialReplayPopup", "Prefabs/TutorialReplayPopup"},
};

// The lambda runs for its side effect; the bool only gives it an initializer to run in.
const bool registered = [] {
    for (auto [name, path] : StandardPopups) PopupRegistry::Register(name, path);
    return true;
}();

}  // namespace
