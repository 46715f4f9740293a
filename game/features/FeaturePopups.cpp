/*
 * Registers this tier's popups by name during static initialisation, so that PopupRegistry can
 * open them without its callers including the feature headers. Most need only a template path,
 * while two bring their own opening function.
 */
#include <utility>

#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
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

// The daily bonus opens only while none is open, so a repeated request does not stack a second
// screen. The two registrations are joined by &&, so the second runs only if the first returns
// true.
const bool registeredWithConditions =
    PopupRegistry::Register<>("DailyBonus", "Prefabs/DailyBonus",
                              [](UIController& ui) {
                                  if (!DailyBonusController::Instance()) ui.InitStandard("Prefabs/DailyBonus");
                              }) &&
    PopupRegistry::Register<>("NotiAchievement", [](UIController& ui) { ui.InitStandard("Prefabs/achievement"); });

// As the map's spin buttons open it: the prizes are read first, or every one shows 0.
const bool sampled = PopupRegistry::RegisterSample("PopupSpinWheel", [](UIController& ui) {
    ConnectDB::LoadSpinWheelReward();
    ui.InitPopupSpinWheel();
});

}  // namespace
