#include <algorithm>
#include <utility>

#include "core/ui/PopupRegistry.h"
#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "engine/platform/Log.h"
#include "engine/scene/Prefabs.h"
#include "map/LevelRestaurant.h"
#include "map/LevelScreen.h"
#include "map/MapPlayButton.h"
#include "map/MiniTopbar.h"
#include "map/ProposedLevel.h"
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

int StageOf(int level) {
    DataManager* data = DataManager::GetInstance();
    return data ? data->GetLevelStage(GameSetting::IDWorldMap, level) : 0;
}

// A level of the map chosen as a tap on its node chooses it: its restaurant and its number.
void ChooseLevel(int level) {
    if (const int restaurant = LevelRestaurant::Of(GameSetting::IDWorldMap, level); restaurant > 0) GameSetting::IDRestaurant = restaurant;
    GameSetting::Num_Levels = level;
}

// The goal of the level the map proposes, at the stage the player plays next.
void SampleGoal(UIController& ui) {
    ProposedLevel::Choose();
    PopupRegistry::Open("Goal", ui);
}

// As the map's play button opens it: the proposed level's node is tapped, which fills the screen.
void SampleLevelScreen(UIController& ui) {
    for (MapPlayButton* play : engine::FindObjectsOfType<MapPlayButton>())
        if (play->gameObject()->activeInHierarchy() && play->Play()) return;
    ProposedLevel::Choose();
    OpenLevelScreen(ui, 0);
}

// As a tap on a level with three stars opens it: the first such level, else the newest one won.
void SampleNoJob(UIController& ui) {
    const int newest = std::max(1, GameData::OnGetLevel(0) - 1);
    int level = newest;
    for (int l = 1; l <= newest; ++l)
        if (StageOf(l) >= 3) {
            level = l;
            break;
        }
    ChooseLevel(level);
    PopupRegistry::Open("PopupNojob", ui);
}

// As the next restaurant's gate opens it: the first restaurant of the world from the player's level on
// (level 1 is no gate: it would read "30/0").
void SampleInfoRes(UIController& ui) {
    const int reached = std::max(1, GameData::OnGetLevel(0));
    int gate = 0;  // the next gate, else the world's last one
    for (const LevelRestaurant::Restaurant& r : LevelRestaurant::OfWorld(GameSetting::IDWorldMap)) {
        if (r.LevelStart <= 1) continue;
        gate = r.LevelStart;
        if (gate >= reached) break;
    }
    OpenInfoRes(ui, gate > 1 ? gate : 21);
}

const bool registeredWithArguments =
    PopupRegistry::Register<bool, bool, bool, bool>("MiniTopbar", "Prefabs/MiniTopbar", OpenMiniTopbar) &&
    PopupRegistry::Register<bool, bool, bool, bool>("MiniTopbarMiniGame", "Prefabs/MiniTopbarGameMini", OpenMiniTopbarMiniGame) &&
    PopupRegistry::Register<int>("PopupInfoRes", "Prefab/UIRestaurantInfo", OpenInfoRes) && PopupRegistry::Register<int>("LevelScreen", OpenLevelScreen);

// As the mail's claim, the mini-game's top and the first restaurant's info button open them.
const bool samples =
    PopupRegistry::RegisterSample("MiniTopbar", [](UIController& ui) { OpenMiniTopbar(ui, true, true, true, true); }) &&
    PopupRegistry::RegisterSample("MiniTopbarMiniGame", [](UIController& ui) { OpenMiniTopbarMiniGame(ui, true, true, false, true); }) &&
    PopupRegistry::RegisterSample("PopupInfoRes", SampleInfoRes) &&
    PopupRegistry::RegisterSample("LevelScreen", SampleLevelScreen) &&
    PopupRegistry::RegisterSample("Goal", SampleGoal) && PopupRegistry::RegisterSample("PopupNojob", SampleNoJob);

}  // namespace

int ProposedLevel::Choose() {
    const int level = std::max(1, GameData::OnGetLevel(0));
    ChooseLevel(level);
    const int stage = std::min(StageOf(level), 2);
    GameSetting::Tier_Level = stage;
    ConnectDB::LoadInfoGameplay(level, stage + 1);
    return level;
}
