#include <utility>

#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "features/DailyBonusController.h"

namespace {

// The popups that only open their template.
constexpr std::pair<const char*, const char*> StandardPopups[] = {
    {"ThankUpdateVersion", "Prefabs/ThankUpdate"},
    {"PopupHeart", "Prefabs/PopupHeart"},
    {"PopupUIAchievements", "Prefabs/UIAchievements"},
    {"PopupSpinWheel", "Prefabs/SpinWheel"},
    {"PopupMissionComplete", "Prefabs/MissionComplete"},
    {"DailyTask", "Prefabs/DailyTask"},
    {"Backpack", "Prefabs/Backpack"},
    {"PiggyBank", "Prefab/PiggyBank/PiggyPopup"},
    {"ThankUpdate", "Prefabs/PopupThanks"},
    {"TestCharacter", "Prefabs/TestStypeChar"},
};

const bool registered = [] {
    for (auto [name, path] : StandardPopups) PopupRegistry::Register(name, path);
    return true;
}();

const bool registeredWithConditions =
    PopupRegistry::Register<>("DailyBonus", "Prefabs/DailyBonus",
                              [](UIController& ui) {
                                  if (!DailyBonusController::Instance()) ui.InitStandard("Prefabs/DailyBonus");
                              }) &&
    PopupRegistry::Register<>("NotiAchievement", [](UIController& ui) { ui.InitStandard("Prefabs/achievement"); });

}  // namespace
