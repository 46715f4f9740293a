#include <utility>

#include "core/state/GameSetting.h"
#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "engine/core/Transform.h"
#include "upgrades/ConvertCoinToGem.h"
#include "upgrades/ReviewRewardMSB.h"

namespace {

// The popups that only open their template.
constexpr std::pair<const char*, const char*> StandardPopups[] = {
    {"PopupUpgrade", "Prefabs/UIUpgrade"},
};

const bool registered = [] {
    for (auto [name, path] : StandardPopups) PopupRegistry::Register(name, path);
    return true;
}();

void OpenConvertCoinToGem(UIController& ui, int totalCoin, int totalGem, int id) {
    constexpr const char* path = "Prefabs/BGConvertGem";
    if (auto* convert = PopupRegistry::Component<ConvertCoinToGem>(ui.InitStandard(path), path, "ConvertCoinToGem"))
        convert->OnConvert(totalCoin, totalGem, id);
}

// A preview sits at the tapped world position, flat on its canvas.
void OpenReviewRewardAt(UIController& ui, const char* path, engine::Vec3 pos) {
    engine::GameObject* preview = ui.InitStandard(path);
    if (!preview) return;
    engine::Transform* t = preview->transform();
    t->SetPosition(pos);
    engine::Vec3 local = t->localPosition();
    local.z = 0.f;
    t->SetLocalPosition(local);
}

// A live event preview is moved and sized instead of opening another.
void OpenReviewRewardEvent(UIController& ui, engine::Vec3 pos, int) {
    ReviewRewardMSB* live = ReviewRewardMSB::Instance();
    if (!live) {
        OpenReviewRewardAt(ui, "Prefabs/ReviewRewardEvent", pos);
        return;
    }
    live->transform()->SetPosition(pos);
    if (engine::RectTransform* rect = live->gameObject()->rectTransform()) rect->SetSize({405.f, 230.f});
}

void OpenUpgradeOf(UIController& ui, int idRestaurant) {
    GameSetting::IDRestaurant = idRestaurant;
    ui.InitPopupUpgrade();
}

void OpenUpgrade(UIController& ui) {
    if (GameSetting::IDRestaurant >= 1 && GameSetting::IDRestaurant <= 11) OpenUpgradeOf(ui, GameSetting::IDRestaurant);
}

const bool registeredWithArguments =
    PopupRegistry::Register<int, int, int>("PopupConvertCoinToGem", OpenConvertCoinToGem) &&
    PopupRegistry::Register<engine::Vec3>(
        "ReviewReward", [](UIController& ui, engine::Vec3 pos) { OpenReviewRewardAt(ui, "Prefabs/ReviewReward", pos); }) &&
    PopupRegistry::Register<engine::Vec3>("ReviewRewardFoodFest",
                                          [](UIController& ui, engine::Vec3 pos) {
                                              OpenReviewRewardAt(ui, "Prefabs/ReviewRewardFoodFest", pos);
                                          }) &&
    PopupRegistry::Register<engine::Vec3, int>("ReviewRewardEvent", OpenReviewRewardEvent) &&
    PopupRegistry::Register<int>("UpgradeOf", OpenUpgradeOf) && PopupRegistry::Register<>("Upgrade", OpenUpgrade);

}  // namespace
