#include <utility>

#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "engine/platform/Log.h"
#include "engine/scene/Prefabs.h"
#include "map/LevelScreen.h"
#include "map/MiniTopbar.h"
#include "map/UIRestaurantInfo.h"

namespace {

// The popups that only open their template.
constexpr std::pair<const char*, const char*> StandardPopups[] = {
    {"NoInternetMap", "Prefab/UINoInternetMap"},
    {"PopupFullStar", "Prefabs/FullStar"},
    {"PopupFindKey", "Prefabs/FindKey"},
    {"PopupUnlockLevel", "Prefabs/UnlockLevel"},
    {"PopupWorldMap", "Prefabs/WorldMap"},
    {"PopupUnlockNewWorld", "Prefabs/UnlockNewWorld"},
    {"NewRestaurant", "Prefabs/NewRestaurant"},
    {"ComingSoon", "Prefabs/ComingSoon"},
    {"MysteryGift", "Prefabs/MysteryGift"},
    {"NewLandMark", "Prefabs/NewLandmark"},
    // The download notice, on the map's popup canvas.
    {"MapNoInternet", "Prefab/UINoInternetDownload"},
};

const bool registered = [] {
    for (auto [name, path] : StandardPopups) PopupRegistry::Register(name, path);
    return true;
}();

// The map's small top bar is one: a live bar is shown again with the new choice of counters.
void OpenMiniTopbar(UIController& ui, bool showCoin, bool showGem, bool showBoost, bool showHeart) {
    constexpr const char* path = "Prefabs/MiniTopbar";
    MiniTopbar* bar = MiniTopbar::Instance();
    engine::GameObject* go = bar ? bar->gameObject() : engine::Prefabs::Instantiate(path, ui.PopupParent());
    if (!go) return;
    go->SetActive(true);
    if (!bar) bar = PopupRegistry::Component<MiniTopbar>(go, path, "MiniTopbar");
    if (bar) bar->onShow(showCoin, showGem, showBoost, showHeart);
}

void OpenMiniTopbarMiniGame(UIController& ui, bool showCoin, bool showGem, bool showBoost, bool showHeart) {
    constexpr const char* path = "Prefabs/MiniTopbarGameMini";
    if (auto* bar = PopupRegistry::Component<MiniTopbar>(ui.InitStandard(path), path, "MiniTopbar"))
        bar->onShow(showCoin, showGem, showBoost, showHeart);
}

void OpenInfoRes(UIController& ui, int id) {
    constexpr const char* path = "Prefab/UIRestaurantInfo";
    if (auto* info = PopupRegistry::Component<UIRestaurantInfo>(ui.InitStandard(path), path, "UIRestaurantInfo"))
        info->OnSetData(id);
}

// The level start screen is a scene object that waits hidden, not a template.
void OpenLevelScreen(UIController& ui, int) {
    ui.BindSceneObjects(false);
    LevelScreen* screen = ui._objLevelScreen.get();
    if (!screen) {
        engine::Log::Error("UIController: this scene has no level start screen to open");
        return;
    }
    screen->ResetData();
    screen->gameObject()->SetActive(true);
}

const bool registeredWithArguments =
    PopupRegistry::Register<bool, bool, bool, bool>("MiniTopbar", "Prefabs/MiniTopbar", OpenMiniTopbar) &&
    PopupRegistry::Register<bool, bool, bool, bool>("MiniTopbarMiniGame", "Prefabs/MiniTopbarGameMini", OpenMiniTopbarMiniGame) &&
    PopupRegistry::Register<int>("PopupInfoRes", "Prefab/UIRestaurantInfo", OpenInfoRes) && PopupRegistry::Register<int>("LevelScreen", OpenLevelScreen);

// As the mail's claim, the mini-game's top and the first restaurant's info button open them.
const bool samples =
    PopupRegistry::RegisterSample("MiniTopbar", [](UIController& ui) { OpenMiniTopbar(ui, true, true, true, true); }) &&
    PopupRegistry::RegisterSample("MiniTopbarMiniGame", [](UIController& ui) { OpenMiniTopbarMiniGame(ui, true, true, false, true); }) &&
    PopupRegistry::RegisterSample("PopupInfoRes", [](UIController& ui) { OpenInfoRes(ui, 1); }) &&
    PopupRegistry::RegisterSample("LevelScreen", [](UIController& ui) { OpenLevelScreen(ui, 0); });

}  // namespace
