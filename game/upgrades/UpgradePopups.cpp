#include <utility>

#include "core/state/GameSetting.h"
#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "engine/core/Transform.h"
#include "upgrades/ConvertCoinToGem.h"
#include "events/ReviewRewardMSB.h"
#include "upgrades/UpgradeController.h"

namespace {

// One conversion at a time: a second request refills the open one.
void OpenConvertCoinToGem(UIController& ui, int totalCoin, int totalGem, int id) {
    constexpr const char* path = "Prefabs/BGConvertGem";
    ConvertCoinToGem* convert = ConvertCoinToGem::Instance();
    if (!convert) convert = PopupRegistry::Component<ConvertCoinToGem>(ui.InitStandard(path), path, "ConvertCoinToGem");
    if (convert) convert->OnConvert(totalCoin, totalGem, id);
}

// One screen at a time, for the restaurant current when it opens.
void OpenPopupUpgrade(UIController& ui) {
    constexpr const char* path = "Prefabs/UIUpgrade";
    if (UpgradeController::Instance()) return;
    PopupRegistry::Component<UpgradeController>(ui.InitStandard(path), path, "UpgradeController");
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
    PopupRegistry::Register<int, int, int>("PopupConvertCoinToGem", "Prefabs/BGConvertGem", OpenConvertCoinToGem) &&
    PopupRegistry::Register<>("PopupUpgrade", "Prefabs/UIUpgrade", OpenPopupUpgrade) &&
    PopupRegistry::Register<engine::Vec3>(
        "ReviewReward", "Prefabs/ReviewReward", [](UIController& ui, engine::Vec3 pos) { OpenReviewRewardAt(ui, "Prefabs/ReviewReward", pos); }) &&
    PopupRegistry::Register<engine::Vec3>("ReviewRewardFoodFest", "Prefabs/ReviewRewardFoodFest",
                                          [](UIController& ui, engine::Vec3 pos) {
                                              OpenReviewRewardAt(ui, "Prefabs/ReviewRewardFoodFest", pos);
                                          }) &&
    PopupRegistry::Register<engine::Vec3, int>("ReviewRewardEvent", "Prefabs/ReviewRewardEvent", OpenReviewRewardEvent) &&
    PopupRegistry::Register<int>("UpgradeOf", OpenUpgradeOf) && PopupRegistry::Register<>("Upgrade", OpenUpgrade);

// As an upgrade short of gems, a chest's tap in the middle of the screen and the first
// restaurant's button open them.
engine::Vec3 SampleTap(UIController& ui) { return ui.PopupParent() ? ui.PopupParent()->position() : engine::Vec3{}; }
const bool samples =
    PopupRegistry::RegisterSample("PopupConvertCoinToGem", [](UIController& ui) { OpenConvertCoinToGem(ui, 1500, 15, 1); }) &&
    PopupRegistry::RegisterSample("ReviewReward", [](UIController& ui) { OpenReviewRewardAt(ui, "Prefabs/ReviewReward", SampleTap(ui)); }) &&
    PopupRegistry::RegisterSample("ReviewRewardFoodFest",
                                  [](UIController& ui) { OpenReviewRewardAt(ui, "Prefabs/ReviewRewardFoodFest", SampleTap(ui)); }) &&
    PopupRegistry::RegisterSample("ReviewRewardEvent", [](UIController& ui) { OpenReviewRewardEvent(ui, SampleTap(ui), 3); }) &&
    PopupRegistry::RegisterSample("UpgradeOf", [](UIController& ui) { OpenUpgradeOf(ui, 1); }) &&
    PopupRegistry::RegisterSample("Upgrade", [](UIController& ui) {
        if (GameSetting::IDRestaurant < 1 || GameSetting::IDRestaurant > 11) GameSetting::IDRestaurant = 1;
        OpenUpgrade(ui);
    });

}  // namespace
