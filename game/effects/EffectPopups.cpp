#include <utility>

#include "core/ui/PopupRegistry.h"
#include "effects/BoxReward2020.h"
#include "core/ui/UIController.h"
#include "effects/UIRewardHandle.h"
#include "effects/UIWarningHandle.h"
#include "engine/l10n/Localization.h"
#include "engine/scene/Prefabs.h"

namespace {

// The popups that only open their template.
constexpr std::pair<const char*, const char*> StandardPopups[] = {
    {"BoxReward", "Prefabs/BoxReward"},
};

const bool registered = [] {
    for (auto [name, path] : StandardPopups) PopupRegistry::Register(name, path);
    return true;
}();

void OpenWarning(UIController& ui, int idType, engine::GameObject* objPopup, const std::string& content,
                 engine::Vec3 endPos, float timeHide) {
    constexpr const char* path = "Prefabs/UIWarning";
    // The bubble belongs to the popup it warns about and goes with it.
    engine::Transform* parent = objPopup && !objPopup->IsDestroyed() ? objPopup->transform() : ui.PopupParent();
    engine::GameObject* bubble = engine::Prefabs::Instantiate(path, parent);
    if (!bubble) return;
    bubble->SetActive(true);
    if (auto* warning = PopupRegistry::Component<UIWarningHandle>(bubble, path, "UIWarningHandle"))
        warning->ShowWarning(idType, objPopup, content, endPos, timeHide);
}

const bool registeredWithArguments =
    PopupRegistry::Register<int, engine::GameObject*, const std::string&, engine::Vec3, float>("PopupWarning", "Prefabs/UIWarning", OpenWarning);

void OpenUpgradeReward(UIController& ui, int type) {
    constexpr const char* path = "Prefabs/UpgradeReward";
    engine::GameObject* popup = engine::Prefabs::Instantiate(path, ui.PopupParent());
    if (!popup) return;
    if (auto* reward = PopupRegistry::Component<UIRewardHandle>(popup, path, "UIRewardHandle")) reward->OnRewardUpgrade(type);
}

const bool registeredUpgradeReward = PopupRegistry::Register<int>("UpgradeReward", "Prefabs/UpgradeReward", OpenUpgradeReward);

// As a locked booster's tap warns (its unlock level over its slot) and as an upgrade's first step pays.
const bool samples =
    PopupRegistry::RegisterSample("PopupWarning",
                                  [](UIController& ui) {
                                      OpenWarning(ui, 1, nullptr,
                                                  engine::Localization::Translate("New_Text_UnlockAt_Boost", {"12-1", engine::Localization::GetTranslation("Map5")}),
                                                  {0, 75, 0}, 3.f);
                                  }) &&
    PopupRegistry::RegisterSample("UpgradeReward", [](UIController& ui) { OpenUpgradeReward(ui, 1); }) &&
    // As a video's coins are paid: the box opens on what was given.
    PopupRegistry::RegisterSample("BoxReward", [](UIController& ui) {
        PopupRegistry::OpenTemplate("BoxReward", ui);
        BoxReward2020::AddItems({{REWARD_TYPE::Coins, 100}});
    });

}  // namespace
